// The program's start-up: the application object, the process-wide objects, the whole run.
#pragma once

#include "data/uXMLOperate.h"

#include <QApplication>
#include <QString>

#include <memory>

class TFrmMainForm;

// The application object: catches an error that escapes an event handler, shows it and
// lets the program go on.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Checks that the resource library lies in the folder of the program's files (ResourceFolder),
// beside the executable unless the build put it elsewhere; false after telling the user.
bool CheckResourceLibrary();

// Creates the process-wide objects in order: the reminder list, the desktop note list, the
// reminder objects and notes that the use cases keep in step, and the store over `folder`
// (its dates and times in `formats`, its task file from `preload` when that still holds),
// which drops the list entry of a note it closes. Raises an error of the store, leaving the
// store unset.
void CreateProcessObjects(const QString& folder, const TFormatSettings& formats,
                          std::unique_ptr<TTaskFilePreload> preload = nullptr);
// Ends what CreateProcessObjects made: the use cases lose the reminder objects and notes,
// every reminder object is stopped and every note closed, then the store and both lists are
// released. Nothing is written.
void DestroyProcessObjects();

// Fills SoftInfo, sets the application title, removes the temporary files of interrupted
// saves and creates the process-wide objects over the data folder. Raises an error of the store.
void InitApplication(std::unique_ptr<TTaskFilePreload> preload = nullptr);
// The sync engine and its scheduler (SyncEngine, SyncScheduler), made once the store is open;
// BeginSync reads the password from the keyring and starts syncing when sync is on.
void CreateSyncObjects(const QString& folder);
void BeginSync();

// The whole program: returns the process exit status.
int RunTaskwick(int argc, char** argv);
