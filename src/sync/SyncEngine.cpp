/*
 * Implements the sync engine's bookkeeping and server lookups; the run phases themselves are not
 * in this file. TSyncResult turns a run's counts and lists into one line for the user. The engine
 * loads its saved state when it is built, and saves it again after an account change. It keeps
 * parsed base fields in a cache that Record and Forget clear entry by entry. RunLoop runs the sync
 * again while Start keeps asking for more, and turns any exception into a failed result. Discover
 * and RunCreateCalendar talk to the server through FClient and answer through signals.
 */
#include "sync/SyncEngine.h"
#include "data/Translation.h"
#include "sync/SyncRun.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/ICalendar.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskUseCases.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {
// The request methods. (Named, not written as literals inside co_await expressions, which
// GCC 12 does not compile.)
const QByteArray kPropfind("PROPFIND");
const QByteArray kMakeCalendar("MKCALENDAR");

// The one text or the other, the count put in in the locale's digits. Each is a plural text of
// its own, so that a language with more forms than two has them in both.
QString Plural(int n, const char* one, const char* many)
{
    // The source text is chosen by whether n is 1, and n also goes to tr, so %Ln takes the
    // locale's digits and the language's plural form.
    return Taskwick::tr(n == 1 ? one : many, nullptr, n);
}

} // namespace

// Strips every trailing slash, not only one: "a/b//" gives "a/b", and "/" gives an empty text.
QString PathWithoutSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString ShortTime(const QTime& time)
{
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // Drops the seconds field together with any non-letters before it: "HH:mm:ss" becomes "HH:mm",
    // and "h:mm:ss AP" becomes "h:mm AP".
    format.remove(QRegularExpression(QStringLiteral("[^A-Za-z]*s+")));
    return QLocale::system().toString(time, format);
}

QString TSyncResult::Summary() const
{
    // Stopped is tested before Ok, so a run the user stopped never reads as a failure.
    if (Stopped)
        return Taskwick::tr("Sync stopped: nothing was changed");
    if (!Ok)
        return Taskwick::tr("Sync failed: %1").arg(Error);
    QStringList parts;
    const int here = AddedHere + ChangedHere + DeletedHere;
    const int there = AddedThere + ChangedThere + DeletedThere;
    // "nothing to change" is added only when neither side has any change; conflicts, skipped
    // items, refusals and notices can still follow it.
    if (here == 0 && there == 0)
        parts.append(Taskwick::tr("nothing to change"));
    if (here > 0)
        parts.append(Taskwick::tr("%1 added, %2 changed, %3 deleted here")
                         .arg(AddedHere)
                         .arg(ChangedHere)
                         .arg(DeletedHere));
    if (there > 0)
        parts.append(Taskwick::tr("%1 added, %2 changed, %3 deleted on the server")
                         .arg(AddedThere)
                         .arg(ChangedThere)
                         .arg(DeletedThere));
    if (Conflicts > 0)
        parts.append(Plural(
            Conflicts, QT_TRANSLATE_N_NOOP("Taskwick", "%Ln task changed on both sides, both versions kept"),
            QT_TRANSLATE_N_NOOP("Taskwick", "%Ln tasks changed on both sides, both versions kept")));
    if (!Skipped.isEmpty()) {
        // "1 task on the server was not read: Holiday photos: larger than 10 MB"
        const qsizetype shown = qMin<qsizetype>(Skipped.size(), 3);
        QString which = Skipped.mid(0, shown).join(QLatin1String("; "));
        if (Skipped.size() > shown)
            which += QLatin1String("; ") + Taskwick::tr("and %Ln more", nullptr, int(Skipped.size() - shown));
        parts.append(Skipped.size() == 1 ? Taskwick::tr("1 task on the server was not read: %1").arg(which)
                                         : Taskwick::tr("%Ln tasks on the server were not read: %1", nullptr,
                                                        int(Skipped.size()))
                                               .arg(which));
    }
    if (!Refused.isEmpty())
        parts.append(RefusedText());
    // Notices go last and are added as they stand.
    parts += Notices;
    return Taskwick::tr("Synced %1: %2").arg(ShortTime(When.time()), parts.join(QLatin1String("; ")));
}

QString TSyncResult::RefusedText() const
{
    if (Refused.isEmpty())
        return QString();
    // Unlike Skipped, every refused entry is listed, with no cap.
    return Plural(int(Refused.size()), QT_TRANSLATE_N_NOOP("Taskwick", "%Ln task could not be sent: "),
                  QT_TRANSLATE_N_NOOP("Taskwick", "%Ln tasks could not be sent: ")) +
           Refused.join(QLatin1String("; "));
}

