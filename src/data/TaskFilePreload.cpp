// The task file read and parsed on a thread of its own while the program sets up its windows.
#include "data/StoreDocument.h"
#include "data/StoreRecords.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <condition_variable>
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
    bool ParseDone = false;
};

TTaskFilePreload::TTaskFilePreload(const QString& folder, const TFormatSettings& formats)
    : FPath(QDir(folder).filePath(TaskFileName)), FResult(std::make_unique<TResult>())
{
    FThread = std::thread([path = FPath, formats, result = FResult.get()] {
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
        try {
            auto views = std::make_unique<TXMLOperation::TLoadedViews>();
            views->Formats = formats;
            views->Entries.emplace();
            Store::ReadTaskListEntries(*parsed, formats, *views->Entries);
            views->WithReminder.emplace();
            Store::ReadTasksWith(*parsed, formats, TXMLOperation::WithReminder, *views->WithReminder);
            views->WithNote.emplace();
            Store::ReadTasksWith(*parsed, formats, TXMLOperation::WithNote, *views->WithNote);
            result->Views = std::move(views);
        } catch (...) {
            // The store reads them itself.
        }
    });
}

TTaskFilePreload::~TTaskFilePreload()
{
    if (FThread.joinable())
        FThread.join();
}

std::unique_ptr<TXMLOperation::TDocument> TTaskFilePreload::Take(const QString& path)
{
    if (FThread.joinable()) {
        std::unique_lock<std::mutex> lock(FResult->Lock);
        FResult->Parsed.wait(lock, [this] { return FResult->ParseDone; });
    }
    struct stat now = {};
    if (!FResult->Doc || path != FPath || !DescribeFile(path, now) || !SameFile(FResult->Read, now)) {
        if (FThread.joinable())
            FThread.join(); // before the document it may still read goes
        FResult->Doc.reset();
        return nullptr;
    }
    return std::move(FResult->Doc);
}

void TTaskFilePreload::Finish(std::unique_ptr<TXMLOperation::TLoadedViews>& views)
{
    if (FThread.joinable())
        FThread.join();
    views = std::move(FResult->Views);
}
