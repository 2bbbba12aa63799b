#include "sync/SyncEngine.h"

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

namespace {
// What a sync that stops at a server's refusal tells: the reason, and whether a certificate
// to trust or a password would let it on.
void Failed(TSyncResult& result, const TDavReply& reply)
{
    result.Error = DescribeFailure(reply);
    result.UntrustedCertificate = reply.UntrustedCertificate;
    result.AuthenticationFailed = reply.Status == 401;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("Taskwick", text);
}

// The request methods. (Named, not written as literals inside co_await expressions, which
// GCC 12 does not compile.)
const QByteArray kPropfind("PROPFIND");
const QByteArray kReport("REPORT");
const QByteArray kPut("PUT");
const QByteArray kDelete("DELETE");
const QByteArray kMakeCalendar("MKCALENDAR");

// Items asked for in one calendar-multiget.
constexpr int kMultigetSize = 100;
// Tries at writing one item that the server says changed meanwhile.
constexpr int kMaxAttempts = 3;

QString WithoutSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The name of a new item: its UID where that is a safe file name, else a digest of it.
QString ItemName(const QString& uid)
{
    static const QRegularExpression safe(QStringLiteral("\\A[A-Za-z0-9@._-]{1,100}\\z"));
    if (safe.match(uid).hasMatch())
        return QString::fromLatin1(QUrl::toPercentEncoding(uid)) + QLatin1String(".ics");
    return QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex()) +
           QLatin1String(".ics");
}

QString Plural(int n, const char* one, const char* many)
{
    return (n == 1 ? Translate(one) : Translate(many)).arg(QLocale().toString(n));
}

} // namespace

QString ShortTime(const QTime& time)
{
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[^A-Za-z]*s+")));
    return QLocale::system().toString(time, format);
}

QString TSyncResult::Summary() const
{
    if (Stopped)
        return Translate("Sync stopped: nothing was changed");
    if (!Ok)
        return Translate("Sync failed: %1").arg(Error);
    QStringList parts;
    const int here = AddedHere + ChangedHere + DeletedHere;
    const int there = AddedThere + ChangedThere + DeletedThere;
    if (here == 0 && there == 0)
        parts.append(Translate("nothing to change"));
    if (here > 0)
        parts.append(Translate("%1 added, %2 changed, %3 deleted here")
                         .arg(AddedHere)
                         .arg(ChangedHere)
                         .arg(DeletedHere));
    if (there > 0)
        parts.append(Translate("%1 added, %2 changed, %3 deleted on the server")
                         .arg(AddedThere)
                         .arg(ChangedThere)
                         .arg(DeletedThere));
    if (Conflicts > 0)
        parts.append(Plural(Conflicts, "%1 task changed on both sides, both versions kept",
                            "%1 tasks changed on both sides, both versions kept"));
    if (!Skipped.isEmpty())
        parts.append(
            Plural(int(Skipped.size()), "%1 item of the server skipped", "%1 items of the server skipped"));
    return Translate("Synced %1: %2").arg(ShortTime(When.time()), parts.join(QLatin1String("; ")));
}

TSyncEngine* SyncEngine = nullptr;

struct TSyncEngine::TRemote
{
    QString Href;
    QByteArray ETag;
    QByteArray Data;
    QString Uid;
    TSyncFields Fields;
    bool Missing = false;    // not (or no longer) on the server
    bool Unreadable = false; // skipped: left as it is on both sides
    bool Foreign = false;    // holds no task (an event in a mixed calendar)
};

struct TSyncEngine::TPlan
{
    QString Key;
    QString Href;
    QString Uid;
    bool HasBase = false;
    TSyncFields Base;
    QByteArray BaseETag;
    bool HasRemote = false;
    TRemote Remote;
    QString LocalId; // empty: not here
    TSyncFields LocalFields;
    TItemDecision Decision;

    void Decide()
    {
        Decision = DecideItem(HasBase ? &Base : nullptr, LocalId.isEmpty() ? nullptr : &LocalFields,
                              HasRemote ? &Remote.Fields : nullptr);
    }
};

