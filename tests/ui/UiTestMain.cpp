// Runs the widget tests inside one application object on the offscreen platform.
#include "app/Application.h"
#include "reminder/Reminders.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program does: the use cases keep reminder objects and notes in step.
    InstallReminderDesktop();
    return RUN_ALL_TESTS();
}
