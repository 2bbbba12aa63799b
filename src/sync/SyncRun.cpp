// A sync run, phase by phase, and the writes it makes on either side.
#include "sync/SyncRun.h"
#include "data/Clock.h"
#include "data/Errors.h"
#include "data/ICalendar.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/TaskHierarchy.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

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
// What a sync that stops at a server's refusal tells: the reason, and whether a certificate
// to trust or a password would let it on.
void Failed(TSyncResult& result, const TDavReply& reply)
{
    result.Error = DescribeFailure(reply);
    result.UntrustedCertificate = reply.UntrustedCertificate;
    result.AuthenticationFailed = reply.Status == 401;
}

// The request methods. (Named, not written as literals inside co_await expressions, which
// GCC 12 does not compile.)
const QByteArray kPropfind("PROPFIND");
const QByteArray kReport("REPORT");
const QByteArray kPut("PUT");
const QByteArray kDelete("DELETE");

// Items asked for in one calendar-multiget.
constexpr int kMultigetSize = 100;
// Tries at writing one item that the server says changed meanwhile.
constexpr int kMaxAttempts = 3;
// The most item data one run holds from the server, all answers together; a calendar that
// holds more stops the sync with a message rather than fill the memory.
constexpr qint64 kMaxFetchedBytes = 128 * 1024 * 1024;

// The name of a new item: its UID where that is a safe file name, else a digest of it.
QString ItemName(const QString& uid)
{
    static const QRegularExpression safe(QStringLiteral("\\A[A-Za-z0-9@._-]{1,100}\\z"));
    if (safe.match(uid).hasMatch())
        return QString::fromLatin1(QUrl::toPercentEncoding(uid)) + QLatin1String(".ics");
    return QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex()) +
           QLatin1String(".ics");
}

// The server's own words for a refused write, with the status: the message of its error
// document, the precondition it names, or the first line of a plain text; without any, what
// the status says.
QString ServerReason(const TDavReply& reply)
{
    const QByteArray body = reply.Body.left(64 * 1024);
    QString words;
    if (body.trimmed().startsWith('<')) {
        QXmlStreamReader xml(body);
        QString precondition;
        int depth = 0;
        while (!xml.atEnd() && words.isEmpty()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD)
                break; // declarations are not read
            if (token == QXmlStreamReader::EndElement)
                --depth;
            if (token != QXmlStreamReader::StartElement)
                continue;
            ++depth;
            if (xml.name() == QLatin1String("message") ||
                xml.name() == QLatin1String("responsedescription")) {
                words = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                --depth;
            } else if (depth == 2 && precondition.isEmpty() &&
                       (xml.namespaceUri() == DavNamespace || xml.namespaceUri() == CalDavNamespace)) {
                precondition = xml.name().toString();
            }
        }
        if (words.isEmpty())
            words = precondition;
    } else {
        for (const QByteArray& line : body.split('\n'))
            if (!line.trimmed().isEmpty()) {
                words = QString::fromUtf8(line).simplified();
                break;
            }
    }
    if (words.isEmpty())
        return DescribeFailure(reply);
    if (words.size() > 200)
        words = words.left(199) + QChar(0x2026);
    return QStringLiteral("%1 (%2)").arg(words).arg(reply.Status);
}

} // namespace

