/*
 * Keeps the record of the regional formats as a small XML file: a "formats" root with a "written"
 * element of six children and, while a rewrite is under way, a "rewriting" element that holds the
 * target formats and a sha256 attribute. It also reads one stored date or time text against
 * several candidate formats, and decides which candidate a whole file's texts were written in by
 * trying every candidate on every text. WriteFormats and ReadFormats both go through kFields, so
 * the six values keep one order in the file.
 */
#include "data/StoredFormats.h"

#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/XmlBytes.h"

#include <QFile>
#include <QLocale>

#include <pugixml.hpp>

#include <algorithm>

namespace {

// Index i here is index i of the values arrays in WriteFormats and ReadFormats: 0 short date, 1
// date separator, 2 long time, 3 time separator, 4 AM, 5 PM.
const char* const kFields[] = {"shortdate", "dateseparator", "longtime", "timeseparator", "am", "pm"};

void WriteFormats(pugi::xml_node node, const TFormatSettings& fmt)
{
    const QString values[] = {fmt.ShortDateFormat,        QString(fmt.DateSeparator), fmt.LongTimeFormat,
                              QString(fmt.TimeSeparator), fmt.TimeAMString,           fmt.TimePMString};
    // Appends the children, so it expects a fresh element; called twice on one element,
    // ReadFormats would see only the first set.
    for (int i = 0; i < 6; ++i)
        node.append_child(kFields[i]).text().set(values[i].toUtf8().constData());
}

bool ReadFormats(pugi::xml_node node, TFormatSettings& fmt)
{
    if (!node)
        return false;
    QString values[6];
    for (int i = 0; i < 6; ++i) {
        const pugi::xml_node child = node.child(kFields[i]);
        // One missing child makes the whole element unread, and the record falls back to none.
        if (!child)
            return false;
        values[i] = QString::fromUtf8(child.text().get());
    }
    // Both separators must be exactly one character, since only their first character is kept; the
    // two formats must not be empty, while the AM and PM texts may be. All checks come before any
    // assignment, so a failed read leaves `fmt` as it was.
    if (values[0].isEmpty() || values[2].isEmpty() || values[1].size() != 1 || values[3].size() != 1)
        return false;
    fmt.ShortDateFormat = values[0];
    fmt.DateSeparator = values[1].at(0);
    fmt.LongTimeFormat = values[2];
    fmt.TimeSeparator = values[3].at(0);
    fmt.TimeAMString = values[4];
    fmt.TimePMString = values[5];
    return true;
}

} // namespace

TStoredFormats ReadStoredFormats(const QString& path)
{
    TStoredFormats record;
    pugi::xml_document doc;
    // Any outcome but a parsed file, whether missing or damaged, gives the default record with
    // Known false.
    if (ReadXmlFile(path, "formats", doc) != TXmlFileRead::Parsed)
        return record;
    const pugi::xml_node root = doc.child("formats");
    record.Known = ReadFormats(root.child("written"), record.Written);
    const pugi::xml_node rewriting = root.child("rewriting");
    // A rewriting element is taken only beside a readable written one; a damaged one is dropped,
    // and the record then reads as settled in Written. A missing sha256 attribute gives an empty
    // TargetHash.
    if (record.Known && rewriting && ReadFormats(rewriting, record.Target)) {
        record.Rewriting = true;
        record.TargetHash = QByteArray(rewriting.attribute("sha256").value());
    }
    return record;
}

QString WriteStoredFormats(const QString& path, const TStoredFormats& record)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("formats");
    WriteFormats(root.append_child("written"), record.Written);
    if (record.Rewriting) {
        pugi::xml_node rewriting = root.append_child("rewriting");
        rewriting.append_attribute("sha256").set_value(record.TargetHash.constData());
        WriteFormats(rewriting, record.Target);
    }
    TXmlByteWriter writer;
    doc.save(writer, "  ");
    return SaveFileAtomically(path, writer.Data);
}

// Only the six stored fields are compared, so settings that differ in anything else count as the
// same.
bool SameTextForms(const TFormatSettings& a, const TFormatSettings& b)
{
    return a.ShortDateFormat == b.ShortDateFormat && a.DateSeparator == b.DateSeparator &&
           a.LongTimeFormat == b.LongTimeFormat && a.TimeSeparator == b.TimeSeparator &&
           a.TimeAMString == b.TimeAMString && a.TimePMString == b.TimePMString;
}

