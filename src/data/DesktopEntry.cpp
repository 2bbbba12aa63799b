/*
 * Turns a command line into the value of an Exec key and reads such a value back into a command
 * line. Writing goes in two steps: QuoteExecArgument quotes each word, then EscapeString applies
 * the key file's string escapes to the joined line. SplitExecValue undoes the same steps in the
 * reverse order: UnescapeString, then splitting and unquoting, then ExpandFieldCodes on each word.
 * AutostartEntryText builds the entry from values prepared this way, and ConfigHome chooses the
 * folder it belongs in; nothing here keeps state between calls.
 */
#include "data/DesktopEntry.h"

#include <QDir>

#include <algorithm>

namespace DesktopEntry {

namespace {

// Characters that force a word into quotes when writing, and that make an unquoted word invalid
// when reading.
bool IsReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Only these four characters take a backslash inside double quotes, both when writing and when
// reading.
bool IsEscapedInQuotes(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

// Key file string escapes: the only control characters a value can carry are these three.
std::optional<QString> EscapeString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            // Any other control character below 0x20, or DEL, makes the whole value empty rather
            // than being written raw.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
            out += c;
        }
    }
    return out;
}

std::optional<QString> UnescapeString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the very end of the value has nothing to escape, so the value is
        // rejected.
        if (++i == value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case u's':
            out += u' ';
            break;
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Field codes in one unquoted word: "%%" is a percent sign; a word that is one field code
// alone stands for files, addresses or the entry's own data, none of which an autostart passes.
std::optional<QString> ExpandFieldCodes(const QString& word, bool* dropped)
{
    static const QString codes = QStringLiteral("fFuUdDnNickvm");
    *dropped = false;
    // A word such as "%f" is dropped whole, while a code inside a longer word, such as "x%f",
    // falls through to the loop below and is rejected.
    if (word.size() == 2 && word[0] == u'%' && codes.contains(word[1])) {
        *dropped = true;
        return QString();
    }
    QString out;
    out.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != u'%') {
            out += word[i];
            continue;
        }
        if (i + 1 < word.size() && word[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        return std::nullopt;
    }
    return out;
}

} // namespace

QString QuoteExecArgument(const QString& argument)
{
    // An empty argument is quoted as "" so that it still reads back as one empty word.
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), IsReserved);
    QString out;
    out.reserve(argument.size() + 4);
    if (quote)
        out += u'"';
    for (const QChar c : argument) {
        if (quote && IsEscapedInQuotes(c))
            out += u'\\';
        // '%' is doubled both inside and outside the quotes; for example 50% becomes 50%%.
        if (c == u'%')
            out += u'%';
        out += c;
    }
    if (quote)
        out += u'"';
    return out;
}

std::optional<QString> ExecValue(const QStringList& commandLine)
{
    if (commandLine.isEmpty())
        return std::nullopt;
    QStringList words;
    for (const QString& argument : commandLine)
        words << QuoteExecArgument(argument);
    // The quoting happens before the escaping, so backslashes are doubled twice. The argument a\b
    // is reserved and is written as "a\\b" inside quotes, and the key file then holds "a\\\\b".
    return EscapeString(words.join(u' '));
}

std::optional<QStringList> SplitExecValue(const QString& value)
{
    const std::optional<QString> line = UnescapeString(value);
    if (!line)
        return std::nullopt;
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line->size();
    while (i < n) {
        // A run of spaces separates words, and spaces at the start or end produce no word.
        if ((*line)[i] == u' ') {
            ++i;
            continue;
        }
        QString word;
        if ((*line)[i] == u'"') {
            bool closed = false;
            for (++i; i < n; ++i) {
                const QChar c = (*line)[i];
                if (c == u'"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == u'\\') {
                    // Inside quotes, a backslash must be followed by one of the four escapable
                    // characters. Anything else, or a backslash at the end, rejects the line.
                    if (i + 1 == n || !IsEscapedInQuotes((*line)[i + 1]))
                        return std::nullopt;
                    word += (*line)[++i];
                } else {
                    word += c;
                }
            }
            // A quoted word is quoted in whole: a space or the end must follow.
            if (!closed || (i < n && (*line)[i] != u' '))
                return std::nullopt;
        } else {
            for (; i < n && (*line)[i] != u' '; ++i) {
                // A reserved character is allowed only inside quotes.
                if (IsReserved((*line)[i]))
                    return std::nullopt;
                word += (*line)[i];
            }
        }
        bool dropped = false;
        // Field codes are expanded in quoted words too, so a quoted "%f" is also dropped.
        const std::optional<QString> expanded = ExpandFieldCodes(word, &dropped);
        if (!expanded)
            return std::nullopt;
        if (!dropped)
            words << *expanded;
    }
    // A line made only of spaces, or only of lone field codes, has no program to run.
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

std::optional<QString> StringValue(const QString& text)
{
    return EscapeString(text);
}

QByteArray AutostartEntryText(const QString& name, const QString& execValue, const QString& tryExec,
                              const QString& icon)
{
    // Name and Icon are written from fixed texts of the program; Exec and TryExec carry a path.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n");
    text += QStringLiteral("Name=") + name + u'\n';
    text += QStringLiteral("TryExec=") + tryExec + u'\n';
    text += QStringLiteral("Exec=") + execValue + u'\n';
    // The Icon key is left out when no icon is given.
    if (!icon.isEmpty())
        text += QStringLiteral("Icon=") + icon + u'\n';
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    text += QStringLiteral("X-GNOME-Autostart-Delay=%1\n").arg(AutostartDelaySeconds);
    return text.toUtf8();
}

QString ConfigHome(const QString& xdgConfigHome, const QString& home)
{
    // cleanPath drops a trailing separator and "." parts; for example "/a/./b/" becomes "/a/b".
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

} // namespace DesktopEntry