TAsync<bool> TSyncEngine::Fetch(const QStringList& hrefs, QHash<QString, TRemote>& into, TSyncResult& result)
{
    const QUrl calendar(FState.Collection);
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    QString defaultName;
    for (const TCategoryInfo& c : std::as_const(categories))
        if (c.ID == DefaultCategoryID)
            defaultName = c.CategoryName;
    qint64 held = 0;
    for (qsizetype from = 0; from < hrefs.size(); from += kMultigetSize) {
        const QStringList chunk = hrefs.mid(from, kMultigetSize);
        const QByteArray body = MultigetBody(chunk);
        const THeaders depth1{{"Depth", "1"}};
        const TDavReply reply = co_await FClient.Send(kReport, calendar, body, depth1);
        if (reply.Status != 207) {
            Failed(result, reply);
            co_return false;
        }
        const TMultistatus& got = reply.Multistatus;
        if (!got.Valid) {
            result.Error = Taskwick::tr("the server's answer does not read: %1").arg(got.Error);
            co_return false;
        }
        for (const TDavResource& r : got.Resources)
            held += r.CalendarData.size();
        if (held > kMaxFetchedBytes) {
            result.Error = Taskwick::tr("the calendar's items are larger than %1 MB together")
                               .arg(kMaxFetchedBytes / (1024 * 1024));
            co_return false;
        }
        QSet<QString> answered;
        for (const TDavResource& r : got.Resources) {
            const QString key = HrefKey(r.Href);
            answered.insert(key);
            TRemote remote;
            remote.Href = r.Href;
            remote.ETag = r.ETag;
            if (r.TooLarge) {
                // Left as it is on both sides, and named.
                remote.Unreadable = true;
                const QString summary = SummaryOfStart(r.CalendarData);
                result.Skipped.append(Taskwick::tr("%1: larger than %2 MB")
                                          .arg(summary.isEmpty() ? HrefKey(r.Href) : summary,
                                               QLocale().toString(MaxCalendarDataBytes / (1024 * 1024))));
                into.insert(key, remote);
                continue;
            }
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
                remote.ChildUids = read.Items.first().ChildUids;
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

// One sync, phase by phase: each returns false when the run stops there, with the reason in
// `result`. Nothing is changed on either side before the plan is agreed; the tasks here are
// saved before the state, and the state after every phase that changes it.
TAsync<bool> TSyncEngine::Run(TSyncResult& result)
{
    TRun run(result);
    const bool found = co_await FindCalendar(run); // discover: which calendar
    if (!found)
        co_return false;
    const bool listed = co_await List(run); // what the server holds now, by ETag
    if (!listed)
        co_return false;
    const bool fetched = co_await FetchChanged(run); // the items that changed there
    if (!fetched)
        co_return false;
    Plan(run); // each item decided three ways
    if (!Ask(run) || !BackUp(run) || !ApplyHere(run))
        co_return false;
    const bool sent = co_await ApplyThere(run); // every write conditional
    co_return sent;
}

TAsync<bool> TSyncEngine::FindCalendar(TRun& run)
{
    TSyncResult& result = run.Result;
    TSyncAccount& account = FState.Account;
    if (account.Server.trimmed().isEmpty()) {
        result.Error = Taskwick::tr("no server is set");
        co_return false;
    }
    if (!XMLOperation) {
        result.Error = Taskwick::tr("the tasks are not loaded");
        co_return false;
    }
    FClient.Prepare(account.Server, account.User, FPassword);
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
            result.Error = Taskwick::tr("the server has no calendar for tasks that this user may write to");
            co_return false;
        }
    }
    if (FState.Collection != account.CalendarUrl) {
        FState.Collection = account.CalendarUrl;
        FState.SyncToken.clear();
        FState.Items.clear();
        FBaseCache.clear();
    }
    run.Calendar = QUrl(FState.Collection);
    run.CalendarKey = PathWithoutSlash(HrefKey(run.Calendar.toString()));
    co_return true;
}

TAsync<bool> TSyncEngine::List(TRun& run)
{
    // The changes since the last token, or every item with its ETag.
    TSyncResult& result = run.Result;
    run.Token = FState.SyncToken;
    TDavReply reply;
    for (;;) {
        const QByteArray body = SyncCollectionBody(run.Token);
        reply = co_await FClient.Send(kReport, run.Calendar, body);
        if (!run.Token.isEmpty() &&
            (reply.Status == 403 || reply.Status == 409 || reply.Status == 400 || reply.Status >= 500)) {
            // The token expired, the server lost it, or it fails on one it did not expect (a
            // server error): everything is listed.
            run.Token.clear();
            continue;
        }
        break;
    }
    if (reply.Status == 0 || reply.Status == 401 || reply.Status == 404) {
        Failed(result, reply);
        co_return false;
    }
    if (reply.Status != 207) {
        // No sync reports here: every item with its ETag.
        run.Token.clear();
        const QByteArray body = PropfindBody(
            {{DavNamespace, QStringLiteral("getetag")}, {DavNamespace, QStringLiteral("resourcetype")}});
        const THeaders depth1{{"Depth", "1"}};
        reply = co_await FClient.Send(kPropfind, run.Calendar, body, depth1);
        if (reply.Status != 207) {
            Failed(result, reply);
            co_return false;
        }
    }
    const TMultistatus& listing = reply.Multistatus;
    if (!listing.Valid) {
        result.Error = Taskwick::tr("the server's answer does not read: %1").arg(listing.Error);
        co_return false;
    }
    run.NewToken = listing.SyncToken;
    run.Full = run.Token.isEmpty();
    for (const TDavResource& r : listing.Resources) {
        const QString key = HrefKey(r.Href);
        if (PathWithoutSlash(key) == run.CalendarKey || r.IsCalendar || r.Href.endsWith(QLatin1Char('/')))
            continue;
        if (r.Status == 404)
            run.Gone.insert(key);
        else
            run.Listed.insert(key, {r.Href, r.ETag});
    }
    if (run.Full)
        for (auto it = FState.Items.cbegin(); it != FState.Items.cend(); ++it)
            if (!run.Listed.contains(it.key()))
                run.Gone.insert(it.key());
    co_return true;
}

TAsync<bool> TSyncEngine::FetchChanged(TRun& run)
{
    QStringList hrefs;
    for (auto it = run.Listed.cbegin(); it != run.Listed.cend(); ++it) {
        const auto known = FState.Items.constFind(it.key());
        if (known == FState.Items.cend() || known->ETag != it->second || it->second.isEmpty())
            hrefs.append(it->first);
    }
    const bool ok = co_await Fetch(hrefs, run.Fetched, run.Result);
    co_return ok;
}

void TSyncEngine::Plan(TRun& run)
{
    // Each item the server holds or held, then each task here the server never had.
    TLocalView& local = run.Here;
    local.Read();
    QSet<QString> uids;
    QStringList keys = FState.Items.keys();
    for (auto it = run.Fetched.cbegin(); it != run.Fetched.cend(); ++it)
        if (!FState.Items.contains(it.key()))
            keys.append(it.key());
    keys.sort();
    for (const QString& key : std::as_const(keys)) {
        const auto known = FState.Items.constFind(key);
        const bool inState = known != FState.Items.cend();
        const auto got = run.Fetched.constFind(key);
        const bool wasFetched = got != run.Fetched.cend();
        if (wasFetched && got->Unreadable)
            continue;
        if (wasFetched && got->Foreign) {
            Record(key, {got->Href, got->ETag, QString(), QByteArray()});
            run.Changed = true;
            continue;
        }
        if (!wasFetched && inState && known->Uid.isEmpty()) {
            if (run.Gone.contains(key)) {
                Forget(key);
                run.Changed = true;
            }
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
        } else if (inState && !run.Gone.contains(key) && !(wasFetched && got->Missing)) {
            if (!plan.HasBase) {
                // A base that no longer reads: treated as the server's copy, fetched next time.
                Forget(key);
                run.Changed = true;
                continue;
            }
            plan.HasRemote = true;
            plan.Remote.Href = known->Href;
            plan.Remote.ETag = known->ETag;
            plan.Remote.Data = known->Data;
            plan.Remote.Uid = known->Uid;
            plan.Remote.Fields = plan.Base;
        }
        if (plan.HasRemote)
            ++run.RemoteCount;
        if (plan.Uid.isEmpty() || uids.contains(plan.Uid)) {
            if (!plan.Uid.isEmpty())
                run.Result.Skipped.append(
                    Taskwick::tr("%1: a second item with the UID %2").arg(key, plan.Uid));
            continue;
        }
        uids.insert(plan.Uid);
        const auto mine = local.ByUid.constFind(plan.Uid);
        if (mine != local.ByUid.cend()) {
            plan.LocalId = local.Tasks[*mine].ID;
            plan.LocalFields = local.Fields(local.Tasks[*mine]);
            // Synced before the tasks held their parents: the item's parent is theirs.
            if (!FState.Parents && plan.HasBase && plan.LocalFields.Parent.isEmpty() &&
                !plan.Base.Parent.isEmpty() && local.Tasks[*mine].ParentId.isEmpty()) {
                plan.LocalFields.Parent = plan.Base.Parent;
                run.Adopted.insert(plan.Uid, plan.Base.Parent);
            }
        }
        plan.Decide();
        run.Plans.append(plan);
    }
    QString folder = run.Calendar.path(QUrl::FullyEncoded);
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
        run.Plans.append(plan);
    }
    for (const TPlan& p : std::as_const(run.Plans)) {
        run.DeleteHere += p.Decision.Here == TItemDecision::Local::Delete;
        run.DeleteThere += p.Decision.There == TItemDecision::Remote::Delete;
        if (p.Decision.Here != TItemDecision::Local::None || p.Decision.There != TItemDecision::Remote::None)
            ++FTotal;
    }
}

