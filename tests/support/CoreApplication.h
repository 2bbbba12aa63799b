// An application object for tests of code that needs an event loop and D-Bus (the sync engine,
// the keyring): made once, on first use, and kept for the rest of the test process.
#pragma once

#include <QCoreApplication>

inline void EnsureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}
