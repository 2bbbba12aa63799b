// The task file read and parsed on a thread of its own while the program sets up its windows.
#include "data/StoreDocument.h"
#include "data/StoreRecords.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <condition_variable>
#include <functional>
#include <mutex>

namespace {
// The file at `path` as the system describes it; false when there is none.
bool DescribeFile(const QString& path, struct stat& described)
{
    return ::stat(QFile::encodeName(path).constData(), &described) == 0;
}

// Whether two descriptions are of the same file with the same contents: files are replaced
// whole by a rename, which gives a new file, and a write in place changes the times.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}
} // namespace

struct TTaskFilePreload::TResult
{
    std::unique_ptr<TXMLOperation::TDocument> Doc;
    struct stat Read = {};
    std::unique_ptr<TXMLOperation::TLoadedViews> Views;
    std::mutex Lock;
    std::condition_variable Parsed;
    bool Held = false;    // the reading waits for Start
    bool Dropped = false; // a held reading that is no longer wanted: none is done
    std::condition_variable Started;
    bool ParseDone = false;
    bool LetGo = false;             // the views are read and the document was let go
    bool Done = false;              // the thread has nothing more to do
    std::function<void()> WhenDone; // called by the thread as it ends
};

TTaskFilePreload::TTaskFilePreload(const QString& folder, const TFormatSettings& formats, TBegin begin)
    : FPath(QDir(folder).filePath(TaskFileName)), FResult(std::make_unique<TResult>())
{
    struct stat described = {};
    FResult->Held = begin == TBegin::LargeFileOnStart && DescribeFile(FPath, described) &&
                    described.st_size >= LargeFileBytes;
    FThread = std::thread([path = FPath, formats, result = FResult.get()] {
        bool dropped = false;
        {
            std::unique_lock<std::mutex> lock(result->Lock);
            result->Started.wait(lock, [result] { return !result->Held; });
            dropped = result->Dropped;
        }
        if (!dropped)
            Read(path, formats, result);
        std::function<void()> whenDone;
        {
            const std::lock_guard<std::mutex> lock(result->Lock);
            result->Done = true;
            whenDone = std::move(result->WhenDone);
        }
        if (whenDone)
            whenDone();
    });
}

void TTaskFilePreload::Read(const QString& path, const TFormatSettings& formats, TResult* result)
{
    TXMLOperation::TDocument* parsed = nullptr;
    try {
        struct stat before = {};
        struct stat after = {};
        if (DescribeFile(path, before)) {
            auto doc = std::make_unique<TXMLOperation::TDocument>();
            doc->Path = path;
            doc->Quiet = true;
            doc->Load();
            // Not when it changed while being read.
            if (DescribeFile(path, after) && SameFile(before, after)) {
                parsed = doc.get();
                result->Doc = std::move(doc);
                result->Read = after;
            }
        }
    } catch (...) {
        // What went wrong is found and told again by the store's own reading.
    }
    {
        const std::lock_guard<std::mutex> lock(result->Lock);
        result->ParseDone = true;
    }
    result->Parsed.notify_all();
    if (!parsed)
        return;
    // The store holds the document from here on, and leaves it to this thread (which only
    // reads it) until Finish.
    qsizetype letGoSize = 0;
    try {
        auto views = std::make_unique<TXMLOperation::TLoadedViews>();
        views->Formats = formats;
        views->Entries.emplace();
        Store::ReadTaskListEntries(*parsed, formats, *views->Entries);
        views->WithReminder.emplace();
        Store::ReadTasksWith(*parsed, formats, TXMLOperation::WithReminder, *views->WithReminder);
        views->WithNote.emplace();
        Store::ReadTasksWith(*parsed, formats, TXMLOperation::WithNote, *views->WithNote);
        std::unique_ptr<TXMLOperation::TDocument> letGo;
        {
            const std::lock_guard<std::mutex> lock(result->Lock);
            result->Views = std::move(views);
            // Unless the store took it meanwhile, the document goes: it is parsed again when a
            // change or a whole task needs it, and until then memory holds what the window
            // shows. A file that names a task twice is renamed at once, so its document stays.
            if (result->Doc && result->Doc->DuplicateNames == 0) {
                letGo = std::move(result->Doc);
                result->LetGo = true;
            }
        }
        if (letGo)
            letGoSize = letGo->FileSize;
    } catch (...) {
        // The store reads them itself.
    }
#ifdef __GLIBC__
    // The memory of a large parse back to the system rather than kept for later. (Not that of a
    // small one: trimming holds every heap of the process while the window is being built.)
    constexpr qsizetype kTrimFrom = 1 << 20;
    if (letGoSize >= kTrimFrom)
        malloc_trim(0);
#endif
}

void TTaskFilePreload::Start()
{
    {
        const std::lock_guard<std::mutex> lock(FResult->Lock);
        if (!FResult->Held)
            return;
        FResult->Held = false;
    }
    FResult->Started.notify_one();
}

void TTaskFilePreload::Join()
{
    Start();
    if (FThread.joinable())
        FThread.join();
}

bool TTaskFilePreload::LetGoOfDocument(const QString& path)
{
    Join();
    return FResult->LetGo && FResult->Views && path == FPath && FileUnchanged();
}

bool TTaskFilePreload::FileUnchanged() const
{
    struct stat now = {};
    return DescribeFile(FPath, now) && SameFile(FResult->Read, now);
}

bool TTaskFilePreload::Done() const
{
    const std::lock_guard<std::mutex> lock(FResult->Lock);
    return FResult->Done;
}

void TTaskFilePreload::WhenDone(std::function<void()> handler)
{
    {
        const std::lock_guard<std::mutex> lock(FResult->Lock);
        if (!FResult->Done) {
            FResult->WhenDone = std::move(handler);
            return;
        }
    }
    handler();
}

TTaskFilePreload::~TTaskFilePreload()
{
    {
        // A reading still held is not wanted any more (the program ends before its window).
        const std::lock_guard<std::mutex> lock(FResult->Lock);
        if (FResult->Held) {
            FResult->Held = false;
            FResult->Dropped = true;
        }
    }
    FResult->Started.notify_one();
    if (FThread.joinable())
        FThread.join();
}

std::unique_ptr<TXMLOperation::TDocument> TTaskFilePreload::Take(const QString& path)
{
    std::unique_ptr<TXMLOperation::TDocument> other;
    Start();
    {
        // Under the lock: the thread lets the document go once it has read the views.
        std::unique_lock<std::mutex> lock(FResult->Lock);
        FResult->Parsed.wait(lock, [this] { return FResult->ParseDone; });
        struct stat now = {};
        if (FResult->Doc && path == FPath && DescribeFile(path, now) && SameFile(FResult->Read, now))
            return std::move(FResult->Doc);
        other = std::move(FResult->Doc);
    }
    Join(); // before the document it may still read goes
    return nullptr;
}

void TTaskFilePreload::Finish(std::unique_ptr<TXMLOperation::TLoadedViews>& views)
{
    Join();
    views = std::move(FResult->Views);
}
