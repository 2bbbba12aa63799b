/*
 * Reads, writes and deletes the sync password in a keyring under the key user@server, with the
 * keyring obtained from a source set by SetKeyringSource. The first of the three calls asks the
 * source once and caches the keyring or the failure in a function-local static; every later call
 * reuses that outcome. With no keyring the callback is still called later from the event loop,
 * through a zero-delay timer, so callers see the same timing either way.
 */
#include "sync/SyncPassword.h"

#include "data/Translation.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Cached outcome of asking the source; Asked stops a second ask even when the first one gave no
// keyring.
struct TKeyringChoice
{
    TKeyringSource Source;
    bool Asked = false;
    TKeyring* Keyring = nullptr;
    QString Failure;
};

TKeyringChoice& Choice()
{
    static TKeyringChoice choice;
    return choice;
}

// The keyring, asked of the source once; null with `failure` set when there is none.
TKeyring* Keyring(QString& failure)
{
    TKeyringChoice& choice = Choice();
    if (!choice.Asked) {
        // Asked is set before the source is called, so a failing source is not asked again until
        // SetKeyringSource replaces the choice.
        choice.Asked = true;
        if (choice.Source)
            choice.Keyring = choice.Source(choice.Failure);
        // No source, or a source that gives neither a keyring nor a reason, still leaves a
        // non-empty failure for the callbacks.
        if (!choice.Keyring && choice.Failure.isEmpty())
            choice.Failure = Taskwick::tr("no unlocked keyring takes the password (%1)")
                                 .arg(QStringLiteral("no keyring back end"));
    }
    failure = choice.Failure;
    return choice.Keyring;
}

// `done` with the failure, on the event loop as a keyring's answers come.
void Fail(std::function<void(const QString& password, const QString& error)> done, const QString& failure)
{
    // The zero-delay timer runs done after this call has returned, never inside it; done and
    // failure are captured by value for that later call.
    QTimer::singleShot(0, QCoreApplication::instance(), [done, failure] { done(QString(), failure); });
}

void Fail(std::function<void(const QString& error)> done, const QString& failure)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [done, failure] { done(failure); });
}

} // namespace

void SetKeyringSource(TKeyringSource source)
{
    // Replaces the whole choice, clearing Asked, the cached keyring and the failure, so the next
    // use asks the new source.
    Choice() = TKeyringChoice{std::move(source)};
}

QString SyncPasswordKey(const QString& server, const QString& user)
{
    // Only the server is trimmed: user "u" with server " host " gives "u@host", while spaces in
    // the user name stay.
    return user + QLatin1Char('@') + server.trimmed();
}

void ReadSyncPassword(const QString& server, const QString& user,
                      std::function<void(const QString& password, const QString& error)> done)
{
    QString failure;
    if (TKeyring* keyring = Keyring(failure))
        keyring->Read(SyncPasswordService, SyncPasswordKey(server, user), std::move(done));
    else
        Fail(std::move(done), failure);
}

void WriteSyncPassword(const QString& server, const QString& user, const QString& password,
                       std::function<void(const QString& error)> done)
{
    QString failure;
    if (TKeyring* keyring = Keyring(failure))
        keyring->Write(SyncPasswordService, SyncPasswordKey(server, user), password, std::move(done));
    else
        Fail(std::move(done), failure);
}

void DeleteSyncPassword(const QString& server, const QString& user,
                        std::function<void(const QString& error)> done)
{
    QString failure;
    if (TKeyring* keyring = Keyring(failure))
        keyring->Delete(SyncPasswordService, SyncPasswordKey(server, user), std::move(done));
    else
        Fail(std::move(done), failure);
}
