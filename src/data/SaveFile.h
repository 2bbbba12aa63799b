// Writing a whole file so that it is either fully replaced or left as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes `data` to `path` through a temporary file that replaces the old one only once the
// data is completely on disk. Returns an empty text on success, else the reason, naming the path.
QString SaveFileAtomically(const QString& path, const QByteArray& data);

// Removes from `folder` the temporary files that interrupted saves of the files named `names`
// left behind, and returns their names. A save writes its temporary file beside its target,
// named after it with a dot and six letters ("task.qrn.AbCdEf"), and renames it over the
// target; a process ended between the two leaves it there. Only regular files of exactly that
// name are removed, nothing in sub-folders. Call it while no save into the folder can be under
// way, as when the folder's one instance starts.
QStringList RemoveInterruptedSaves(const QString& folder, const QStringList& names);
