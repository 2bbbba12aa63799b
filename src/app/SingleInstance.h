// One running program per data folder: a second start hands over to the first one.
//
// The first start holds a lock file in the data folder and listens on a local socket in a
// folder of its own that only its user may enter; it writes where it listens into the data
// folder. A later start reads that address, whatever its own environment, and talks to the
// socket only when the socket, its folder and the process behind it all belong to its user.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// The requests of the local socket. The bare line "show" (the first protocol) raises the main
// window. A versioned request starts with the line "taskwick 1" and ends with the line "end";
// the fields between are one line each, their values percent-encoded UTF-8:
//     taskwick 1 / add / text <value> / [category <value>] / end
//     taskwick 1 / show / end
//     taskwick 1 / sync / end
//     taskwick 1 / new / end        (the task editor for a new task)
//     taskwick 1 / import / path <value> / [answer yes] / end
//                                   (an iCalendar file; "answer yes": without asking the person)
//     taskwick 1 / export / path <value> / [category <value>] / end
// It is answered with one line: "ok <message>" or "error <message>", the message
// percent-encoded; a sync and an import first with lines "progress <done> <total>" as they go. A request is
// at most MaxRequestLength bytes.
struct TLocalRequest
{
    enum class TKind
    {
        Incomplete, // more bytes may make it a request
        Ignored,    // not of this protocol: the connection is dropped without an answer
        Refused,    // of this protocol but unusable: answered with Error
        Show,
        Add,
        Sync,
        New,
        Import,
        Export,
    };
    TKind Kind = TKind::Incomplete;
    QString Text; // an add's text; the file of an import or export (an absolute path)
    QString Category;
    bool AnswerYes = false; // an import without the question
    QString Error;

    static constexpr int Version = 1;
    static constexpr qint64 MaxRequestLength = 16 * 1024;

    // What `received`, the bytes of one connection so far, asks for.
    static TLocalRequest Parse(const QByteArray& received);
    static QByteArray AddRequest(const QString& text, const QString& category);
    static QByteArray SyncRequest();
    static QByteArray NewRequest();
    static QByteArray ImportRequest(const QString& path, bool answerYes);
    static QByteArray ExportRequest(const QString& path, const QString& category);
    static QByteArray Answer(bool ok, const QString& message);
};

// The answer of the running program to a request.
struct TLocalAnswer
{
    bool Ok = false;
    QString Message;
};

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    enum class TResult
    {
        First,      // this process is the one for the folder
        HandedOver, // the running one was asked to show its main window: end this one
        NoAnswer,   // a running one holds the folder but does not answer: end this one
    };
    // Takes the folder, or asks the running program for it. `request` is what a later start
    // sends (by default the bare show request); `listen` false: the first does not listen (it
    // ends before it could answer anyone).
    TResult Acquire(const QByteArray& request = QByteArray(), bool listen = true);
    // The running program's answer to a request handed over.
    TLocalAnswer Answer() const { return FAnswer; }

    // What the first does with a quick add another start hands over.
    using TAddHandler = std::function<TLocalAnswer(const QString& text, const QString& category)>;
    void SetAddHandler(TAddHandler handler) { FAddHandler = std::move(handler); }
    // What the first does with a sync another start asks for: it runs one, reports its steps
    // through `progress` and its end through `done`.
    using TProgress = std::function<void(int done, int total)>;
    using TSyncHandler =
        std::function<void(TProgress progress, std::function<void(const TLocalAnswer&)> done)>;
    void SetSyncHandler(TSyncHandler handler) { FSyncHandler = std::move(handler); }
    // What the first does with a file to import or to export that another start hands over. An
    // import may ask the person first: it ends through `done`, once it is over.
    using TImportHandler = std::function<void(const QString& path, bool answerYes,
                                              std::function<void(const TLocalAnswer&)> done)>;
    void SetImportHandler(TImportHandler handler) { FImportHandler = std::move(handler); }
    using TExportHandler = std::function<TLocalAnswer(const QString& path, const QString& category)>;
    void SetExportHandler(TExportHandler handler) { FExportHandler = std::move(handler); }
    // Where a later start hands the running program's progress lines.
    void SetProgressHandler(TProgress handler) { FProgress = std::move(handler); }

    // The file in the data folder that names the socket of the program running from it,
    // with that program's process id.
    static QString AddressFileName();

    // The socket this process listens on; empty when it does not listen.
    QString SocketPath() const;

signals:
    // Another start of the program asked this one to show itself.
    void ShowRequested();
    // Another start asked this one for its task editor, to add a task.
    void NewTaskRequested();

private:
    bool AskRunningInstance(const QString& socketPath, const QByteArray& request);
    void Listen();
    void StopListening();
    void AcceptConnections();
    void ReadRequest(QLocalSocket* socket);
    void Finish(QLocalSocket* socket, const QByteArray& answer);

    QString FAddressPath;
    QLockFile FLock;
    QLocalServer* FServer = nullptr;
    QString FSocketFolder;
    QHash<QLocalSocket*, QByteArray> FReceived;
    TAddHandler FAddHandler;
    TSyncHandler FSyncHandler;
    TImportHandler FImportHandler;
    TExportHandler FExportHandler;
    TProgress FProgress;
    TLocalAnswer FAnswer;
};
