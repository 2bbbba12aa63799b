/*
 * Builds record identifiers from a prefix and a millisecond timestamp, moving the time on by one
 * millisecond while the caller's predicate reports the text as taken. MakeIdentifier starts from
 * its given moment on every call, while TIdentifierSequence keeps its moment between calls so each
 * identifier continues after the last. Both read the local clock fields as UTC before adding time.
 */
#include "data/Identifier.h"

#include <QLocale>

namespace {

QString IdentifierAt(const QString& prefix, const QDateTime& moment)
{
    // The C locale keeps the digits ASCII whatever the user's locale is.
    return prefix + QLocale::c().toString(moment, QStringLiteral("yyyyMMddHHmmsszzz"));
}

// Local wall-clock text; arithmetic in UTC so a daylight-saving change cannot stall it.
QDateTime Moment(const QDateTime& when)
{
    // The date and time fields are kept but read as UTC, so the digits still show the local clock
    // while each added millisecond is exactly one step.
    return QDateTime(when.date(), when.time(), Qt::UTC);
}

} // namespace

QString MakeIdentifier(const QString& prefix, const QDateTime& when,
                       const std::function<bool(const QString&)>& taken)
{
    QDateTime moment = Moment(when);
    for (;;) {
        const QString id = IdentifierAt(prefix, moment);
        // An empty predicate counts as nothing being taken.
        if (!taken || !taken(id))
            return id;
        moment = moment.addMSecs(1);
    }
}

TIdentifierSequence::TIdentifierSequence(const QDateTime& when, std::function<bool(const QString&)> taken)
    : FMoment(Moment(when)), FTaken(std::move(taken))
{
}

QString TIdentifierSequence::Next(const QString& prefix)
{
    for (;;) {
        const QString id = IdentifierAt(prefix, FMoment);
        // The moment moves on before the check, so the next call starts one millisecond after the
        // identifier just returned.
        FMoment = FMoment.addMSecs(1);
        if (!FTaken || !FTaken(id))
            return id;
    }
}
