// Writing a whole file so that it is either fully replaced or left as it was, and reading a
// small XML file of the program's own state.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace pugi {
class xml_document;
} // namespace pugi

// Writes `data` to `path` through a temporary file that replaces the old one only once the
// data is completely on disk. Returns an empty text on success, else the reason, naming the path.
// With `beforeReplace`, the data is flushed to disk first, then `beforeReplace` runs, and the old
// file is replaced only when it returns an empty text; else the old file stays and its text is
// returned.
QString SaveFileAtomically(const QString& path, const QByteArray& data,
                           const std::function<QString()>& beforeReplace = {});

// Removes from `folder` the temporary files that interrupted saves of the files named `names`
// left behind, and returns their names. A save writes its temporary file beside its target,
// named after it with a dot and six letters ("task.qrn.AbCdEf"), and renames it over the
// target; a process ended between the two leaves it there. Only regular files of exactly that
// name are removed, nothing in sub-folders. Call it while no save into the folder can be under
// way, as when the folder's one instance starts.
QStringList RemoveInterruptedSaves(const QString& folder, const QStringList& names);

// What reading a file of the program's own state gave.
enum class TXmlFileRead
{
    Parsed,     // the document holds the file, whose root element is the one asked for
    Missing,    // there is no such file
    Unreadable, // the file could not be read
    Malformed,  // the file is no XML document, or its root element is another
};

// Reads the file at `path` (its first `maxBytes` bytes, when that is not negative) and parses it
// into `doc`. Unless Parsed, `reason` (when given) says why, naming no path; `doc` is then
// left as the parser left it and should not be read.
TXmlFileRead ReadXmlFile(const QString& path, const char* rootName, pugi::xml_document& doc,
                         QString* reason = nullptr, qint64 maxBytes = -1);