// Stays null until the program sets it.
TSyncEngine* SyncEngine = nullptr;
TSyncEngine::TSyncEngine(const QString& dataFolder, QObject* parent)
    : QObject(parent), FFolder(dataFolder),
      FStateFile(QDir(QDir(dataFolder).filePath(StateFolderName)).filePath(SyncStateFileName))
{
    QString error;
    FState = ReadSyncState(FStateFile, &error);
    // A read error goes into FLast, so LastResult reports it before any run has been made.
    if (!error.isEmpty())
        FLast.Error = error;
}

TSyncEngine::~TSyncEngine()
{
    // FAborted is set before the client is aborted, so a run that ends because of the abort is
    // reported as stopped.
    FAborted = true;
    FClient.Abort();
}

QString TSyncEngine::SetAccount(const TSyncAccount& account)
{
    // Only server, user and calendar decide whether the account is the same; a change to any other
    // field keeps the item state.
    const bool same = account.Server == FState.Account.Server && account.User == FState.Account.User &&
                      account.CalendarUrl == FState.Account.CalendarUrl;
    FState.Account = account;
    if (!same) {
        FState.Collection.clear();
        FState.SyncToken.clear();
        FState.Items.clear();
        FBaseCache.clear();
    }
    // The state is saved even when nothing was cleared, so the new account fields are always
    // written.
    return SaveState();
}

QString TSyncEngine::SaveState()
{
    const QString folder = QFileInfo(FStateFile).absolutePath();
    // The state folder may not exist yet on the first save, so it is made first.
    if (!QDir().mkpath(folder))
        return Taskwick::tr("Cannot create the folder '%1'.").arg(folder);
    return WriteSyncState(FStateFile, FState);
}

QString TSyncEngine::Backup()
{
    // Copies the task file's bytes as they are.
    QFile file(XMLOperation->TaskFile());
    if (!file.open(QIODevice::ReadOnly))
        return Taskwick::tr("Cannot read '%1': %2").arg(file.fileName(), file.errorString());
    const QByteArray data = file.readAll();
    const QDir backups(QDir(QDir(FFolder).filePath(StateFolderName)).filePath(BackupFolderName));
    if (!QDir().mkpath(backups.path()))
        return Taskwick::tr("Cannot create the folder '%1'.").arg(backups.path());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = backups.filePath(QStringLiteral("task-%1-sync.qrn").arg(stamp));
    // Backups made within the same second do not overwrite each other: when task-<stamp>-sync.qrn
    // exists, the next is task-<stamp>-sync-2.qrn, then -3, and so on.
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = backups.filePath(QStringLiteral("task-%1-sync-%2.qrn").arg(stamp).arg(n));
    return SaveFileAtomically(backup, data);
}

void TSyncEngine::Record(const QString& key, const TSyncItem& item)
{
    FState.Items.insert(key, item);
    // Dropping the cached fields makes BaseFields parse the new item data the next time it is
    // asked.
    FBaseCache.remove(key);
}

void TSyncEngine::Forget(const QString& key)
{
    FState.Items.remove(key);
    FBaseCache.remove(key);
}

// Returns a pointer into FBaseCache, so a later insert or remove there can move or drop it. It is
// null when no item is stored for the key, the item has no UID, the stored data does not parse, or
// its first entry was skipped.
const TSyncFields* TSyncEngine::BaseFields(const QString& key)
{
    const auto cached = FBaseCache.constFind(key);
    if (cached != FBaseCache.constEnd())
        return &cached.value();
    const auto item = FState.Items.constFind(key);
    if (item == FState.Items.constEnd() || item->Uid.isEmpty())
        return nullptr;
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    const TICalendarImport read = ReadICalendar(item->Data, categories, XMLOperation->Formats());
    if (!read.Error.isEmpty() || read.Items.isEmpty() || read.Items.first().Skipped)
        return nullptr;
    QString defaultName;
    // When several categories share the default ID, the last one's name is used.
    for (const TCategoryInfo& c : std::as_const(categories))
        if (c.ID == DefaultCategoryID)
            defaultName = c.CategoryName;
    return &FBaseCache.insert(key, FieldsOfItem(read.Items.first(), defaultName, XMLOperation->Formats()))
                .value();
}

void TSyncEngine::Step()
{
    // FDone counts finished units of work and is reported against FTotal, which RunLoop resets to
    // zero before each run.
    ++FDone;
    emit Progress(FDone, FTotal);
}

void TSyncEngine::Start()
{
    // A Start during a run only sets FAgain, so several Starts in one run lead to a single further
    // run.
    if (FRunning) {
        FAgain = true;
        return;
    }
    RunLoop();
}

