// What the iCalendar reader, writer and recurrence share: libical's buffers and components
// held safely, values built for it, and a text taken apart into its content lines as written.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"
#include "data/ICalendar.h"
#include "data/Translation.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <libical/ical.h>

#include <memory>

namespace Ical {

inline constexpr const char* ProductId = "-//Taskwick//Taskwick//EN";

struct ComponentFree
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

// A text libical allocated for us.
QByteArray TakeBuffer(char* text);
// Line breaks as iCalendar has them: one line feed each (libical writes it as \n).
QByteArray IcalText(const QString& text);
icaltimetype DateValue(QDate date);
icaltimetype UtcValue(const QDateTime& moment);
// The due date a task holds, or an invalid date for none. A text that does not read throws.
QDate DueDate(const TTaskInfo& task, const TFormatSettings& formats);
QString TaskLabel(const TTaskInfo& task);
// A property line written by libical; the property is freed.
QByteArray PropertyLine(icalproperty* p);

// One unfolded content line: its upper-case name and its value as written.
bool SplitLine(const QByteArray& line, QByteArray& name, QByteArray& value);
QByteArray LeadingBlanks(const QByteArray& v);
QByteArray TrailingBlanks(const QByteArray& v);

// One content line as it was written: its bytes with every fold and its line end, and its name
// and value once unfolded.
struct TContentLine
{
    QByteArray Raw;
    QByteArray Name;  // upper-case; empty for a line that is no property
    QByteArray Value; // as written, escapes and all
};

// Calls `take` with each content line of the text in turn, without keeping them.
template <typename Take> void ForEachContentLine(const QByteArray& text, Take take)
{
    qsizetype start = 0;
    while (start < text.size()) {
        // The line goes on while the next physical line begins with a blank or a tab.
        qsizetype end = start;
        do {
            end = text.indexOf('\n', end);
            end = end < 0 ? text.size() : end + 1;
        } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
        TContentLine line{text.mid(start, end - start), {}, {}};
        if (!SplitLine(Unfolded(line.Raw), line.Name, line.Value))
            line.Name.clear();
        take(std::move(line));
        start = end;
    }
}

QVector<TContentLine> ContentLines(const QByteArray& text);
// The unfolded line without its line end.
QByteArray Logical(const TContentLine& line);

} // namespace Ical
