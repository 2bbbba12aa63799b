// Where the program finds its own files and keeps the user's data.
//
// A copy of the program in a folder keeps everything beside the executable. A build for a
// system-wide install (the Debian package) keeps its read-only files in folders of the install
// tree and the user's data in the user's data folder. Both are chosen when the program is
// built; every caller asks these functions, never the executable's folder directly.
#pragma once

#include <QString>

// Where the data files live.
enum class TDataPlace
{
    BesideExecutable, // a copy in a folder the user can write
    UserDataFolder,   // $XDG_DATA_HOME/taskwick, by default ~/.local/share/taskwick
};

// The place this build keeps the data files in.
TDataPlace BuiltDataPlace();

// The data folder of `place`, ending in a separator. `xdgDataHome` counts only when it is an
// absolute path (the base directory rules ignore anything else); `home` stands in then.
QString DataFolderFor(TDataPlace place, const QString& executableFolder, const QString& xdgDataHome,
                      const QString& home);

// The data folder of this run, ending in a separator: the one place the three data files, the
// files of the store beside them and the lock of the running program live.
QString DataFolder();

// Makes `folder` and the missing folders above it, each readable by its owner alone, as the
// base directory rules ask for a folder that they name. A folder that exists is left as it is.
// False when it cannot be made; the store then names the file it cannot create.
bool MakeDataFolder(const QString& folder);

// The folder of the executable, ending in a separator.
QString ExecutableFolder();

// `relative` (a path from the executable's folder, empty for that folder itself) as a folder
// ending in a separator.
QString FolderBesideExecutable(const QString& executableFolder, const QString& relative);

// The folder of the program's read-only files ("Res.dll", "alarm.wav"), the folder of the
// modules it loads (the sound back end) and the folder of the HTML manual; all end in a
// separator.
QString ResourceFolder();
QString ModuleFolder();
QString ManualFolder();
// The manual's folder for the executable in `executableFolder`.
QString ManualFolderBeside(const QString& executableFolder);
