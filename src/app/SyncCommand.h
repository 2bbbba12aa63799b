// `taskwick --sync`: one sync now with the account set in the sync dialog, its steps and its
// result on the terminal. The running program for the data folder does it when one runs;
// otherwise this process does, under the folder's lock, with the password from the keyring.
#pragma once

#include "app/SingleInstance.h"

// The running program's answer to a sync another start asks for (the socket's handler).
void SyncHere(TSingleInstance::TProgress progress, std::function<void(const TLocalAnswer&)> done);

// Runs the command in a QCoreApplication; returns the exit status: 0 when the sync completed.
int RunSyncCommand();

// The sync password's keyring: the keyring module, loaded from the program's module folder at
// the password's first use.
void UseKeyringModule();
