// Identifiers of tasks and categories: a prefix and the creation time, "yyyyMMddhhmmsszzz".
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The identifier for a record made at `when`. While `taken` says the text is in use, the
// time moves on by one millisecond, so no two stored records share an identifier.
QString MakeIdentifier(const QString& prefix, const QDateTime& when,
                       const std::function<bool(const QString&)>& taken = {});

// Identifiers for many records made at once: each one after the one before, so that N of them
// cost N steps and not one step for every identifier already given.
class TIdentifierSequence
{
public:
    TIdentifierSequence(const QDateTime& when, std::function<bool(const QString&)> taken);
    QString Next(const QString& prefix);

private:
    QDateTime FMoment; // the first moment not given yet (UTC arithmetic on the local text)
    std::function<bool(const QString&)> FTaken;
};
