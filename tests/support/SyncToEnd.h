// Runs one sync of an engine to its end on the event loop, for the tests that sync against a
// real server.
#pragma once

#include "sync/SyncEngine.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// The run's result, or one whose error says it did not finish within `patienceMs`.
inline TSyncResult SyncToEnd(TSyncEngine& engine, int patienceMs = 60000)
{
    TSyncResult result;
    result.Error = QStringLiteral("the sync did not finish");
    QEventLoop loop;
    QObject::connect(&engine, &TSyncEngine::Finished, &loop, [&](const TSyncResult& r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(patienceMs, &loop, &QEventLoop::quit);
    engine.Start();
    if (engine.IsRunning())
        loop.exec();
    return result;
}
