// The keyring module's back end: the sync password in the desktop's Secret Service through QtKeychain,
// never in a file.
#include "sync/Keyring.h"

#include "data/Translation.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace {

// Three error kinds mean there is no usable keyring, so they get a translated explanation around
// the library's message; any other error passes the library's message through unchanged.
QString Reason(const QKeychain::Job& job)
{
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError ||
        job.error() == QKeychain::AccessDenied)
        return Taskwick::tr("no unlocked keyring takes the password (%1)").arg(job.errorString());
    return job.errorString();
}

// Each job deletes itself once it has finished, so callers never free it. With the insecure
// fallback off, a keyring that cannot be used makes the job fail instead of storing the password
// elsewhere.
template <typename TJob> TJob* MakeJob(const QString& service, const QString& key)
{
    auto* job = new TJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a file
    job->setKey(key);
    return job;
}

// Each method makes a job, connects its finished signal to a lambda that turns the job's error
// into the callback's arguments, and then starts it, so `done` runs later and never inside the
// call.
class TQtKeyring final : public TKeyring
{
public:
    void Read(const QString& service, const QString& key,
              std::function<void(const QString& password, const QString& error)> done) override
    {
        auto* job = MakeJob<QKeychain::ReadPasswordJob>(service, key);
        QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
            // EntryNotFound is not reported as an error: it gives an empty password with an empty
            // error, as the interface promises for a password that was never stored.
            if (job->error() == QKeychain::NoError)
                done(job->textData(), QString());
            else if (job->error() == QKeychain::EntryNotFound)
                done(QString(), QString());
            else
                done(QString(), Reason(*job));
        });
        job->start();
    }

    void Write(const QString& service, const QString& key, const QString& password,
               std::function<void(const QString& error)> done) override
    {
        auto* job = MakeJob<QKeychain::WritePasswordJob>(service, key);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
            done(job->error() == QKeychain::NoError ? QString() : Reason(*job));
        });
        job->start();
    }

    void Delete(const QString& service, const QString& key,
                std::function<void(const QString& error)> done) override
    {
        auto* job = MakeJob<QKeychain::DeletePasswordJob>(service, key);
        QObject::connect(job, &QKeychain::Job::finished, [job, done](QKeychain::Job*) {
            // Deleting an entry that is not there counts as success, so deleting twice never
            // reports an error.
            done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound
                     ? QString()
                     : Reason(*job));
        });
        job->start();
    }
};

} // namespace

// Looked up by name when the module is loaded; each call hands back a new instance, and nothing in
// this module keeps or frees it.
extern "C" Q_DECL_EXPORT TKeyring* taskwick_create_keyring()
{
    return new TQtKeyring();
}
