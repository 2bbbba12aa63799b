// Runs the widget tests inside one application object on the offscreen platform, in an
// environment of their own (HermeticEnvironment.h).
#include "HermeticEnvironment.h"
#include "app/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    MakeEnvironmentHermetic();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Each test makes the process-wide objects through its fixture's guard (UiTestGuard).
    return RUN_ALL_TESTS();
}