bool TSyncEngine::Ask(TRun& run)
{
    // A run that would empty a side or delete many tasks goes on only when the user agrees.
    TLocalView& local = run.Here;
    const bool emptiesHere = run.DeleteHere > 0 && run.DeleteHere == local.Tasks.size();
    const bool emptiesThere = run.DeleteThere > 0 && run.DeleteThere == run.RemoteCount;
    if (!emptiesHere && !emptiesThere && run.DeleteHere <= MaxUnaskedSyncDeletions &&
        run.DeleteThere <= MaxUnaskedSyncDeletions)
        return true;
    QString question;
    if (emptiesHere)
        question = Taskwick::tr("The calendar \"%1\" on the server no longer holds the %Ln tasks synced with "
                                "it. This sync would delete all %Ln tasks here.",
                                nullptr, int(run.DeleteHere))
                       .arg(FState.Account.CalendarName);
    else if (emptiesThere)
        question =
            Taskwick::tr("All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the "
                         "calendar \"%1\" on the server.",
                         nullptr, int(run.DeleteThere))
                .arg(FState.Account.CalendarName);
    else
        question = Taskwick::tr("This sync would delete %Ln tasks here and %1 on the server.", nullptr,
                                int(run.DeleteHere))
                       .arg(QLocale().toString(run.DeleteThere));
    question += QLatin1Char(' ') + Taskwick::tr("Do you want to go on?");
    if (!FQuestion || !FQuestion(question)) {
        run.Result.Stopped = true;
        return false;
    }
    local.Read(); // the question's window let the user change tasks meanwhile
    for (TPlan& p : run.Plans) {
        if (p.LocalId.isEmpty())
            continue;
        const auto mine = local.ByUid.constFind(p.Uid);
        if (mine == local.ByUid.cend())
            p.LocalId.clear();
        else
            p.LocalFields = local.Fields(local.Tasks[*mine]);
        p.Decide();
    }
    return true;
}

