/*
 * Implements the CalDAV client declared in the header. A streaming multistatus reader keeps a
 * stack of open elements and gathers selected texts, first into a per-propstat record and then
 * into a per-response resource. Only 2xx propstats are merged, and every count and size is checked
 * as bytes arrive. The client sends each request through a network manager it creates on first
 * use. It follows redirects by hand only within the named origin, answers one authentication
 * challenge per reply and accepts certificates whose fingerprint the user pinned, while TReading
 * feeds the answer to the reader or keeps its start. Helpers build request bodies, describe
 * failures and pull a SUMMARY from a cut iCalendar start through libical.
 */
#include "sync/CalDav.h"

#include "data/Translation.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <libical/ical.h>

namespace {

// Dynamic property names set on a reply: the first holds the fingerprint of a certificate the
// sslErrors slot did not accept, read back once the request has failed; the second marks that
// credentials were already given for this reply.
const char* const kUntrustedProperty = "taskwickUntrusted";
const char* const kAnsweredProperty = "taskwickAnswered";

// A line with fewer than two words, or a second word that is not a number, gives 0, which
// TDavReply and TDavResource treat as no status.
int StatusOfLine(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Uppercase hex pairs joined by colons ("AB:CD:..."), the form UntrustedCertificate shows and the
// trusted list is compared against, ignoring case.
QString Fingerprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// The statuses Send follows; 304 and the other 3xx codes are returned as they are.
bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

// A valid URL gives its fully decoded path, so "/cal/a%20b.ics" and an absolute form of the same
// path both give "/cal/a b.ics"; if parsing fails or yields an empty path, the whole text is
// percent-decoded instead.
QString HrefKey(const QString& href)
{
    const QUrl url(href);
    QString path = url.isValid() ? url.path(QUrl::FullyDecoded) : href;
    if (path.isEmpty())
        path = QUrl::fromPercentEncoding(href.toUtf8());
    return path;
}

namespace {

// Bytes handed to the XML reader at a time, so that the sizes are checked between them.
constexpr qsizetype kStepBytes = 64 * 1024;
// What the network layer holds for a reply that has not been read yet.
constexpr qint64 kReadBufferBytes = 256 * 1024;
// The most of an answer other than a multistatus that is kept (error texts, redirects).
constexpr qsizetype kMaxBodyBytes = 1024 * 1024;
// The most characters of a value other than item data (href, ETag, name, status).
constexpr qsizetype kMaxValueChars = 64 * 1024;
// The start of an over-large item that is kept, to name it.
constexpr qsizetype kStartBytes = 64 * 1024;

// Whole megabytes rounded down and formatted for the locale: MaxCalendarDataBytes gives "10".
QString Megabytes(qint64 bytes)
{
    return QLocale().toString(bytes / (1024 * 1024));
}

} // namespace

TMultistatusReader::TMultistatusReader()
{
    // Needed so namespaceUri() is filled: elements are matched by namespace, never by the prefix a
    // server chose.
    FXml.setNamespaceProcessing(true);
}

// Each piece is cut into steps of at most kStepBytes, and the tokens are read after every step, so
// both size checks run at least every 64 KiB whatever the piece size. Once a refusal is set, this
// and every later call drops its bytes and returns false.
bool TMultistatusReader::Feed(const QByteArray& piece)
{
    qsizetype from = 0;
    // The loop stops at a refusal; bytes of the piece after that point are never read.
    while (FRefusal.isEmpty() && from < piece.size()) {
        if (FSkipping) {
            // The rest of an item's text that is too long to keep: dropped up to its end.
            const qsizetype markup = piece.indexOf('<', from);
            // No '<' in the rest of this piece: all of it belongs to the skipped text, and
            // skipping goes on into the next piece.
            if (markup < 0)
                return true;
            // Reading resumes at the '<' so the reader still sees the end tag; the counters
            // restart because the dropped bytes never reached the reader.
            from = markup;
            FSkipping = false;
            FSinceToken = FSinceMarkup = 0;
        }
        // A 150 KiB piece goes in as steps of 64, 64 and 22 KiB.
        const qsizetype n = qMin(kStepBytes, piece.size() - from);
        const QByteArray step = piece.mid(from, n);
        from += n;
        const qsizetype markup = step.lastIndexOf('<');
        // With '<' in the step at index m, only the n - m - 1 bytes after it count; otherwise the
        // whole step extends the run. Example: n = 65536 and '<' at 100 gives 65435.
        FSinceMarkup = markup < 0 ? FSinceMarkup + n : n - markup - 1;
        FSinceToken += n;
        FXml.addData(step);
        ReadTokens();
        if (!FRefusal.isEmpty())
            break;
        // The reader gives a text only once it is whole, holding it meanwhile: an item's text
        // that runs past its limit stops being handed over.
        if (FText == TText::CalendarData && FSinceMarkup > MaxCalendarDataBytes) {
            FDataTooLarge = true;
            FSkipping = true;
        } else if (FSinceToken > MaxCalendarDataBytes + kStepBytes) {
            Refuse(Taskwick::tr("it holds one value larger than %1 MB").arg(Megabytes(MaxCalendarDataBytes)));
        }
    }
    return FRefusal.isEmpty();
}

void TMultistatusReader::Refuse(const QString& why)
{
    // The first reason is kept; later ones are ignored.
    if (FRefusal.isEmpty())
        FRefusal = why;
}

void TMultistatusReader::ReadTokens()
{
    // The loop ends when the reader runs out of data (atEnd also turns true on a premature end)
    // and resumes with the next addData.
    while (FRefusal.isEmpty() && !FXml.atEnd()) {
        const QXmlStreamReader::TokenType token = FXml.readNext();
        // Invalid comes back when the data ends mid-token, and it must not count as progress, or
        // the no-token limit in Feed would never trip.
        if (token != QXmlStreamReader::Invalid)
            FSinceToken = 0;
        switch (token) {
        // Either token ends reading at once: the refusal also stops Feed.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            Refuse(Taskwick::tr("it declares a document type, which is not read"));
            return;
        case QXmlStreamReader::StartElement:
            Start();
            break;
        case QXmlStreamReader::EndElement:
            End();
            break;
        case QXmlStreamReader::Characters:
            // Only text directly inside the element being read, at its own depth, counts; text of
            // nested elements or of any other element is dropped.
            if (FText == TText::None || FOpen.size() != FTextDepth)
                break;
            if (FText == TText::CalendarData) {
                // Once the total would pass the limit, FData is cut to at most kStartBytes or
                // topped up to it. Example: 9 MiB kept plus 2 MiB more marks it too large and cuts
                // FData to 64 KiB.
                const QByteArray bytes = FXml.text().toUtf8();
                if (!FDataTooLarge && FData.size() + bytes.size() > MaxCalendarDataBytes)
                    FDataTooLarge = true;
                if (!FDataTooLarge)
                    FData.append(bytes);
                else if (FData.size() > kStartBytes)
                    FData.truncate(kStartBytes);
                else
                    FData.append(bytes.left(kStartBytes - FData.size()));
            } else {
                // Values other than item data are counted in characters, and passing
                // kMaxValueChars refuses the whole answer.
                FValue.append(FXml.text());
                if (FValue.size() > kMaxValueChars)
                    Refuse(Taskwick::tr("it holds an overlong name or address"));
            }
            break;
        default:
            break;
        }
    }
}

void TMultistatusReader::Start()
{
    const QString ns = FXml.namespaceUri().toString();
    const QString name = FXml.name().toString();
    // The root must be DAV:multistatus, and only then is the result marked Valid.
    if (FOpen.isEmpty()) {
        if (ns != DavNamespace || name != QLatin1String("multistatus")) {
            Refuse(Taskwick::tr("the answer is not a WebDAV multistatus"));
            return;
        }
        FResult.Valid = true;
    }
    // Nested elements inside a value are still pushed, so the depth checks in ReadTokens and End
    // stay right.
    FOpen.append({ns, name});
    if (FText != TText::None)
        return; // an element inside a value: its text is not part of it
    // Whether any open element, not just the parent, has this namespace and name.
    auto inside = [this](const QString& ns, const char* name) {
        for (const auto& e : std::as_const(FOpen))
            if (e.first == ns && e.second == QLatin1String(name))
                return true;
        return false;
    };
    // Starts gathering one text, remembering the depth of its element.
    auto read = [this](TText text) {
        FText = text;
        FTextDepth = FOpen.size();
        FValue.clear();
        FData.clear();
        FDataTooLarge = false;
    };
    // The count is checked as each response starts, so at most MaxDavResponses are accepted before
    // the refusal.
    if (ns == DavNamespace && name == QLatin1String("response")) {
        FResource = TDavResource();
        if (FResult.Resources.size() >= MaxDavResponses)
            Refuse(Taskwick::tr("it lists more than %1 items").arg(QLocale().toString(MaxDavResponses)));
    } else if (ns == DavNamespace && name == QLatin1String("propstat")) {
        // The status is reset so a propstat that carries none (0) is never merged.
        FProps = TDavResource();
        FPropStatus = 0;
    } else if (ns == DavNamespace && name == QLatin1String("href")) {
        read(TText::Href);
    } else if (ns == DavNamespace && name == QLatin1String("status")) {
        read(TText::Status);
    } else if (ns == DavNamespace && name == QLatin1String("getetag")) {
        read(TText::ETag);
    } else if (ns == DavNamespace && name == QLatin1String("displayname")) {
        read(TText::DisplayName);
    } else if (ns == CalDavNamespace && name == QLatin1String("calendar-data")) {
        read(TText::CalendarData);
    } else if (ns == DavNamespace && name == QLatin1String("sync-token") && FOpen.size() == 2) {
        read(TText::SyncToken);
    } else if (ns == CalDavNamespace && name == QLatin1String("calendar") &&
               inside(DavNamespace, "resourcetype")) {
        FProps.IsCalendar = true;
    } else if (ns == CalDavNamespace && name == QLatin1String("supported-calendar-component-set")) {
        FProps.HasComponentSet = true;
    } else if (ns == CalDavNamespace && name == QLatin1String("comp") &&
               inside(CalDavNamespace, "supported-calendar-component-set")) {
        // Names are uppercased, so "vtodo" is stored as "VTODO".
        FProps.Components.append(FXml.attributes().value(QLatin1String("name")).toString().toUpper());
    } else if (ns == DavNamespace && name == QLatin1String("current-user-privilege-set")) {
        FProps.PrivilegesKnown = true;
    } else if (ns == DavNamespace && inside(DavNamespace, "current-user-privilege-set") &&
               (name == QLatin1String("write") || name == QLatin1String("write-content") ||
                name == QLatin1String("all"))) {
        FProps.Writable = true;
    }
}

void TMultistatusReader::End()
{
    if (FOpen.isEmpty())
        return;
    // Texts are finished only when the element that started them closes, not a nested one.
    if (FText != TText::None && FOpen.size() == FTextDepth) {
        // The parent is matched by local name alone.
        const QString parent = FOpen.size() >= 2 ? FOpen[FOpen.size() - 2].second : QString();
        auto inside = [this](const QString& ns, const char* name) {
            for (const auto& e : std::as_const(FOpen))
                if (e.first == ns && e.second == QLatin1String(name))
                    return true;
            return false;
        };
        switch (FText) {
        case TText::Href:
            // An href directly in a response names the resource; inside current-user-principal or
            // calendar-home-set it names those, and only the first home-set href is kept.
            if (parent == QLatin1String("response"))
                FResource.Href = FValue.trimmed();
            else if (inside(DavNamespace, "current-user-principal"))
                FProps.PrincipalHref = FValue.trimmed();
            else if (inside(CalDavNamespace, "calendar-home-set") && FProps.HomeSetHref.isEmpty())
                FProps.HomeSetHref = FValue.trimmed();
            break;
        case TText::Status:
            // A propstat's status decides whether its properties are merged; a response's own
            // status records, for example, a deletion in a sync report.
            if (parent == QLatin1String("propstat"))
                FPropStatus = StatusOfLine(FValue);
            else if (parent == QLatin1String("response"))
                FResource.Status = StatusOfLine(FValue);
            break;
        case TText::ETag:
            // These go into FProps and reach the resource only if the propstat closes with a 2xx
            // status.
            FProps.ETag = FValue.trimmed().toUtf8();
            break;
        case TText::DisplayName:
            FProps.DisplayName = FValue.trimmed();
            break;
        case TText::CalendarData:
            FProps.CalendarData = FData;
            FProps.TooLarge = FDataTooLarge;
            break;
        case TText::SyncToken:
            FResult.SyncToken = FValue.trimmed();
            break;
        case TText::None:
            break;
        }
        FText = TText::None;
        FValue.clear();
        FData.clear();
    }
    // The element is popped only after its text is handled, because the depth check needs it still
    // open.
    const QPair<QString, QString> element = FOpen.takeLast();
    // Only non-empty values overwrite, so several successful propstats combine and a failed one
    // (such as a 404 for unknown properties) adds nothing. IsCalendar is ORed.
    if (element.first == DavNamespace && element.second == QLatin1String("propstat") && FPropStatus >= 200 &&
        FPropStatus < 300) {
        if (!FProps.ETag.isEmpty())
            FResource.ETag = FProps.ETag;
        if (!FProps.CalendarData.isEmpty() || FProps.TooLarge) {
            FResource.CalendarData = FProps.CalendarData;
            FResource.TooLarge = FProps.TooLarge;
        }
        if (!FProps.DisplayName.isEmpty())
            FResource.DisplayName = FProps.DisplayName;
        FResource.IsCalendar = FResource.IsCalendar || FProps.IsCalendar;
        if (FProps.HasComponentSet) {
            FResource.HasComponentSet = true;
            FResource.Components = FProps.Components;
        }
        if (!FProps.PrincipalHref.isEmpty())
            FResource.PrincipalHref = FProps.PrincipalHref;
        if (!FProps.HomeSetHref.isEmpty())
            FResource.HomeSetHref = FProps.HomeSetHref;
        if (FProps.PrivilegesKnown) {
            FResource.PrivilegesKnown = true;
            FResource.Writable = FProps.Writable;
        }
    } else if (element.first == DavNamespace && element.second == QLatin1String("response")) {
        // A response is added only when it closes; one cut off at the end of the answer is lost.
        FResult.Resources.append(FResource);
        FResource = TDavResource();
    }
}

TMultistatus TMultistatusReader::Finish()
{
    // The reader's result is reset so it is handed over once. The reasons take precedence in
    // order: refusal, XML error (a cut-off document counts), then a root that was never a
    // multistatus.
    TMultistatus result = std::move(FResult);
    FResult = TMultistatus();
    if (!FRefusal.isEmpty()) {
        result.Valid = false;
        result.Error = FRefusal;
    } else if (FXml.hasError()) {
        result.Valid = false;
        result.Error = FXml.errorString();
    } else if (!result.Valid) {
        // Also the case of an empty answer: no data reaches the reader, so there is no XML error.
        result.Error = Taskwick::tr("the answer is not a WebDAV multistatus");
    }
    return result;
}

TMultistatus ParseMultistatus(const QByteArray& body)
{
    // A whole body read in one go; a refusal is reported in the result's Error.
    TMultistatusReader reader;
    reader.Feed(body);
    return reader.Finish();
}

// True at the first start element with this namespace and local name anywhere in the body; a DTD
// or an entity reference gives false, and so does malformed XML once the reader stops.
bool NamesPrecondition(const QByteArray& body, const QString& ns, const QString& name)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::StartElement && xml.namespaceUri() == ns && xml.name() == name)
            return true;
    }
    return false;
}