void TSyncEngine::Abort()
{
    // Does nothing when no run is under way. Clearing FAgain means an abort also cancels a run
    // that was asked to follow.
    if (!FRunning)
        return;
    FAborted = true;
    FAgain = false;
    FClient.Abort();
}

TDetached TSyncEngine::RunLoop()
{
    // FRunning stays true for every pass of the loop and is cleared only before the last Finished.
    FRunning = true;
    emit Started();
    for (;;) {
        FAgain = false;
        FAborted = false;
        FDone = FTotal = 0;
        TSyncResult result;
        try {
            const bool ok = co_await Run(result);
            result.Ok = ok;
        } catch (const ETaskwickError& e) {
            result.Ok = false;
            result.Error = e.Message();
        } catch (const std::exception& e) {
            result.Ok = false;
            result.Error = QString::fromLocal8Bit(e.what());
        }
        // An abort replaces whatever error the run gave. A failure with no reason gets "unknown
        // error", unless the user stopped the run.
        if (!result.Ok && FAborted)
            result.Error = Taskwick::tr("the sync was stopped");
        else if (!result.Ok && result.Error.isEmpty() && !result.Stopped)
            result.Error = Taskwick::tr("unknown error");
        result.When = Clock::Now();
        FLast = result;
        // FAgain is read before Finished is emitted, and that value decides whether the loop goes
        // on.
        const bool again = FAgain;
        if (!again)
            FRunning = false;
        emit Finished(result);
        if (!again)
            co_return;
    }
}

TAsync<TCalendarList> TSyncEngine::Discover(QString server)
{
    TCalendarList list;
    QUrl base = ServerUrl(server);
    if (server.trimmed().isEmpty() || !base.isValid() || base.host().isEmpty()) {
        list.Error = Taskwick::tr("'%1' is not a server address").arg(server);
        co_return list;
    }
    if (base.path().isEmpty())
        base.setPath(QStringLiteral("/"));
    const QUrl wellKnown = base.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
    const QVector<QUrl> starts =
        base.path() == QLatin1String("/") ? QVector<QUrl>{wellKnown, base} : QVector<QUrl>{base, wellKnown};
    const QByteArray startBody =
        PropfindBody({{DavNamespace, QStringLiteral("current-user-principal")},
                      {DavNamespace, QStringLiteral("resourcetype")},
                      {DavNamespace, QStringLiteral("displayname")},
                      {DavNamespace, QStringLiteral("current-user-privilege-set")},
                      {CalDavNamespace, QStringLiteral("supported-calendar-component-set")}});
    const THeaders depth0{{"Depth", "0"}};
    QString principal;
    TDavReply last;
    for (const QUrl& start : starts) {
        last = co_await FClient.Send(kPropfind, start, startBody, depth0);
        if (last.Status == 0 || last.Status == 401) // also sent elsewhere, or an answer not read
            break;                                  // trying elsewhere on the same server cannot help
        if (last.Status != 207)
            continue;
        const TMultistatus& found = last.Multistatus;
        for (const TDavResource& r : found.Resources) {
            // A calendar found right at a starting point is the only answer. A calendar that names
            // no component set is taken to hold tasks.
            if (r.IsCalendar && (!r.HasComponentSet || r.Components.contains(QLatin1String("VTODO")))) {
                const QUrl url = last.Url.resolved(QUrl::fromEncoded(r.Href.toUtf8()));
                list.Calendars.append({url.toString(QUrl::FullyEncoded),
                                       r.DisplayName.isEmpty() ? url.fileName() : r.DisplayName,
                                       !r.PrivilegesKnown || r.Writable});
                co_return list;
            }
            // The first principal any resource names is kept.
            if (principal.isEmpty() && !r.PrincipalHref.isEmpty())
                principal = last.Url.resolved(QUrl::fromEncoded(r.PrincipalHref.toUtf8()))
                                .toString(QUrl::FullyEncoded);
        }
        if (!principal.isEmpty())
            break;
    }
    // The certificate and the 401 are passed on, so the caller can ask about them. A server that
    // answered but named no principal (207, success or 404) gets "no CalDAV service"; any other
    // reply is described as a failure.
    if (principal.isEmpty()) {
        list.UntrustedCertificate = last.UntrustedCertificate;
        list.AuthenticationFailed = last.Status == 401;
        list.Error = last.Status == 207 || last.Ok() || last.Status == 404
                         ? Taskwick::tr("no CalDAV service found at %1").arg(base.toDisplayString())
                         : DescribeFailure(last);
        co_return list;
    }
    const QByteArray homeBody = PropfindBody({{CalDavNamespace, QStringLiteral("calendar-home-set")}});
    const QUrl principalUrl(principal);
    TDavReply home = co_await FClient.Send(kPropfind, principalUrl, homeBody, depth0);
    QString homeSet;
    // When several resources name a home set, the last one wins.
    if (home.Status == 207)
        for (const TDavResource& r : std::as_const(home.Multistatus.Resources))
            if (!r.HomeSetHref.isEmpty())
                homeSet =
                    home.Url.resolved(QUrl::fromEncoded(r.HomeSetHref.toUtf8())).toString(QUrl::FullyEncoded);
    if (homeSet.isEmpty()) {
        list.Error = home.Status == 207 ? Taskwick::tr("the server names no calendar home for this user")
                                        : DescribeFailure(home);
        co_return list;
    }
    list.HomeSet = homeSet;
    const QByteArray calendarsBody =
        PropfindBody({{DavNamespace, QStringLiteral("resourcetype")},
                      {DavNamespace, QStringLiteral("displayname")},
                      {DavNamespace, QStringLiteral("current-user-privilege-set")},
                      {CalDavNamespace, QStringLiteral("supported-calendar-component-set")}});
    const QUrl homeUrl(homeSet);
    const THeaders depth1{{"Depth", "1"}};
    TDavReply calendars = co_await FClient.Send(kPropfind, homeUrl, calendarsBody, depth1);
    if (calendars.Status != 207) {
        list.Error = DescribeFailure(calendars);
        co_return list;
    }
    for (const TDavResource& r : std::as_const(calendars.Multistatus.Resources)) {
        if (!r.IsCalendar || (r.HasComponentSet && !r.Components.contains(QLatin1String("VTODO"))))
            continue;
        const QUrl url = calendars.Url.resolved(QUrl::fromEncoded(r.Href.toUtf8()));
        list.Calendars.append({url.toString(QUrl::FullyEncoded),
                               r.DisplayName.isEmpty()
                                   ? PathWithoutSlash(url.path()).section(QLatin1Char('/'), -1)
                                   : r.DisplayName,
                               !r.PrivilegesKnown || r.Writable});
    }
    co_return list;
}