// What the store holds now, as the sync compares it.
struct TSyncEngine::TLocalView
{
    TTaskInfoList Tasks;
    Tcategorylist Categories;
    QHash<QString, QString> Names; // category id -> name
    QString DefaultName;
    QHash<QString, qsizetype> ByUid;

    void Read()
    {
        Tasks.clear();
        XMLOperation->GetTaskList(Tasks);
        ByUid.clear();
        for (qsizetype i = 0; i < Tasks.size(); ++i) {
            const QString uid = ICalendarUid(Tasks[i]);
            if (!ByUid.contains(uid))
                ByUid.insert(uid, i);
        }
        ReadCategories();
    }

    void ReadCategories()
    {
        Categories.clear();
        XMLOperation->GetCategoryList(Categories);
        Names.clear();
        for (const TCategoryInfo& c : std::as_const(Categories))
            Names.insert(c.ID, c.CategoryName);
        DefaultName = Names.value(DefaultCategoryID);
    }

    TSyncFields Fields(const TTaskInfo& task) const
    {
        return FieldsOfTask(task, Names, DefaultName, XMLOperation->Formats());
    }
};

TSyncEngine::TSyncEngine(const QString& dataFolder, QObject* parent)
    : QObject(parent), FFolder(dataFolder),
      FStateFile(QDir(QDir(dataFolder).filePath(StateFolderName)).filePath(SyncStateFileName))
{
    QString error;
    FState = ReadSyncState(FStateFile, &error);
    if (!error.isEmpty())
        FLast.Error = error;
}

TSyncEngine::~TSyncEngine()
{
    FAborted = true;
    FClient.Abort();
}

QString TSyncEngine::SetAccount(const TSyncAccount& account)
{
    const bool same = account.Server == FState.Account.Server && account.User == FState.Account.User &&
                      account.CalendarUrl == FState.Account.CalendarUrl;
    FState.Account = account;
    if (!same) {
        FState.Collection.clear();
        FState.SyncToken.clear();
        FState.Items.clear();
        FBaseCache.clear();
    }
    return SaveState();
}

QString TSyncEngine::SaveState()
{
    const QString folder = QFileInfo(FStateFile).absolutePath();
    if (!QDir().mkpath(folder))
        return Translate("Cannot create the folder '%1'.").arg(folder);
    return WriteSyncState(FStateFile, FState);
}

QString TSyncEngine::Backup()
{
    QFile file(XMLOperation->TaskFile());
    if (!file.open(QIODevice::ReadOnly))
        return Translate("Cannot read '%1': %2").arg(file.fileName(), file.errorString());
    const QByteArray data = file.readAll();
    const QDir backups(QDir(QDir(FFolder).filePath(StateFolderName)).filePath(BackupFolderName));
    if (!QDir().mkpath(backups.path()))
        return Translate("Cannot create the folder '%1'.").arg(backups.path());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = backups.filePath(QStringLiteral("task-%1-sync.qrn").arg(stamp));
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = backups.filePath(QStringLiteral("task-%1-sync-%2.qrn").arg(stamp).arg(n));
    return SaveFileAtomically(backup, data);
}

void TSyncEngine::Record(const QString& key, const TSyncItem& item)
{
    FState.Items.insert(key, item);
    FBaseCache.remove(key);
}

void TSyncEngine::Forget(const QString& key)
{
    FState.Items.remove(key);
    FBaseCache.remove(key);
}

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
    for (const TCategoryInfo& c : std::as_const(categories))
        if (c.ID == DefaultCategoryID)
            defaultName = c.CategoryName;
    return &FBaseCache.insert(key, FieldsOfItem(read.Items.first(), defaultName, XMLOperation->Formats()))
                .value();
}

void TSyncEngine::Step()
{
    ++FDone;
    emit Progress(FDone, FTotal);
}

void TSyncEngine::Start()
{
    if (FRunning) {
        FAgain = true;
        return;
    }
    RunLoop();
}

void TSyncEngine::Abort()
{
    if (!FRunning)
        return;
    FAborted = true;
    FAgain = false;
    FClient.Abort();
}

