// The texts a person reads, in their language. Code in a class with tr() uses that; all other
// code uses Tr, which translates in the program's own context.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString Tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Taskwick", text, disambiguation, n);
}
