#include "sync/SyncPassword.h"

#include "data/Translation.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

QString Reason(const QKeychain::Job& job)
{
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError ||
        job.error() == QKeychain::AccessDenied)
        return Taskwick::tr("no unlocked keyring takes the password (%1)").arg(job.errorString());
    return job.errorString();
}

template <typename TJob> TJob* MakeJob(const QString& server, const QString& user)
{
    auto* job = new TJob(SyncPasswordService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a file
    job->setKey(SyncPasswordKey(server, user));
    return job;
}

} // namespace

QString SyncPasswordKey(const QString& server, const QString& user)
{
    return user + QLatin1Char('@') + server.trimmed();
}

void ReadSyncPassword(const QString& server, const QString& user,
                      std::function<void(const QString& password, const QString& error)> done)
{
    auto* job = MakeJob<QKeychain::ReadPasswordJob>(server, user);
    QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
        if (job->error() == QKeychain::NoError)
            done(job->textData(), QString());
        else if (job->error() == QKeychain::EntryNotFound)
            done(QString(), QString());
        else
            done(QString(), Reason(*job));
    });
    job->start();
}

void WriteSyncPassword(const QString& server, const QString& user, const QString& password,
                       std::function<void(const QString& error)> done)
{
    auto* job = MakeJob<QKeychain::WritePasswordJob>(server, user);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
        done(job->error() == QKeychain::NoError ? QString() : Reason(*job));
    });
    job->start();
}

void DeleteSyncPassword(const QString& server, const QString& user,
                        std::function<void(const QString& error)> done)
{
    auto* job = MakeJob<QKeychain::DeletePasswordJob>(server, user);
    QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
        done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound ? QString()
                                                                                            : Reason(*job));
    });
    job->start();
}
