// The desktop's notifications (org.freedesktop.Notifications on the session bus), with actions.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace Platform {

class TDesktopNotifications : public QObject
{
    Q_OBJECT
public:
    static TDesktopNotifications& Instance();

    // Whether a notification service runs (or can be started by the bus) and shows actions.
    // Asked anew each time: a service may come and go during the session.
    bool Available();

    // Shows a notification that stays until it is acted on or closed, with the program's icon
    // and the hints that name its desktop entry and the notification's category. `body` is
    // plain text (escaped where the service reads markup). `actions` holds pairs of key and
    // label; the key "default" is the click on the notification itself. `done` gets the
    // notification's id once the service has answered (0 when it did not take it).
    void Notify(const QString& summary, const QString& body, const QStringList& actions,
                std::function<void(uint id)> done);
    // Closes a notification. `wait` true: returns only once the service has it, so that it
    // also reaches the service from a program that is ending.
    void Close(uint id, bool wait = false);

signals:
    void ActionInvoked(uint id, const QString& key);
    void Closed(uint id);

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnClosed(uint id, uint reason);

private:
    TDesktopNotifications();
    void Connect();

    bool FConnected = false;
    bool FMarkup = false; // the service reads markup in the body
};

} // namespace Platform
