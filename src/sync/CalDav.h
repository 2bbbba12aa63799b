// The CalDAV side of a sync: HTTP requests with their redirects followed by hand, the password
// given only to the server the user named and only when it asks, and the WebDAV answers
// (multistatus) read by namespace as they arrive, within stated sizes.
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
#include <QXmlStreamReader>

#include <memory>

inline const QString DavNamespace = QStringLiteral("DAV:");
inline const QString CalDavNamespace = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// The most of one answer of the server that is read; a larger answer stops the sync.
inline constexpr qint64 MaxDavAnswerBytes = 64 * 1024 * 1024;
// The most of one item's iCalendar text that is read; a larger item is skipped.
inline constexpr qint64 MaxCalendarDataBytes = 10 * 1024 * 1024;
// The most responses one answer may list.
inline constexpr int MaxDavResponses = 100000;

// One resource of a multistatus answer, with the properties its successful propstats carry.
struct TDavResource
{
    QString Href;    // as the server wrote it
    int Status = 0;  // the response's own status (a deletion in a sync report is 404); 0 for none
    QByteArray ETag; // quotes included, as the server wrote it
    QByteArray CalendarData;
    // The calendar data was larger than MaxCalendarDataBytes: CalendarData holds only its start.
    bool TooLarge = false;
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

// Reads a multistatus answer piece by piece as it arrives. A document type declaration is
// refused (so no entity is ever declared, let alone expanded); the item data of one response
// is kept up to MaxCalendarDataBytes, and a longer one is marked TooLarge with only its start.
class TMultistatusReader
{
public:
    TMultistatusReader();
    // Reads the next piece; false once the answer is refused (Refusal says why).
    bool Feed(const QByteArray& piece);
    // The answer read so far, once the last piece came.
    TMultistatus Finish();
    // Why the answer was refused while it was read; empty while it reads.
    const QString& Refusal() const { return FRefusal; }

private:
    void ReadTokens();
    void Start();
    void End();
    void Refuse(const QString& why);

    enum class TText
    {
        None,
        Href,
        Status,
        ETag,
        DisplayName,
        CalendarData,
        SyncToken
    };
    QXmlStreamReader FXml;
    TMultistatus FResult;
    QVector<QPair<QString, QString>> FOpen; // (namespace, name) of the open elements
    TDavResource FResource;
    TDavResource FProps; // of the propstat being read
    int FPropStatus = 0;
    TText FText = TText::None;
    qsizetype FTextDepth = 0;
    QString FValue;   // the text of the element being read
    QByteArray FData; // calendar data of the element being read, as UTF-8
    bool FDataTooLarge = false;
    qint64 FSinceToken = 0;  // bytes given to the reader since it last gave a token
    qint64 FSinceMarkup = 0; // bytes since the last '<'
    bool FSkipping = false;  // dropping the rest of an over-long text, up to the next '<'
    QString FRefusal;
};

TMultistatus ParseMultistatus(const QByteArray& body);

struct TDavReply
{
    int Status = 0;           // the HTTP status; 0 when no answer came, or one that was not read
    QByteArray Body;          // of an answer other than a multistatus, its start
    TMultistatus Multistatus; // of a multistatus answer (status 207), read as it arrived
    QByteArray ETag;
    QUrl Url; // the address that answered, after redirects
    // Why no answer came (server not found, refused, cut off, certificate not trusted), or why
    // the answer was not read (too large, a document type declared).
    QString NetworkError;
    // The SHA-256 of the server's certificate (hex, colon-separated), when it was not trusted.
    QString UntrustedCertificate;
    // Where the server sent the request when that is not the server the user named (another
    // scheme, host or port): the request went no further.
    QUrl Elsewhere;

    bool Ok() const { return Status >= 200 && Status < 300; }
};

// Whether an error answer names a precondition (such as DAV:valid-sync-token).
bool NamesPrecondition(const QByteArray& body, const QString& ns, const QString& name);

// The path of an href with its percent-encoding undone, for comparing hrefs that servers write
// in different forms.
QString HrefKey(const QString& href);

// The address a person typed, as a URL (http:// when no scheme is given).
QUrl ServerUrl(const QString& address);
// Whether requests to this address would cross other networks unencrypted: http:// to a host
// other than this computer.
bool SendsInTheClear(const QString& address);

using THeaders = QList<QPair<QByteArray, QByteArray>>;

class TCalDavClient
{
public:
    TCalDavClient();
    // Before a run: the address the user named (only its scheme, host and port are used) and
    // the credentials, given only to that server and only when it asks for them. Forgets what
    // an earlier run told the server.
    void Prepare(const QString& address, const QString& user, const QString& password);
    // Certificates the user chose to trust although no authority vouches for them (SHA-256 as
    // UntrustedCertificate writes it).
    void SetTrustedCertificates(const QStringList& sha256);

    // Sends a request and follows redirects on the same server (at most five) with the same
    // method and body.
    TAsync<TDavReply> Send(QByteArray method, QUrl url, QByteArray body = QByteArray(),
                           THeaders headers = THeaders());
    // Aborts every request under way: each answers with a network error.
    void Abort();

private:
    bool Allowed(const QUrl& url) const;
    // The network access of the first request: a program whose sync is off never makes it.
    QNetworkAccessManager& Manager();

    std::unique_ptr<QNetworkAccessManager> FManager;
    QUrl FOrigin;
    QString FUser;
    QString FPassword;
    QStringList FTrusted;
};

// Request bodies.
QByteArray PropfindBody(const QVector<QPair<QString, QString>>& properties); // (namespace, name)
QByteArray SyncCollectionBody(const QString& token);
QByteArray MultigetBody(const QStringList& hrefs);
QByteArray MakeCalendarBody(const QString& displayName);

// A text for the user about a failed request: the network's reason, or the HTTP status.
QString DescribeFailure(const TDavReply& reply);

// The SUMMARY of the start of an item's iCalendar text (which may be cut anywhere); empty when
// it names none.
QString SummaryOfStart(const QByteArray& start);
