/*
 * ReportWhenPainted attaches a TPaintReporter to the widget only when the environment variable
 * names a file. The reporter waits for the widget's first Paint event, writes one timestamp line
 * on the next event-loop pass and then deletes itself.
 */
#include "platform/StartReport.h"

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <time.h>

namespace Platform {

namespace {

class TPaintReporter : public QObject
{
public:
    TPaintReporter(QWidget* widget, QString file, QByteArray what)
        : QObject(widget), FFile(std::move(file)), FWhat(std::move(what))
    {
        widget->installEventFilter(this);
    }

protected:
    // The event is always passed on; FPainted makes later paints do nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            // Once the painting is through and on its way to the display.
            QTimer::singleShot(0, this, [this] {
                Write();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Write() const
    {
        timespec now = {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        QFile file(FFile);
        // If the file cannot be opened, nothing is written and no error is shown.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(FWhat + ' ' + QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec) +
                       '\n');
    }

    QString FFile;
    QByteArray FWhat;
    bool FPainted = false;
};

} // namespace

void ReportWhenPainted(QWidget* widget, const char* what)
{
    const QString file = qEnvironmentVariable("TASKWICK_START_REPORT");
    if (!file.isEmpty())
        new TPaintReporter(widget, file, what);
}

} // namespace Platform
