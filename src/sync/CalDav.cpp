#include "sync/CalDav.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Taskwick", text);
}

const char* const kUntrustedProperty = "taskwickUntrusted";

int StatusOfLine(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

QString Fingerprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

QString HrefKey(const QString& href)
{
    const QUrl url(href);
    QString path = url.isValid() ? url.path(QUrl::FullyDecoded) : href;
    if (path.isEmpty())
        path = QUrl::fromPercentEncoding(href.toUtf8());
    return path;
}

TMultistatus ParseMultistatus(const QByteArray& body)
{
    TMultistatus result;
    QXmlStreamReader xml(body);
    // The elements open above the current one: (namespace, name).
    QVector<QPair<QString, QString>> open;
    TDavResource resource;
    TDavResource props; // of the propstat being read
    int propStatus = 0;
    auto inside = [&open](const QString& ns, const char* name) {
        for (const auto& e : open)
            if (e.first == ns && e.second == QLatin1String(name))
                return true;
        return false;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString ns = xml.namespaceUri().toString();
            const QString name = xml.name().toString();
            if (open.isEmpty()) {
                if (ns != DavNamespace || name != QLatin1String("multistatus")) {
                    result.Error = Translate("the answer is not a WebDAV multistatus");
                    return result;
                }
                result.Valid = true;
            }
            const QPair<QString, QString> parent = open.isEmpty() ? QPair<QString, QString>() : open.last();
            open.append({ns, name});
            if (ns == DavNamespace && name == QLatin1String("response")) {
                resource = TDavResource();
            } else if (ns == DavNamespace && name == QLatin1String("propstat")) {
                props = TDavResource();
                propStatus = 0;
            } else if (ns == DavNamespace && name == QLatin1String("href")) {
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                open.removeLast();
                if (parent.second == QLatin1String("response"))
                    resource.Href = text;
                else if (inside(DavNamespace, "current-user-principal"))
                    props.PrincipalHref = text;
                else if (inside(CalDavNamespace, "calendar-home-set") && props.HomeSetHref.isEmpty())
                    props.HomeSetHref = text;
            } else if (ns == DavNamespace && name == QLatin1String("status")) {
                const int status = StatusOfLine(xml.readElementText(QXmlStreamReader::SkipChildElements));
                open.removeLast();
                if (parent.second == QLatin1String("propstat"))
                    propStatus = status;
                else if (parent.second == QLatin1String("response"))
                    resource.Status = status;
            } else if (ns == DavNamespace && name == QLatin1String("getetag")) {
                props.ETag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toUtf8();
                open.removeLast();
            } else if (ns == DavNamespace && name == QLatin1String("displayname")) {
                props.DisplayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                open.removeLast();
            } else if (ns == CalDavNamespace && name == QLatin1String("calendar-data")) {
                props.CalendarData = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
                open.removeLast();
            } else if (ns == DavNamespace && name == QLatin1String("sync-token") && open.size() == 2) {
                result.SyncToken = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                open.removeLast();
            } else if (ns == CalDavNamespace && name == QLatin1String("calendar") &&
                       inside(DavNamespace, "resourcetype")) {
                props.IsCalendar = true;
            } else if (ns == CalDavNamespace && name == QLatin1String("supported-calendar-component-set")) {
                props.HasComponentSet = true;
            } else if (ns == CalDavNamespace && name == QLatin1String("comp") &&
                       inside(CalDavNamespace, "supported-calendar-component-set")) {
                props.Components.append(xml.attributes().value(QLatin1String("name")).toString().toUpper());
            } else if (ns == DavNamespace && name == QLatin1String("current-user-privilege-set")) {
                props.PrivilegesKnown = true;
            } else if (ns == DavNamespace && inside(DavNamespace, "current-user-privilege-set") &&
                       (name == QLatin1String("write") || name == QLatin1String("write-content") ||
                        name == QLatin1String("all"))) {
                props.Writable = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QString ns = xml.namespaceUri().toString();
            const QString name = xml.name().toString();
            if (ns == DavNamespace && name == QLatin1String("propstat") && propStatus >= 200 &&
                propStatus < 300) {
                if (!props.ETag.isEmpty())
                    resource.ETag = props.ETag;
                if (!props.CalendarData.isEmpty())
                    resource.CalendarData = props.CalendarData;
                if (!props.DisplayName.isEmpty())
                    resource.DisplayName = props.DisplayName;
                resource.IsCalendar = resource.IsCalendar || props.IsCalendar;
                if (props.HasComponentSet) {
                    resource.HasComponentSet = true;
                    resource.Components = props.Components;
                }
                if (!props.PrincipalHref.isEmpty())
                    resource.PrincipalHref = props.PrincipalHref;
                if (!props.HomeSetHref.isEmpty())
                    resource.HomeSetHref = props.HomeSetHref;
                if (props.PrivilegesKnown) {
                    resource.PrivilegesKnown = true;
                    resource.Writable = props.Writable;
                }
            } else if (ns == DavNamespace && name == QLatin1String("response")) {
                result.Resources.append(resource);
            }
            if (!open.isEmpty())
                open.removeLast();
        }
    }
    if (xml.hasError()) {
        result.Valid = false;
        result.Error = xml.errorString();
    } else if (!result.Valid) {
        result.Error = Translate("the answer is not a WebDAV multistatus");
    }
    return result;
}

bool NamesPrecondition(const QByteArray& body, const QString& ns, const QString& name)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == ns &&
            xml.name() == name)
            return true;
    }
    return false;
}