void TSyncEngine::ListCalendars(const QString& server, const QString& user, const QString& password)
{
    // Remembered so that CreateCalendar makes the calendar on this same server.
    FListedServer = server;
    FClient.Prepare(server, user, password);
    FClient.SetTrustedCertificates(FState.Account.TrustedCertificates);
    RunListCalendars(server);
}

TDetached TSyncEngine::RunListCalendars(QString server)
{
    TCalendarList list;
    try {
        list = co_await Discover(server);
    } catch (const std::exception& e) {
        list.Error = QString::fromLocal8Bit(e.what());
    }
    emit CalendarsListed(list);
}

void TSyncEngine::CreateCalendar(const QString& homeSet, const QString& name, const QString& user,
                                 const QString& password)
{
    // Made on the server the calendars were listed from, and nowhere else.
    FClient.Prepare(FListedServer.isEmpty() ? FState.Account.Server : FListedServer, user, password);
    FClient.SetTrustedCertificates(FState.Account.TrustedCertificates);
    RunCreateCalendar(homeSet, name);
}

TDetached TSyncEngine::RunCreateCalendar(QString homeSet, QString name)
{
    TCalendarInfo made;
    QString error;
    // The name is simplified and lowercased, and each run of characters outside [a-z0-9_-] becomes
    // one "-": "My Tasks!" gives "my-tasks-". A name with nothing left, such as "!!!", falls back
    // to "tasks".
    QString segment = QString::fromLatin1(QUrl::toPercentEncoding(name.simplified().toLower().replace(
        QRegularExpression(QStringLiteral("[^a-z0-9_-]+")), QStringLiteral("-"))));
    if (segment.isEmpty() || segment == QLatin1String("-"))
        segment = QStringLiteral("tasks");
    QUrl home(homeSet);
    // Without the trailing slash, resolving would replace the last segment: "/home" with "work/"
    // gives "/work/" and not "/home/work/".
    if (!home.path().endsWith(QLatin1Char('/')))
        home.setPath(home.path() + QLatin1Char('/'));
    const QUrl url = home.resolved(QUrl(segment + QLatin1Char('/')));
    try {
        const QByteArray body = MakeCalendarBody(name);
        const TDavReply reply = co_await FClient.Send(kMakeCalendar, url, body);
        if (reply.Ok())
            made = {url.toString(QUrl::FullyEncoded), name, true};
        else if (reply.Status == 405)
            error = Taskwick::tr("a calendar named %1 is already there").arg(segment);
        else
            error = DescribeFailure(reply);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // On failure `made` keeps its defaults, so listeners tell the outcome by `error`.
    emit CalendarCreated(made, error);
}