bool TSyncEngine::BackUp(TRun& run)
{
    // A copy of the task file before any task here is deleted.
    if (run.DeleteHere == 0)
        return true;
    run.Result.Error = Backup();
    return run.Result.Error.isEmpty();
}

bool TSyncEngine::ApplyHere(TRun& run)
{
    // The tasks here first, through the use cases, each saving the task file; then the state.
    try {
        for (TPlan& plan : run.Plans) {
            if (plan.Decision.Here == TItemDecision::Local::None &&
                plan.Decision.There == TItemDecision::Remote::None) {
                if (plan.HasRemote &&
                    (plan.Remote.ETag != plan.BaseETag || !FState.Items.contains(plan.Key))) {
                    Record(plan.Key, {plan.Remote.Href, plan.Remote.ETag, plan.Uid, plan.Remote.Data});
                    FBaseCache.insert(plan.Key, plan.Remote.Fields);
                    run.Changed = true;
                } else if (plan.Decision.Forget) {
                    Forget(plan.Key);
                    run.Changed = true;
                }
                continue;
            }
            run.Changed = true;
            Local(plan, run.Result);
            if (plan.Decision.There == TItemDecision::Remote::None)
                Step();
        }
        SettleParents(run);
        if (!FState.Parents) {
            FState.Parents = true;
            run.Changed = true;
        }
    } catch (...) {
        SaveState();
        throw;
    }
    if (run.Changed) {
        run.Result.Error = SaveState();
        if (!run.Result.Error.isEmpty())
            return false;
    }
    return true;
}

