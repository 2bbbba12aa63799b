// Runs one sync of the data folder given as the first argument with the account its sync state
// names, as the program does, and prints what happened:
//
//   progress <done> <total>   after each step
//   question <text>           when the sync asks (answered with the third argument: yes or no)
//   result ok|failed|stopped <milliseconds> <summary>
//
// Usage: sync_once folder password [yes|no]. Dates are read in the United States formats, as
// the core tests write them. Exits 0 when the sync completed.
#include "Regions.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s folder password [yes|no]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool agree = argc > 3 && QByteArray(argv[3]) == "yes";
    try {
        XMLOperation = new TXMLOperation(folder, UnitedStates());
    } catch (const ETaskwickError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    TSyncEngine engine(folder);
    engine.SetPassword(QString::fromLocal8Bit(argv[2]));
    engine.SetQuestion([agree](const QString& text) {
        std::printf("question %s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return agree;
    });
    QObject::connect(&engine, &TSyncEngine::Progress, [](int done, int total) {
        std::printf("progress %d %d\n", done, total);
        std::fflush(stdout);
    });
    QElapsedTimer clock;
    int code = 1;
    QObject::connect(&engine, &TSyncEngine::Finished, [&](const TSyncResult& result) {
        std::printf("result %s %lld %s\n",
                    result.Ok        ? "ok"
                    : result.Stopped ? "stopped"
                                     : "failed",
                    static_cast<long long>(clock.elapsed()), result.Summary().toUtf8().constData());
        std::fflush(stdout);
        code = result.Ok ? 0 : 1;
        QCoreApplication::quit();
    });
    clock.start();
    engine.Start();
    app.exec();
    delete XMLOperation;
    XMLOperation = nullptr;
    return code;
}
