/*
 * Keeps the saved searches in an XML file with a <lists> root, where each search is a <list>
 * holding a <name> and a <query>. It also maps a list's name to and from the value that list has
 * in the category selector. Reading puts a file that exists but cannot be used into Problem and
 * leaves Lists empty. Writing puts the lists out in the order given and saves them atomically.
 */
#include "data/SavedTaskLists.h"

#include "data/SaveFile.h"
#include "data/Translation.h"
#include "data/XmlBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <pugixml.hpp>

namespace {

const QLatin1String kFilterPrefix("saved:");

// A file larger than this is no file of saved searches.
constexpr qint64 kLargestFile = 1024 * 1024;

} // namespace

QString SavedTaskListFilter(const QString& name)
{
    return kFilterPrefix + name;
}

QString SavedTaskListName(const QString& filter)
{
    // The bare prefix "saved:" names nothing, so it gives a null text like any other value;
    // "saved:x" gives "x".
    if (!filter.startsWith(kFilterPrefix) || filter.size() == kFilterPrefix.size())
        return {};
    return filter.mid(kFilterPrefix.size());
}

TSavedTaskListsFile ReadSavedTaskLists(const QString& path)
{
    TSavedTaskListsFile read;
    QFile file(path);
    // A missing file is not a problem: the result is empty and Problem stays empty.
    if (!file.exists())
        return read;
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Problem = Taskwick::tr("Cannot read '%1': %2").arg(shown, file.errorString());
        return read;
    }
    // The size is checked before anything is read, so a file over kLargestFile is never loaded.
    if (file.size() > kLargestFile) {
        read.Problem = Taskwick::tr("'%1' is too large to be a file of saved lists.").arg(shown);
        return read;
    }
    const QByteArray data = file.readAll();
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = doc.child("lists");
    if (!result || !root) {
        read.Problem = Taskwick::tr("'%1' is not a file of saved lists: %2")
                           .arg(shown, result ? Taskwick::tr("it holds no <lists> element")
                                              : QString::fromUtf8(result.description()));
        return read;
    }
    QSet<QString> names;
    for (const pugi::xml_node list : root.children("list")) {
        TSavedTaskList saved{QString::fromUtf8(list.child("name").text().get()).trimmed(),
                             QString::fromUtf8(list.child("query").text().get()).trimmed()};
        // Names and queries are trimmed first. A name longer than SavedTaskListNameLength is
        // passed over, and names are compared case-folded, so after "Work" a later "work" is
        // dropped.
        if (saved.Name.isEmpty() || saved.Query.isEmpty() || saved.Name.size() > SavedTaskListNameLength ||
            names.contains(saved.Name.toCaseFolded()))
            continue;
        names.insert(saved.Name.toCaseFolded());
        read.Lists.push_back(std::move(saved));
    }
    return read;
}

QString WriteSavedTaskLists(const QString& path, const std::vector<TSavedTaskList>& lists)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("lists");
    // Nothing is checked here: empty, long or duplicate names are written as given and sorted out
    // when the file is read back.
    for (const TSavedTaskList& saved : lists) {
        pugi::xml_node list = root.append_child("list");
        list.append_child("name").text().set(saved.Name.toUtf8().constData());
        list.append_child("query").text().set(saved.Query.toUtf8().constData());
    }
    TXmlByteWriter writer;
    doc.save(writer, "  ");
    return SaveFileAtomically(path, writer.Data);
}