QUrl ServerUrl(const QString& address)
{
    return QUrl::fromUserInput(address.trimmed());
}

bool SendsInTheClear(const QString& address)
{
    const QUrl url = ServerUrl(address);
    if (!url.isValid() || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return false;
    const QHostAddress ip(host);
    return ip.isNull() || !ip.isLoopback();
}

TCalDavClient::TCalDavClient() = default;

QNetworkAccessManager& TCalDavClient::Manager()
{
    if (FManager)
        return *FManager;
    FManager = std::make_unique<QNetworkAccessManager>();
    // Send reads the status and headers of a finished reply and then frees it itself with
    // deleteLater.
    FManager->setAutoDeleteReplies(false);
    // The credentials answer a challenge of the server the user named, once per request: a
    // second challenge means they were refused, and the request ends with the server's 401.
    QObject::connect(FManager.get(), &QNetworkAccessManager::authenticationRequired, FManager.get(),
                     [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                         // Leaving the authenticator untouched makes the request end with the
                         // server's 401: no user set, a URL outside the origin, or a second
                         // challenge on the same reply.
                         if (FUser.isEmpty() || !Allowed(reply->url()) ||
                             reply->property(kAnsweredProperty).toBool())
                             return;
                         reply->setProperty(kAnsweredProperty, true);
                         authenticator->setUser(FUser);
                         authenticator->setPassword(FPassword);
                     });
    return *FManager;
}

void TCalDavClient::Prepare(const QString& address, const QString& user, const QString& password)
{
    FOrigin = ServerUrl(address);
    FUser = user;
    FPassword = password;
    // Credentials of an earlier run (perhaps a refused password) are not offered again unasked.
    if (!FManager)
        return;
    // The cache of connections and credentials is cleared only while no reply is under way.
    const QList<QNetworkReply*> replies = FManager->findChildren<QNetworkReply*>();
    const bool idle =
        std::none_of(replies.begin(), replies.end(), [](const QNetworkReply* r) { return !r->isFinished(); });
    if (idle)
        FManager->clearAccessCache();
}

bool TCalDavClient::Allowed(const QUrl& url) const
{
    // Without a host in the origin, nothing is allowed, so no request is sent.
    if (!FOrigin.isValid() || FOrigin.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == FOrigin.scheme().toLower() &&
           url.host().compare(FOrigin.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort) == FOrigin.port(defaultPort);
}

void TCalDavClient::SetTrustedCertificates(const QStringList& sha256)
{
    // Replaces the list; requests already sent keep the copy they took.
    FTrusted = sha256;
}

namespace {

// An answer read as it arrives: a multistatus through the reader, anything else kept up to a
// size; past MaxDavAnswerBytes the reply is stopped.
struct TReading
{
    // Shared by the readyRead slot and the coroutine; Total counts every byte read, whatever the
    // status.
    TMultistatusReader Reader;
    QByteArray Body;
    qint64 Total = 0;
    QString Refusal;

    void Take(QNetworkReply* reply)
    {
        if (!Refusal.isEmpty())
            return;
        // Read on each call: the status is known once headers arrived, before any body bytes.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        while (reply->bytesAvailable() > 0) {
            // Reads at most kReadBufferBytes at a time, so a piece never exceeds what the network
            // layer was asked to hold.
            const QByteArray piece = reply->read(kReadBufferBytes);
            if (piece.isEmpty())
                break;
            Total += piece.size();
            if (Total > MaxDavAnswerBytes)
                Refusal = Taskwick::tr("the server's answer is larger than %1 MB")
                              .arg(Megabytes(MaxDavAnswerBytes));
            else if (status == 207 && !Reader.Feed(piece))
                Refusal = Taskwick::tr("the server's answer was not read: %1").arg(Reader.Refusal());
            else if (status != 207 && Body.size() < kMaxBodyBytes)
                Body.append(piece.left(kMaxBodyBytes - Body.size()));
            if (!Refusal.isEmpty()) {
                // Aborting ends the reply, and later calls return at once because Refusal is set.
                reply->abort();
                return;
            }
        }
    }
};

} // namespace

TAsync<TDavReply> TCalDavClient::Send(QByteArray method, QUrl url, QByteArray body, THeaders headers)
{
    TDavReply result;
    QUrl from = url; // the address that sent here
    // Six requests at most: the first and five redirects.
    for (int hop = 0; hop <= 5; ++hop) {
        // User info in a URL or a Location is stripped, so it is never sent.
        url.setUserInfo(QString());
        if (!Allowed(url)) {
            // Another server than the one the user named: nothing goes there.
            result = TDavReply();
            // Url is the address that redirected here, so the failure text can name both.
            result.Url = from;
            result.Elsewhere = url;
            co_return result;
        }
        QNetworkRequest request(url);
        // Manual redirects make every hop pass the Allowed check above.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(60000);
        bool typed = false;
        for (const auto& h : headers) {
            request.setRawHeader(h.first, h.second);
            typed = typed || h.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        }
        if (!body.isEmpty() && !typed)
            request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
        QNetworkReply* reply = Manager().sendCustomRequest(request, method, body);
        // Copied by value: the slot uses the list as it was when this request was sent.
        const QStringList trusted = FTrusted;
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply, trusted](const QList<QSslError>&) {
            const QString fingerprint = Fingerprint(reply->sslConfiguration().peerCertificate());
            if (trusted.contains(fingerprint, Qt::CaseInsensitive))
                reply->ignoreSslErrors();
            else
                reply->setProperty(kUntrustedProperty, fingerprint);
        });
        // Shared because both the readyRead slot and this coroutine use it.
        auto reading = std::make_shared<TReading>();
        // The network layer holds little of the answer before it is read. (Set once the reply
        // runs: set before, the limit does not reach the layer that reads the socket.)
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                         [reply] { reply->setReadBufferSize(kReadBufferBytes); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reading] { reading->Take(reply); });
        co_await TReplyFinished{reply};
        // Drains bytes that came after the last readyRead.
        reading->Take(reply);
        // The reply stays usable below; it is freed only once control goes back to the event loop.
        reply->deleteLater();
        result = TDavReply();
        result.Url = url;
        result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.ETag = reply->rawHeader("ETag");
        // A refused answer counts as no answer, whatever its status.
        if (!reading->Refusal.isEmpty()) {
            result.Status = 0;
            result.NetworkError = reading->Refusal;
            co_return result;
        }
        if (result.Status == 0) {
            result.UntrustedCertificate = reply->property(kUntrustedProperty).toString();
            result.NetworkError = reply->errorString();
            co_return result;
        }
        if (result.Status == 207)
            result.Multistatus = reading->Reader.Finish();
        else
            result.Body = std::move(reading->Body);
        if (!IsRedirect(result.Status) || !reply->hasRawHeader("Location"))
            co_return result;
        from = url;
        // A relative Location is resolved against the current URL; the same method and body are
        // sent again, even after a 303.
        url = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    }
    // Reached only when the sixth request also redirected: its redirect answer is returned as it
    // is.
    co_return result;
}

