// The environment every test process of tests/core and tests/ui starts in, whoever runs it and
// wherever: no display (DISPLAY, WAYLAND_DISPLAY), a session bus address that leads nowhere, and
// a home folder of its own, empty at the start and removed at the end, with the XDG folders
// inside it. A test that needs a bus, a keyring or a display starts its own and sets it for
// itself (TScopedEnv).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

inline void MakeEnvironmentHermetic()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/taskwick-test-home-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary home folder: %s\n", qPrintable(home.errorString()));
        std::exit(2);
    }
    const QDir root(home.path());
    for (const char* folder : {".config", ".local/share", ".cache", ".local/state", "run"})
        root.mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(root.filePath(QStringLiteral("no-bus"))));
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral(".cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root.filePath(QStringLiteral(".local/state"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("run"))));
}
