// The CalDAV side of a sync: HTTP requests with their redirects followed by hand, and the
// WebDAV answers (multistatus) read by namespace.
#pragma once

#include "sync/Async.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

inline const QString DavNamespace = QStringLiteral("DAV:");
inline const QString CalDavNamespace = QStringLiteral("urn:ietf:params:xml:ns:caldav");

struct TDavReply
{
    int Status = 0; // the HTTP status; 0 when no answer came
    QByteArray Body;
    QByteArray ETag;
    QUrl Url; // the address that answered, after redirects
    // Why no answer came (server not found, refused, cut off, certificate not trusted).
    QString NetworkError;
    // The SHA-256 of the server's certificate (hex, colon-separated), when it was not trusted.
    QString UntrustedCertificate;

    bool Ok() const { return Status >= 200 && Status < 300; }
};

// One resource of a multistatus answer, with the properties its successful propstats carry.
struct TDavResource
{
    QString Href;    // as the server wrote it
    int Status = 0;  // the response's own status (a deletion in a sync report is 404); 0 for none
    QByteArray ETag; // quotes included, as the server wrote it
    QByteArray CalendarData;
    QString DisplayName;
    bool IsCalendar = false;
    bool HasComponentSet = false;
    QStringList Components; // VTODO, VEVENT, ...
    QString PrincipalHref;  // current-user-principal
    QString HomeSetHref;    // calendar-home-set
    bool PrivilegesKnown = false;
    bool Writable = false; // write or write-content among the current user's privileges
};

struct TMultistatus
{
    bool Valid = false; // a multistatus document was read
    QVector<TDavResource> Resources;
    QString SyncToken;
    QString Error; // why it did not read
};

TMultistatus ParseMultistatus(const QByteArray& body);

// Whether an error answer names a precondition (such as DAV:valid-sync-token).
bool NamesPrecondition(const QByteArray& body, const QString& ns, const QString& name);

// The path of an href with its percent-encoding undone, for comparing hrefs that servers write
// in different forms.
QString HrefKey(const QString& href);

using THeaders = QList<QPair<QByteArray, QByteArray>>;

class TCalDavClient
{
public:
    TCalDavClient();
    void SetCredentials(const QString& user, const QString& password);
    // Certificates the user chose to trust although no authority vouches for them (SHA-256 as
    // UntrustedCertificate writes it).
    void SetTrustedCertificates(const QStringList& sha256);

    // Sends a request and follows redirects (at most five) with the same method and body.
    TAsync<TDavReply> Send(QByteArray method, QUrl url, QByteArray body = QByteArray(),
                           THeaders headers = THeaders());
    // Aborts every request under way: each answers with a network error.
    void Abort();

private:
    QNetworkAccessManager FManager;
    QByteArray FAuthorization;
    QStringList FTrusted;
};

// Request bodies.
QByteArray PropfindBody(const QVector<QPair<QString, QString>>& properties); // (namespace, name)
QByteArray SyncCollectionBody(const QString& token);
QByteArray MultigetBody(const QStringList& hrefs);
QByteArray MakeCalendarBody(const QString& displayName);

// A text for the user about a failed request: the network's reason, or the HTTP status.
QString DescribeFailure(const TDavReply& reply);