TDetached TSyncEngine::RunLoop()
{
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
        if (!result.Ok && FAborted)
            result.Error = Translate("the sync was stopped");
        else if (!result.Ok && result.Error.isEmpty() && !result.Stopped)
            result.Error = Translate("unknown error");
        result.When = Clock::Now();
        FLast = result;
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
    QUrl base = QUrl::fromUserInput(server.trimmed());
    if (server.trimmed().isEmpty() || !base.isValid() || base.host().isEmpty()) {
        list.Error = Translate("'%1' is not a server address").arg(server);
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
        if (last.Status == 0 || last.Status == 401)
            break; // trying elsewhere on the same server cannot help
        if (last.Status != 207)
            continue;
        const TMultistatus found = ParseMultistatus(last.Body);
        for (const TDavResource& r : found.Resources) {
            if (r.IsCalendar && (!r.HasComponentSet || r.Components.contains(QLatin1String("VTODO")))) {
                const QUrl url = last.Url.resolved(QUrl::fromEncoded(r.Href.toUtf8()));
                list.Calendars.append({url.toString(QUrl::FullyEncoded),
                                       r.DisplayName.isEmpty() ? url.fileName() : r.DisplayName,
                                       !r.PrivilegesKnown || r.Writable});
                co_return list;
            }
            if (principal.isEmpty() && !r.PrincipalHref.isEmpty())
                principal = last.Url.resolved(QUrl::fromEncoded(r.PrincipalHref.toUtf8()))
                                .toString(QUrl::FullyEncoded);
        }
        if (!principal.isEmpty())
            break;
    }
    if (principal.isEmpty()) {
        list.UntrustedCertificate = last.UntrustedCertificate;
        list.AuthenticationFailed = last.Status == 401;
        list.Error = last.Status == 207 || last.Ok() || last.Status == 404
                         ? Translate("no CalDAV service found at %1").arg(base.toDisplayString())
                         : DescribeFailure(last);
        co_return list;
    }
    const QByteArray homeBody = PropfindBody({{CalDavNamespace, QStringLiteral("calendar-home-set")}});
    const QUrl principalUrl(principal);
    TDavReply home = co_await FClient.Send(kPropfind, principalUrl, homeBody, depth0);
    QString homeSet;
    if (home.Status == 207)
        for (const TDavResource& r : ParseMultistatus(home.Body).Resources)
            if (!r.HomeSetHref.isEmpty())
                homeSet =
                    home.Url.resolved(QUrl::fromEncoded(r.HomeSetHref.toUtf8())).toString(QUrl::FullyEncoded);
    if (homeSet.isEmpty()) {
        list.Error = home.Status == 207 ? Translate("the server names no calendar home for this user")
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
    for (const TDavResource& r : ParseMultistatus(calendars.Body).Resources) {
        if (!r.IsCalendar || (r.HasComponentSet && !r.Components.contains(QLatin1String("VTODO"))))
            continue;
        const QUrl url = calendars.Url.resolved(QUrl::fromEncoded(r.Href.toUtf8()));
        list.Calendars.append(
            {url.toString(QUrl::FullyEncoded),
             r.DisplayName.isEmpty() ? WithoutSlash(url.path()).section(QLatin1Char('/'), -1) : r.DisplayName,
             !r.PrivilegesKnown || r.Writable});
    }
    co_return list;
}

void TSyncEngine::ListCalendars(const QString& server, const QString& user, const QString& password)
{
    FClient.SetCredentials(user, password);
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
    FClient.SetCredentials(user, password);
    FClient.SetTrustedCertificates(FState.Account.TrustedCertificates);
    RunCreateCalendar(homeSet, name);
}

TDetached TSyncEngine::RunCreateCalendar(QString homeSet, QString name)
{
    TCalendarInfo made;
    QString error;
    QString segment = QString::fromLatin1(QUrl::toPercentEncoding(name.simplified().toLower().replace(
        QRegularExpression(QStringLiteral("[^a-z0-9_-]+")), QStringLiteral("-"))));
    if (segment.isEmpty() || segment == QLatin1String("-"))
        segment = QStringLiteral("tasks");
    QUrl home(homeSet);
    if (!home.path().endsWith(QLatin1Char('/')))
        home.setPath(home.path() + QLatin1Char('/'));
    const QUrl url = home.resolved(QUrl(segment + QLatin1Char('/')));
    try {
        const QByteArray body = MakeCalendarBody(name);
        const TDavReply reply = co_await FClient.Send(kMakeCalendar, url, body);
        if (reply.Ok())
            made = {url.toString(QUrl::FullyEncoded), name, true};
        else if (reply.Status == 405)
            error = Translate("a calendar named %1 is already there").arg(segment);
        else
            error = DescribeFailure(reply);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    emit CalendarCreated(made, error);
}

TAsync<bool> TSyncEngine::Fetch(const QStringList& hrefs, QHash<QString, TRemote>& into, TSyncResult& result)
{
    const QUrl calendar(FState.Collection);
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    QString defaultName;
    for (const TCategoryInfo& c : std::as_const(categories))
        if (c.ID == DefaultCategoryID)
            defaultName = c.CategoryName;
    for (qsizetype from = 0; from < hrefs.size(); from += kMultigetSize) {
        const QStringList chunk = hrefs.mid(from, kMultigetSize);
        const QByteArray body = MultigetBody(chunk);
        const THeaders depth1{{"Depth", "1"}};
        const TDavReply reply = co_await FClient.Send(kReport, calendar, body, depth1);
        if (reply.Status != 207) {
            Failed(result, reply);
            co_return false;
        }
        const TMultistatus got = ParseMultistatus(reply.Body);
        if (!got.Valid) {
            result.Error = Translate("the server's answer does not read: %1").arg(got.Error);
            co_return false;
        }
        QSet<QString> answered;
        for (const TDavResource& r : got.Resources) {
            const QString key = HrefKey(r.Href);
            answered.insert(key);
            TRemote remote;
            remote.Href = r.Href;
            remote.ETag = r.ETag;
            if (r.Status == 404 || r.CalendarData.isEmpty()) {
                remote.Missing = true;
                into.insert(key, remote);
                continue;
            }
            remote.Data = WithCalendarLineEnds(r.CalendarData);
            const TICalendarImport read = ReadICalendar(remote.Data, categories, XMLOperation->Formats());
            if (!read.Error.isEmpty()) {
                remote.Unreadable = true;
                result.Skipped.append(QStringLiteral("%1: %2").arg(HrefKey(r.Href), read.Error));
            } else if (read.Items.isEmpty()) {
                remote.Foreign = true;
            } else if (read.Items.first().Skipped) {
                remote.Unreadable = true;
                result.Skipped.append(QStringLiteral("%1: %2").arg(
                    HrefKey(r.Href), read.Items.first().Problems.join(QLatin1String("; "))));
            } else {
                remote.Uid = read.Items.first().Task.Uid;
                remote.Fields = FieldsOfItem(read.Items.first(), defaultName, XMLOperation->Formats());
            }
            into.insert(key, remote);
        }
        for (const QString& href : chunk)
            if (!answered.contains(HrefKey(href))) {
                TRemote gone;
                gone.Href = href;
                gone.Missing = true;
                into.insert(HrefKey(href), gone);
            }
    }
    co_return true;
}

TAsync<bool> TSyncEngine::Run(TSyncResult& result)
{
    TSyncAccount& account = FState.Account;
    if (account.Server.trimmed().isEmpty()) {
        result.Error = Translate("no server is set");
        co_return false;
    }
    if (!XMLOperation) {
        result.Error = Translate("the tasks are not loaded");
        co_return false;
    }
    FClient.SetCredentials(account.User, FPassword);
    FClient.SetTrustedCertificates(account.TrustedCertificates);
    if (account.CalendarUrl.isEmpty()) {
        const TCalendarList list = co_await Discover(account.Server);
        if (!list.Error.isEmpty()) {
            result.Error = list.Error;
            result.UntrustedCertificate = list.UntrustedCertificate;
            result.AuthenticationFailed = list.AuthenticationFailed;
            co_return false;
        }
        for (const TCalendarInfo& c : list.Calendars)
            if (c.Writable && account.CalendarUrl.isEmpty()) {
                account.CalendarUrl = c.Url;
                account.CalendarName = c.Name;
            }
        if (account.CalendarUrl.isEmpty()) {
            result.Error = Translate("the server has no calendar for tasks that this user may write to");
            co_return false;
        }
    }
    if (FState.Collection != account.CalendarUrl) {
        FState.Collection = account.CalendarUrl;
        FState.SyncToken.clear();
        FState.Items.clear();
        FBaseCache.clear();
    }
    const QUrl calendar(FState.Collection);
    const QString calendarKey = WithoutSlash(HrefKey(calendar.toString()));

    // What the server holds: the changes since the last token, or every item with its ETag.
    QString token = FState.SyncToken;
    TDavReply listingReply;
    for (;;) {
        const QByteArray body = SyncCollectionBody(token);
        listingReply = co_await FClient.Send(kReport, calendar, body);
        if (!token.isEmpty() &&
            (listingReply.Status == 403 || listingReply.Status == 409 || listingReply.Status == 400)) {
            token.clear(); // the token expired or the server lost it: list everything
            continue;
        }
        break;
    }
    if (listingReply.Status == 0 || listingReply.Status == 401 || listingReply.Status == 404) {
        Failed(result, listingReply);
        co_return false;
    }
    if (listingReply.Status != 207) {
        // No sync reports here: every item with its ETag.
        token.clear();
        const QByteArray body = PropfindBody(
            {{DavNamespace, QStringLiteral("getetag")}, {DavNamespace, QStringLiteral("resourcetype")}});
        const THeaders depth1{{"Depth", "1"}};
        listingReply = co_await FClient.Send(kPropfind, calendar, body, depth1);
        if (listingReply.Status != 207) {
            Failed(result, listingReply);
            co_return false;
        }
    }
    const TMultistatus listing = ParseMultistatus(listingReply.Body);
    if (!listing.Valid) {
        result.Error = Translate("the server's answer does not read: %1").arg(listing.Error);
        co_return false;
    }
    const bool full = token.isEmpty();
    QHash<QString, QPair<QString, QByteArray>> listed; // key -> href, ETag
    QSet<QString> gone;
    for (const TDavResource& r : listing.Resources) {
        const QString key = HrefKey(r.Href);
        if (WithoutSlash(key) == calendarKey || r.IsCalendar || r.Href.endsWith(QLatin1Char('/')))
            continue;
        if (r.Status == 404)
            gone.insert(key);
        else
            listed.insert(key, {r.Href, r.ETag});
    }
    if (full)
        for (auto it = FState.Items.cbegin(); it != FState.Items.cend(); ++it)
            if (!listed.contains(it.key()))
                gone.insert(it.key());

    QStringList toFetch;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const auto known = FState.Items.constFind(it.key());
        if (known == FState.Items.cend() || known->ETag != it->second || it->second.isEmpty())
            toFetch.append(it->first);
    }
    QHash<QString, TRemote> fetched;
    const bool gotAll = co_await Fetch(toFetch, fetched, result);
    if (!gotAll)
        co_return false;

    // Each item on either side, decided three ways.
    TLocalView local;
    local.Read();
    QVector<TPlan> plans;
    QSet<QString> uids;
    QStringList keys = FState.Items.keys();
    for (auto it = fetched.cbegin(); it != fetched.cend(); ++it)
        if (!FState.Items.contains(it.key()))
            keys.append(it.key());
    keys.sort();
    int remoteCount = 0;
    for (const QString& key : std::as_const(keys)) {
        const auto known = FState.Items.constFind(key);
        const bool inState = known != FState.Items.cend();
        const auto got = fetched.constFind(key);
        const bool wasFetched = got != fetched.cend();
        if (wasFetched && got->Unreadable)
            continue;
        if (wasFetched && got->Foreign) {
            Record(key, {got->Href, got->ETag, QString(), QByteArray()});
            continue;
        }
        if (!wasFetched && inState && known->Uid.isEmpty()) {
            if (gone.contains(key))
                Forget(key);
            continue;
        }
        TPlan plan;
        plan.Key = key;
        if (inState) {
            plan.Href = known->Href;
            plan.Uid = known->Uid;
            plan.BaseETag = known->ETag;
            if (const TSyncFields* base = BaseFields(key)) {
                plan.HasBase = true;
                plan.Base = *base;
            }
        }
        if (wasFetched && !got->Missing) {
            plan.HasRemote = true;
            plan.Remote = *got;
            plan.Href = got->Href;
            plan.Uid = got->Uid;
        } else if (inState && !gone.contains(key) && !(wasFetched && got->Missing)) {
            plan.HasRemote = plan.HasBase;
            plan.Remote.Href = known->Href;
            plan.Remote.ETag = known->ETag;
            plan.Remote.Data = known->Data;
            plan.Remote.Uid = known->Uid;
            plan.Remote.Fields = plan.Base;
            if (!plan.HasBase) {
                // A base that no longer reads: treated as the server's copy, fetched next time.
                Forget(key);
                continue;
            }
        }
        if (plan.HasRemote)
            ++remoteCount;
        if (plan.Uid.isEmpty() || uids.contains(plan.Uid)) {
            if (!plan.Uid.isEmpty())
                result.Skipped.append(Translate("%1: a second item with the UID %2").arg(key, plan.Uid));
            continue;
        }
        uids.insert(plan.Uid);
        const auto mine = local.ByUid.constFind(plan.Uid);
        if (mine != local.ByUid.cend()) {
            plan.LocalId = local.Tasks[*mine].ID;
            plan.LocalFields = local.Fields(local.Tasks[*mine]);
        }
        plan.Decide();
        plans.append(plan);
    }
    QString folder = calendar.path(QUrl::FullyEncoded);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    for (const TTaskInfo& task : std::as_const(local.Tasks)) {
        const QString uid = ICalendarUid(task);
        if (uids.contains(uid))
            continue;
        uids.insert(uid);
        TPlan plan;
        plan.Uid = uid;
        plan.Href = folder + ItemName(uid);
        plan.Key = HrefKey(plan.Href);
        plan.LocalId = task.ID;
        plan.LocalFields = local.Fields(task);
        plan.Decide();
        plans.append(plan);
    }

    // A run that would empty a side or delete many tasks goes on only when the user agrees.
    int deleteHere = 0;
    int deleteThere = 0;
    for (const TPlan& p : std::as_const(plans)) {
        deleteHere += p.Decision.Here == TItemDecision::Local::Delete;
        deleteThere += p.Decision.There == TItemDecision::Remote::Delete;
        if (p.Decision.Here != TItemDecision::Local::None || p.Decision.There != TItemDecision::Remote::None)
            ++FTotal;
    }
    const bool emptiesHere = deleteHere > 0 && deleteHere == local.Tasks.size();
    const bool emptiesThere = deleteThere > 0 && deleteThere == remoteCount;
    if (emptiesHere || emptiesThere || deleteHere > MaxUnaskedSyncDeletions ||
        deleteThere > MaxUnaskedSyncDeletions) {
        QString question;
        if (emptiesHere)
            question = Translate("The calendar \"%1\" on the server no longer holds the %2 tasks synced with "
                                 "it. This sync would delete all %2 tasks here.")
                           .arg(account.CalendarName, QLocale().toString(deleteHere));
        else if (emptiesThere)
            question = Translate("All %1 tasks were deleted here. This sync would delete all %1 tasks of the "
                                 "calendar \"%2\" on the server.")
                           .arg(QLocale().toString(deleteThere), account.CalendarName);
        else
            question = Translate("This sync would delete %1 tasks here and %2 on the server.")
                           .arg(QLocale().toString(deleteHere), QLocale().toString(deleteThere));
        question += QLatin1Char(' ') + Translate("Do you want to go on?");
        if (!FQuestion || !FQuestion(question)) {
            result.Stopped = true;
            co_return false;
        }
        local.Read(); // the question's window let the user change tasks meanwhile
        for (TPlan& p : plans) {
            if (p.LocalId.isEmpty())
                continue;
            const auto mine = local.ByUid.constFind(p.Uid);
            if (mine == local.ByUid.cend()) {
                p.LocalId.clear();
            } else {
                p.LocalFields = local.Fields(local.Tasks[*mine]);
            }
            p.Decide();
        }
    }
    if (deleteHere > 0) {
        const QString error = Backup();
        if (!error.isEmpty()) {
            result.Error = error;
            co_return false;
        }
    }

    // The tasks here first, through the use cases, each saving the task file; then the state.
    const QString beforeState = FState.SyncToken;
    bool changed = false;
    try {
        for (TPlan& plan : plans) {
            if (plan.Decision.Here == TItemDecision::Local::None &&
                plan.Decision.There == TItemDecision::Remote::None) {
                if (plan.HasRemote &&
                    (plan.Remote.ETag != plan.BaseETag || !FState.Items.contains(plan.Key))) {
                    Record(plan.Key, {plan.Remote.Href, plan.Remote.ETag, plan.Uid, plan.Remote.Data});
                    FBaseCache.insert(plan.Key, plan.Remote.Fields);
                    changed = true;
                } else if (plan.Decision.Forget) {
                    Forget(plan.Key);
                    changed = true;
                }
                continue;
            }
            changed = true;
            Local(plan, result);
            if (plan.Decision.There == TItemDecision::Remote::None)
                Step();
        }
    } catch (...) {
        SaveState();
        throw;
    }
    if (changed) {
        const QString error = SaveState();
        if (!error.isEmpty()) {
            result.Error = error;
            co_return false;
        }
    }

    // Then the server, every write conditional.
    local.ReadCategories(); // the run may have made some
    for (TPlan& plan : plans) {
        if (plan.Decision.There == TItemDecision::Remote::None)
            continue;
        const bool ok = co_await Execute(plan, local, result, 0);
        Step();
        if (!ok) {
            SaveState();
            co_return false;
        }
    }
    FState.SyncToken = listing.SyncToken;
    if (changed || FState.SyncToken != beforeState) {
        const QString error = SaveState();
        if (!error.isEmpty()) {
            result.Error = error;
            co_return false;
        }
    }
    co_return true;
}

void TSyncEngine::Local(TPlan& plan, TSyncResult& result)
{
    const TItemDecision& d = plan.Decision;
    if (d.Conflicts)
        ++result.Conflicts;
    auto categoryId = [](const QString& name) {
        Tcategorylist categories;
        XMLOperation->GetCategoryList(categories);
        for (const TCategoryInfo& c : std::as_const(categories))
            if (c.CategoryName == name)
                return c.ID;
        if (name.isEmpty())
            return DefaultCategoryID;
        TCategoryInfo made;
        made.ID = MakeIdentifier(QStringLiteral("category"), Clock::Now(),
                                 [](const QString& id) { return XMLOperation->HasCategory(id); });
        made.CategoryName = name;
        made.CategoryIconID = 4; // the first icon
        Tasks::SaveCategory(made, true);
        return made.ID;
    };
    const TFormatSettings& formats = XMLOperation->Formats();
    switch (d.Here) {
    case TItemDecision::Local::None:
        break;
    case TItemDecision::Local::Add: {
        TTaskInfo task;
        task.ID = MakeIdentifier(QStringLiteral("task"), Clock::Now(),
                                 [](const QString& id) { return XMLOperation->HasTask(id); });
        ApplyFields(task, d.Target, categoryId(d.Target.Category), formats);
        task.Uid = plan.Uid;
        Tasks::Save(task, true);
        if (d.Target.Done == QLatin1String("true"))
            Tasks::SetDone(task.ID, true);
        plan.LocalId = task.ID;
        ++result.AddedHere;
        break;
    }
    case TItemDecision::Local::Update: {
        TTaskInfo task;
        XMLOperation->GetTask(plan.LocalId, task);
        const bool wasDone = task.TaskState == QLatin1String("true");
        ApplyFields(task, d.Target, categoryId(d.Target.Category), formats);
        if (d.CloseNote)
            task.MarkFormState = false;
        Tasks::Save(task, false);
        if ((d.Target.Done == QLatin1String("true")) != wasDone)
            Tasks::SetDone(task.ID, !wasDone);
        ++result.ChangedHere;
        break;
    }
    case TItemDecision::Local::Delete:
        Tasks::Delete(plan.LocalId);
        plan.LocalId.clear();
        ++result.DeletedHere;
        break;
    }
    // The server's copy is the base from now on; the writes to come replace it as they land.
    if (d.Here == TItemDecision::Local::Delete || d.Forget) {
        Forget(plan.Key);
    } else if (plan.HasRemote) {
        Record(plan.Key, {plan.Remote.Href, plan.Remote.ETag, plan.Uid, plan.Remote.Data});
        FBaseCache.insert(plan.Key, plan.Remote.Fields);
    }
}

TAsync<bool> TSyncEngine::Execute(TPlan& plan, TLocalView& local, TSyncResult& result, int attempt)
{
    const QUrl calendar(FState.Collection);
    const QUrl url = calendar.resolved(QUrl::fromEncoded(plan.Href.toUtf8()));
    const TItemDecision& d = plan.Decision;
    TTaskInfo task;
    if (d.There != TItemDecision::Remote::Delete) {
        XMLOperation->GetTask(plan.LocalId, task);
        if (plan.LocalId.isEmpty() || task.ID != plan.LocalId)
            co_return true; // deleted here while the sync ran: the next run sees to it
    }
    TDavReply reply;
    TSyncFields sent;
    QByteArray body;
    const THeaders calendarType{{"Content-Type", "text/calendar; charset=utf-8"}};
    if (d.There == TItemDecision::Remote::Delete) {
        const THeaders condition{{"If-Match", plan.BaseETag}};
        const QByteArray none;
        reply = co_await FClient.Send(kDelete, url, none, condition);
        if (reply.Ok() || reply.Status == 404) {
            Forget(plan.Key);
            ++result.DeletedThere;
            co_return true;
        }
    } else {
        sent = local.Fields(task);
        if (d.There == TItemDecision::Remote::Create) {
            body = TasksToICalendar({task}, local.Categories, XMLOperation->Formats());
            THeaders headers = calendarType;
            headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
            reply = co_await FClient.Send(kPut, url, body, headers);
        } else {
            body = UpdateICalendarTodo(plan.Remote.Data, task, sent.Differences(plan.Remote.Fields),
                                       local.Categories, XMLOperation->Formats());
            THeaders headers = calendarType;
            headers.append(qMakePair(QByteArray("If-Match"), plan.Remote.ETag));
            reply = co_await FClient.Send(kPut, url, body, headers);
        }
        if (reply.Ok()) {
            Record(plan.Key, {plan.Href, reply.ETag, plan.Uid, body});
            FBaseCache.insert(plan.Key, sent);
            if (d.There == TItemDecision::Remote::Create)
                ++result.AddedThere;
            else
                ++result.ChangedThere;
            co_return true;
        }
    }
    if (reply.Status == 412 && attempt < kMaxAttempts) {
        // Changed on the server meanwhile: never overwritten; fetched and decided again.
        ++result.Refetched;
        QHash<QString, TRemote> again;
        const QStringList one{plan.Href};
        const bool fetchedAgain = co_await Fetch(one, again, result);
        if (!fetchedAgain)
            co_return false;
        const TRemote remote = again.value(plan.Key);
        if (remote.Unreadable)
            co_return true;
        plan.HasRemote = !remote.Missing && !remote.Foreign;
        plan.Remote = remote;
        local.Read();
        const auto mine = local.ByUid.constFind(plan.Uid);
        plan.LocalId = mine == local.ByUid.cend() ? QString() : local.Tasks[*mine].ID;
        if (!plan.LocalId.isEmpty())
            plan.LocalFields = local.Fields(local.Tasks[*mine]);
        plan.Decide();
        Local(plan, result);
        local.ReadCategories();
        if (plan.Decision.There == TItemDecision::Remote::None)
            co_return true;
        const bool done = co_await Execute(plan, local, result, attempt + 1);
        co_return done;
    }
    if (reply.Status == 0 || reply.Status == 401 || reply.Status == 403 || reply.Status == 412) {
        Failed(result, reply);
        co_return false;
    }
    // The server refused this one item (too large, not accepted): the others go on.
    result.Skipped.append(QStringLiteral("%1: %2").arg(HrefKey(plan.Href), DescribeFailure(reply)));
    co_return true;
}
