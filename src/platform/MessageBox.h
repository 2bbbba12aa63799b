// The program's message box.
#pragma once

#include <QString>

// Message box kinds and the results they return.
enum : int
{
    MsgOk = 1,
    MsgYesNo = 2,
    MsgYesNoCancel = 3
};
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7
};

// A modal box with the text, the application title and the information icon; returns the
// button that closed it (IDOK, IDCANCEL, IDYES, IDNO), or 0 for an unknown kind.
int ShowMsg(const QString& text, int kind);