TCalDavClient::TCalDavClient()
{
    FManager.setAutoDeleteReplies(false);
}

void TCalDavClient::SetCredentials(const QString& user, const QString& password)
{
    FAuthorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

void TCalDavClient::SetTrustedCertificates(const QStringList& sha256)
{
    FTrusted = sha256;
}

TAsync<TDavReply> TCalDavClient::Send(QByteArray method, QUrl url, QByteArray body, THeaders headers)
{
    TDavReply result;
    for (int hop = 0; hop <= 5; ++hop) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(60000);
        if (!FAuthorization.isEmpty())
            request.setRawHeader("Authorization", FAuthorization);
        bool typed = false;
        for (const auto& h : headers) {
            request.setRawHeader(h.first, h.second);
            typed = typed || h.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        }
        if (!body.isEmpty() && !typed)
            request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
        QNetworkReply* reply = FManager.sendCustomRequest(request, method, body);
        const QStringList trusted = FTrusted;
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply, trusted](const QList<QSslError>&) {
            const QString fingerprint = Fingerprint(reply->sslConfiguration().peerCertificate());
            if (trusted.contains(fingerprint, Qt::CaseInsensitive))
                reply->ignoreSslErrors();
            else
                reply->setProperty(kUntrustedProperty, fingerprint);
        });
        co_await TReplyFinished{reply};
        reply->deleteLater();
        result = TDavReply();
        result.Url = url;
        result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.Body = reply->readAll();
        result.ETag = reply->rawHeader("ETag");
        if (result.Status == 0) {
            result.UntrustedCertificate = reply->property(kUntrustedProperty).toString();
            result.NetworkError = reply->errorString();
            co_return result;
        }
        if (!IsRedirect(result.Status) || !reply->hasRawHeader("Location"))
            co_return result;
        url = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    }
    co_return result;
}

void TCalDavClient::Abort()
{
    const QList<QNetworkReply*> replies = FManager.findChildren<QNetworkReply*>();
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
    return Document(DavNamespace, "propfind", [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(DavNamespace, QStringLiteral("prop"));
        for (const auto& p : properties)
            xml.writeEmptyElement(p.first, p.second);
        xml.writeEndElement();
    });
}

QByteArray SyncCollectionBody(const QString& token)
{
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
        xml.writeEmptyElement(CalDavNamespace, QStringLiteral("comp"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QString DescribeFailure(const TDavReply& reply)
{
    if (!reply.UntrustedCertificate.isEmpty())
        return Translate("the server's certificate is not trusted (SHA-256 %1)")
            .arg(reply.UntrustedCertificate);
    if (reply.Status == 0)
        return reply.NetworkError.isEmpty() ? Translate("no answer from the server") : reply.NetworkError;
    switch (reply.Status) {
    case 401:
        return Translate("the server refused the user name or password (401)");
    case 403:
        return Translate("the server does not allow this: the calendar may be read-only (403)");
    case 404:
        return Translate("%1 is not on the server (404)").arg(reply.Url.toDisplayString());
    default:
        return Translate("the server answered %1").arg(reply.Status);
    }
}
