// The program's start-up: the application object, the process-wide objects, the whole run.
#pragma once

#include <QApplication>
#include <QString>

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

// Fills SoftInfo, sets the application title and creates the process-wide objects in order:
// the reminder list, the desktop note list, the store. Raises an error of the store.
void InitApplication();

// The whole program: returns the process exit status.
int RunTaskwick(int argc, char** argv);