TAsync<bool> TSyncEngine::ApplyThere(TRun& run)
{
    run.Here.ReadCategories(); // the run may have made some
    bool wrote = false;
    for (TPlan& plan : run.Plans) {
        if (plan.Decision.There == TItemDecision::Remote::None)
            continue;
        const bool ok = co_await Execute(plan, run.Here, run.Result, 0);
        Step();
        wrote = wrote || plan.Sent;
        if (!ok) {
            if (wrote)
                FState.SyncToken.clear(); // see TokenAfterWrites: the next sync lists everything
            SaveState();
            co_return false;
        }
    }
    QString token = run.NewToken;
    if (wrote)
        token = co_await TokenAfterWrites(run);
    const bool tokenMoved = FState.SyncToken != token;
    FState.SyncToken = token;
    if (run.Changed || tokenMoved || wrote) {
        run.Result.Error = SaveState();
        if (!run.Result.Error.isEmpty())
            co_return false;
    }
    co_return true;
}

TAsync<QString> TSyncEngine::TokenAfterWrites(TRun& run)
{
    // The token the listing gave comes from before our own writes. Asked with it, a server may
    // leave out an item created and deleted since (RFC 6578 allows it): one of ours, deleted
    // elsewhere before the next sync, would never go here. So a fresh token is taken now, and
    // kept only when its changes are exactly our writes; anything else (a change by another
    // client meanwhile, a write left out) gives none, and the next sync lists every item with its
    // ETag and compares them with the items known.
    if (run.NewToken.isEmpty())
        co_return QString();
    const QByteArray body = SyncCollectionBody(run.NewToken);
    const TDavReply reply = co_await FClient.Send(kReport, run.Calendar, body);
    if (reply.Status != 207)
        co_return QString();
    const TMultistatus& changes = reply.Multistatus;
    if (!changes.Valid || changes.SyncToken.isEmpty())
        co_return QString();
    QSet<QString> named;
    for (const TDavResource& r : changes.Resources) {
        const QString key = HrefKey(r.Href);
        if (PathWithoutSlash(key) == run.CalendarKey || r.IsCalendar || r.Href.endsWith(QLatin1Char('/')))
            continue;
        named.insert(key);
        const auto known = FState.Items.constFind(key);
        const bool ours = r.Status == 404
                              ? known == FState.Items.cend()
                              : known != FState.Items.cend() && !r.ETag.isEmpty() && known->ETag == r.ETag;
        if (!ours)
            co_return QString();
    }
    for (const TPlan& plan : std::as_const(run.Plans))
        if (plan.Sent && FState.Items.contains(plan.Key) && !named.contains(plan.Key))
            co_return QString();
    co_return changes.SyncToken;
}

void TSyncEngine::Local(TPlan& plan, TSyncResult& result)
{
    // The server's changes are not the person's to undo; a step whose task they changed is refused.
    const Tasks::TUndoHistory::TNotRecorded notRecorded;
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
        Tasks::Delete(plan.LocalId, Tasks::TSubtasks::KeepNamingIt);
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
            plan.Sent = true;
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
            plan.Sent = true;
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
    // The server refused this one change (not valid there, too large): the others go on, and
    // this one stays pending (its base unchanged), tried again at the next sync.
    QString name = d.There == TItemDecision::Remote::Delete ? plan.Base.Name : task.TaskName;
    if (name.trimmed().isEmpty())
        name = HrefKey(plan.Href);
    result.Refused.append(QStringLiteral("%1: %2").arg(name, ServerReason(reply)));
    co_return true;
}