// The order matters: GuessFileFormats breaks a tie, when the first candidate does not fit, by the
// lowest index.
QVector<TFormatSettings> WellKnownFormats()
{
    QVector<TFormatSettings> formats;
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France)})
        formats.append(TFormatSettings::FromLocale(locale));
    return formats;
}

bool ReadStoredText(const QString& text, bool time, const TFormatSettings& written,
                    const QVector<TFormatSettings>& candidates, TDateTime& value)
{
    // A text that does not convert gives false instead of the exception.
    auto read = [&text, time](const TFormatSettings& fmt, TDateTime& out) {
        try {
            out = time ? StrToTime(text, fmt) : StrToDate(text, fmt);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    };
    // The written formats win outright; the candidates are not asked when these read the text.
    if (read(written, value))
        return true;
    bool found = false;
    for (const TFormatSettings& fmt : candidates) {
        TDateTime other = 0;
        if (!read(fmt, other))
            continue;
        // Two candidates reading the text as different values make it unread. On false, `value`
        // may already hold an earlier candidate's reading.
        if (found && other != value)
            return false;
        value = other;
        found = true;
    }
    return found;
}

TFileFormatsGuess GuessFileFormats(const QVector<TStoredText>& texts,
                                   const QVector<TFormatSettings>& candidates)
{
    TFileFormatsGuess guess;
    if (texts.isEmpty() || candidates.isEmpty())
        return guess;
    // Marks a text a candidate does not read; texts unread on either side are never counted as a
    // difference below.
    constexpr TDateTime kUnread = -1e9;
    // Per candidate: the value of each text, how many texts it reads, and how many of them it
    // would have written exactly so (what this program wrote reads back to the letter in the
    // formats it was written in; "7:45:10 AM" is no text of a 24-hour clock).
    QVector<QVector<TDateTime>> values(candidates.size());
    QVector<int> read(candidates.size(), 0);
    QVector<int> exact(candidates.size(), 0);
    for (qsizetype c = 0; c < candidates.size(); ++c) {
        values[c].reserve(texts.size());
        for (const TStoredText& text : texts) {
            TDateTime value = kUnread;
            try {
                // values[c][t] always lines up with texts[t], read or not.
                value = text.Time ? StrToTime(text.Text, candidates[c]) : StrToDate(text.Text, candidates[c]);
                ++read[c];
                const QString written =
                    text.Time ? TimeToStr(value, candidates[c]) : DateToStr(value, candidates[c]);
                // A round trip: the candidate writes the value back to exactly the stored letters.
                if (written == text.Text)
                    ++exact[c];
            } catch (const EConvertError&) {
            }
            values[c].append(value);
        }
    }
    // The formats that wrote the most texts exactly decide; where none wrote any (a file edited
    // by hand), those that read the most.
    const bool byExact = *std::max_element(exact.cbegin(), exact.cend()) > 0;
    const QVector<int>& score = byExact ? exact : read;
    const int best = *std::max_element(score.cbegin(), score.cend());
    // No candidate read any text: Chosen stays 0 and Assumed false.
    if (best == 0)
        return guess;
    QVector<int> fitting;
    for (int c = 0; c < candidates.size(); ++c)
        if (score[c] == best)
            fitting.append(c);
    // Index 0 is the current formats when the caller puts them first, as the store does.
    guess.Chosen = fitting.contains(0) ? 0 : fitting.first();
    // Example: candidates 0 and 2 both score 5, and text 1 reads as different days in them; Chosen
    // is 0, Assumed is true, Example is text 1 and ExampleValue its reading in candidate 0. The
    // first difference found ends the search.
    for (const int c : std::as_const(fitting))
        for (qsizetype t = 0; t < texts.size(); ++t)
            if (values[c][t] != values[guess.Chosen][t] && values[guess.Chosen][t] != kUnread &&
                values[c][t] != kUnread) {
                guess.Assumed = true;
                guess.Example = texts[t].Text;
                guess.ExampleValue = values[guess.Chosen][t];
                return guess;
            }
    // All the best-scoring candidates agree on every text they both read.
    return guess;
}
