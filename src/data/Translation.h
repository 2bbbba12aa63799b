// The texts a person reads, in their language. Code in a class with tr() uses that; all other
// code uses Taskwick::tr, which translates in the program's own context ("Taskwick"). Written
// as a qualified tr() call so that lupdate finds every text and files it under that context;
// texts chosen at run time are marked where they are written with
// QT_TRANSLATE_NOOP("Taskwick", ...).
#pragma once

#include <QCoreApplication>
#include <QString>

class Taskwick
{
    Q_DECLARE_TR_FUNCTIONS(Taskwick)

public:
    Taskwick() = delete;
};
