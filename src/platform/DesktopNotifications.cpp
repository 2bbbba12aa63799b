/*
 * Wraps the freedesktop notification service on the session bus. Available checks that the service
 * is running or activatable, asks its capabilities within a timeout, connects the ActionInvoked
 * and NotificationClosed signals and records whether the body takes markup. Notify relies on that
 * record and hands the new id to its callback once the asynchronous call returns. The service's
 * signals come back out as ActionInvoked and Closed with the same ids.
 */
#include "platform/DesktopNotifications.h"

#include "platform/Platform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QVariantMap>

#include <functional>

namespace Platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer within this is taken as not there.
constexpr int kCallTimeoutMs = 2000;

QDBusMessage Call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}
} // namespace

TDesktopNotifications& TDesktopNotifications::Instance()
{
    // Made on the first call and kept for the rest of the process.
    static TDesktopNotifications* notifications = new TDesktopNotifications();
    return *notifications;
}

TDesktopNotifications::TDesktopNotifications() = default;

void TDesktopNotifications::Connect()
{
    // Connects at most once after both signals succeed; if either fails, the next Available tries
    // again.
    if (FConnected)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    FConnected = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                             SLOT(OnActionInvoked(uint, QString))) &&
                 bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                             SLOT(OnClosed(uint, uint)));
}

bool TDesktopNotifications::Available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A service not running may still be started by the bus when called, if its name is
    // activatable.
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
    if (!registered.isValid() || !registered.value()) {
        const QDBusReply<QStringList> activatable =
            bus.interface()->call(QStringLiteral("ListActivatableNames"));
        if (!activatable.isValid() || !activatable.value().contains(kService))
            return false;
    }
    // Blocks for up to kCallTimeoutMs.
    const QDBusMessage reply =
        bus.call(Call(QStringLiteral("GetCapabilities")), QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    Connect();
    const QStringList capabilities = reply.arguments().first().toStringList();
    // Kept until the next Available; Notify escapes the body by it.
    FMarkup = capabilities.contains(QStringLiteral("body-markup"));
    return FConnected && capabilities.contains(QStringLiteral("actions"));
}

void TDesktopNotifications::Notify(const QString& summary, const QString& body, const QStringList& actions,
                                   std::function<void(uint id)> done)
{
    QDBusMessage message = Call(QStringLiteral("Notify"));
    const QString id = QString::fromLatin1(DesktopId);
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    // No standard category fits a reminder: one of the program's own, "x-vendor.class".
    hints.insert(QStringLiteral("category"), QStringLiteral("x-taskwick.reminder"));
    hints.insert(QStringLiteral("desktop-entry"), id);
    hints.insert(QStringLiteral("resident"), true);
    // Notify's arguments in order: application name, id to replace (0 makes a new one), icon (here
    // the desktop id), summary, body, actions, hints and the expiry timeout.
    message << QStringLiteral("Taskwick") << uint(0) << id << summary
            << (FMarkup ? body.toHtmlEscaped() : body) << actions << hints
            << int(0); // 0: stays until acted on or closed
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        const QDBusPendingReply<uint> reply = *watcher;
        watcher->deleteLater();
        // An error reply or a timeout gives 0.
        done(reply.isValid() ? reply.value() : 0);
    });
}

void TDesktopNotifications::Close(uint id, bool wait)
{
    // 0 is what Notify passes when no notification was made, so there is nothing to close.
    if (id == 0)
        return;
    QDBusMessage message = Call(QStringLiteral("CloseNotification"));
    message << id;
    if (wait)
        QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
    else
        QDBusConnection::sessionBus().asyncCall(message, kCallTimeoutMs);
}

void TDesktopNotifications::OnActionInvoked(uint id, const QString& key)
{
    emit ActionInvoked(id, key);
}

// The reason the service gives for closing is dropped.
void TDesktopNotifications::OnClosed(uint id, uint)
{
    emit Closed(id);
}

} // namespace Platform
