// The text of a quick add read as a task: a trailing phrase gives the due date and a time gives
// the reminder; everything before it is the name, word for word.
#pragma once

#include "data/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

struct TQuickAddPhrase
{
    QString Name;       // the text before the phrase, exactly as typed (outer blanks dropped)
    QDate Due;          // invalid: no due date
    QDateTime Reminder; // invalid: no reminder
    // The reminder lies before `now`: "today" was said with a time already past.
    bool ReminderInPast = false;
    // Not empty: the text ends in a date that does not exist; nothing is to be added.
    QString Error;
};

// Reads `text` at the moment `now`. At its end, in either order and each at most once:
// - a day: "today", "tomorrow", a weekday's name or its short form (the nearest such day from
//   today on, today included), "in N days" or "in N weeks", an ISO date (2026-12-18), or a date
//   in the short date format of `formats`; "on" before it belongs to the phrase. A weekday after
//   an article or a title ("The Sun", "Dr. Sun") or after a possessive is part of a name; a
//   short date without a year is a day only when it is today or later ("ratio 3/4" in
//   December stays in the name); a full date that does not exist ("2027-04-31") sets Error;
// - a time: "9am", "9 pm", "9:30am", "17:30", "noon", "midnight"; "at" before it belongs to the
//   phrase.
// Words are matched in any letter case and only as whole words ("Tomorrow's" is a word of the
// name). A time sets the reminder on the day given, or without a day at its next occurrence
// after `now` (a weekday that names today with a time already past is a week later); with
// "today" and a time already past, the reminder is today and ReminderInPast is set. A day
// alone sets no reminder. The phrase never takes the first word: the name
// keeps at least one.
//
// In another language its own words take the place of the English ones (data/QuickAddWords.cpp):
// "morgen", "übermorgen", "Freitag", "nächsten Freitag", "in 3 Tagen", "am", "um 9", "9 Uhr";
// "demain", "vendredi prochain", "dans 3 jours", "9h30", "midi"; "pasado mañana", "a las 9"; and
// so on, with the same rules. `language` is the program's ("de", "pt_BR"; data/Language.h).
TQuickAddPhrase ParseQuickAdd(const QString& text, const QDateTime& now, const TFormatSettings& formats,
                              const QString& language);
// In the program's language.
TQuickAddPhrase ParseQuickAdd(const QString& text, const QDateTime& now, const TFormatSettings& formats);
