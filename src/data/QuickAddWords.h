// The words by which quick add knows a day and a time, in each language the program speaks.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

struct TQuickAddWords
{
    // Every word in lower case; a phrase of several words is written with single blanks.
    QStringList Today, Tomorrow, DayAfterTomorrow;
    // Before these, "tomorrow" means a morning ("guten Morgen", "por la mañana").
    QStringList NotTomorrowAfter;
    // Before a day ("on", "am", "el") or a time ("at", "um", "a las"): part of the phrase.
    QStringList DayPrepositions, TimePrepositions;
    // "in 3 days": the words before the count and the units after it.
    QStringList In, DayUnits, WeekUnits;
    // A weekday's names, Monday first: each entry the forms a person types. Forms in
    // WeekdaysAfterPreposition are days only after a day preposition or a "next" word ("na
    // sexta", where "sexta" alone may be a sixth).
    QVector<QStringList> Weekdays, WeekdaysAfterPreposition;
    // "next friday": the first such day after today, today never; before or after the weekday.
    QStringList NextBefore, NextAfter;
    // A weekday of the coming week written as one word with its prefix ("下周五", "来週金曜日").
    QStringList NextWeekPrefixes;
    // A word or a title after which a weekday is part of a name ("The Sun", "Dr. Sun").
    QStringList NameGuards;
    QStringList Noon, Midnight;
    // The word after an hour: "9 Uhr", "9 uur".
    QStringList HourWords;
    // English 9am, 9 pm.
    bool Meridiem = false;
    // A bare hour after a time preposition is a time: "um 9", "a las 9".
    bool BareHourAfterPreposition = false;
    // One word that is a time: "9h30", "9時半", "下午3点"; named groups "hour", "minute", "half"
    // (the half hour), "pm" (after noon), "am".
    QRegularExpression CompactTime;
    // One word that is a count of days or weeks: "3日後", "3天后"; groups "count", "week".
    QRegularExpression CompactIn;
    // Characters that may close a day or time word and mean nothing more ("金曜日に").
    QString Particles;
};

// The words of `language` ("en", "de", "pt_BR": the program's language, data/Language.h); those
// of English for a language without its own.
const TQuickAddWords& QuickAddWords(const QString& language);
