// General helpers: splitting texts and the application title.
#pragma once

#include <QString>
#include <QStringList>

// Clears `list` and fills it with the non-empty pieces of `text` between separators.
void SplitString(QString text, const QString& separator, QStringList& list);

// The title that message boxes and the main window carry: product name, a blank, the version.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