void TCalDavClient::Abort()
{
    if (!FManager)
        return;
    // Finished replies waiting for deleteLater are left alone.
    const QList<QNetworkReply*> replies = FManager->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        if (!reply->isFinished())
            reply->abort();
}

namespace {

// Writes a document whose root is in DAV: or CalDAV's namespace with both prefixes declared.
QByteArray Document(const QString& rootNs, const char* root,
                    const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    // Declared before the root starts, so both prefixes sit on the root element.
    xml.writeNamespace(DavNamespace, QStringLiteral("D"));
    xml.writeNamespace(CalDavNamespace, QStringLiteral("C"));
    xml.writeStartElement(rootNs, QLatin1String(root));
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace

QByteArray PropfindBody(const QVector<QPair<QString, QString>>& properties)
{
    // One empty element per (namespace, name) inside DAV:prop.
    return Document(DavNamespace, "propfind", [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(DavNamespace, QStringLiteral("prop"));
        for (const auto& p : properties)
            xml.writeEmptyElement(p.first, p.second);
        xml.writeEndElement();
    });
}

QByteArray SyncCollectionBody(const QString& token)
{
    // An empty token writes an empty sync-token element; only getetag is asked for each changed
    // item.
    return Document(DavNamespace, "sync-collection", [&](QXmlStreamWriter& xml) {
        xml.writeTextElement(DavNamespace, QStringLiteral("sync-token"), token);
        xml.writeTextElement(DavNamespace, QStringLiteral("sync-level"), QStringLiteral("1"));
        xml.writeStartElement(DavNamespace, QStringLiteral("prop"));
        xml.writeEmptyElement(DavNamespace, QStringLiteral("getetag"));
        xml.writeEndElement();
    });
}

QByteArray MultigetBody(const QStringList& hrefs)
{
    // The properties come first, then one href per item asked for.
    return Document(CalDavNamespace, "calendar-multiget", [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(DavNamespace, QStringLiteral("prop"));
        xml.writeEmptyElement(DavNamespace, QStringLiteral("getetag"));
        xml.writeEmptyElement(CalDavNamespace, QStringLiteral("calendar-data"));
        xml.writeEndElement();
        for (const QString& href : hrefs)
            xml.writeTextElement(DavNamespace, QStringLiteral("href"), href);
    });
}

QByteArray MakeCalendarBody(const QString& displayName)
{
    return Document(CalDavNamespace, "mkcalendar", [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(DavNamespace, QStringLiteral("set"));
        xml.writeStartElement(DavNamespace, QStringLiteral("prop"));
        xml.writeTextElement(DavNamespace, QStringLiteral("displayname"), displayName);
        xml.writeStartElement(CalDavNamespace, QStringLiteral("supported-calendar-component-set"));
        // The attribute goes on this comp element because it is written right after it starts, so
        // the new calendar holds only VTODO.
        xml.writeEmptyElement(CalDavNamespace, QStringLiteral("comp"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QString DescribeFailure(const TDavReply& reply)
{
    // The reasons are tried in order: a redirect off the origin, an untrusted certificate, no HTTP
    // answer, then the status; an https-to-http redirect gets its own text.
    if (!reply.Elsewhere.isEmpty()) {
        const QString where = reply.Elsewhere.toDisplayString();
        if (reply.Elsewhere.scheme() == QLatin1String("http") && reply.Url.scheme() == QLatin1String("https"))
            return Taskwick::tr("the server sends to %1, which is not encrypted: not followed").arg(where);
        return Taskwick::tr("the server sends to %1; enter that address if you trust it").arg(where);
    }
    if (!reply.UntrustedCertificate.isEmpty())
        return Taskwick::tr("the server's certificate is not trusted (SHA-256 %1)")
            .arg(reply.UntrustedCertificate);
    if (reply.Status == 0)
        return reply.NetworkError.isEmpty() ? Taskwick::tr("no answer from the server") : reply.NetworkError;
    switch (reply.Status) {
    case 401:
        return Taskwick::tr("the server refused the user name or password (401)");
    case 403:
        return Taskwick::tr("the server does not allow this: the calendar may be read-only (403)");
    case 404:
        return Taskwick::tr("%1 is not on the server (404)").arg(reply.Url.toDisplayString());
    default:
        return Taskwick::tr("the server answered %1").arg(reply.Status);
    }
}

namespace {

struct TStartLines
{
    // The text the parser reads and the offset of its next line.
    QByteArray Text;
    qsizetype At = 0;
};

// libical's line source: copies up to and including the next '\n', at most size - 1 bytes, and
// NUL-terminates; a longer line comes over several calls. Null ends the input once the text is
// used up or the buffer cannot hold a byte.
char* NextStartLine(char* line, size_t size, void* data)
{
    auto* source = static_cast<TStartLines*>(data);
    if (source->At >= source->Text.size() || size < 2)
        return nullptr;
    const qsizetype end = source->Text.indexOf('\n', source->At);
    qsizetype n = (end < 0 ? source->Text.size() : end + 1) - source->At;
    n = qMin(n, qsizetype(size) - 1);
    std::memcpy(line, source->Text.constData() + source->At, size_t(n));
    line[n] = '\0';
    source->At += n;
    return line;
}

} // namespace

QString SummaryOfStart(const QByteArray& start)
{
    // Whole lines only: the last one may be cut.
    TStartLines source{start.left(start.lastIndexOf('\n') + 1), 0};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &source);
    QString summary;
    // The first VTODO with a SUMMARY wins: the component itself or its first VTODO child.
    auto take = [&summary](icalcomponent* component) {
        if (!component || !summary.isEmpty())
            return;
        icalcomponent* todo = icalcomponent_isa(component) == ICAL_VTODO_COMPONENT
                                  ? component
                                  : icalcomponent_get_first_component(component, ICAL_VTODO_COMPONENT);
        if (todo && icalcomponent_get_first_property(todo, ICAL_SUMMARY_PROPERTY))
            summary = QString::fromUtf8(icalcomponent_get_summary(todo));
    };
    char* line = nullptr;
    // The final null line is handed to the parser too before the loop ends.
    do {
        line = icalparser_get_line(parser, NextStartLine);
        if (icalcomponent* done = icalparser_add_line(parser, line)) {
            take(done);
            // The summary is copied into a QString before the component is freed.
            icalcomponent_free(done);
        }
        if (line)
            icalmemory_free_buffer(line);
    } while (line);
    // What an unfinished text holds. The parser keeps it and frees it with itself (whatever
    // its documentation says, libical 3.0 frees it there).
    take(icalparser_clean(parser));
    icalparser_free(parser);
    return summary.trimmed();
}
