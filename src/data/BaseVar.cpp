/*
 * Fills SoftInfo's record from two places: a text file of "number=text" lines gives the name, home
 * page and e-mail, and the program file itself gives the version. GetFileVersionText maps the
 * executable, checks that it is a little-endian ELF file, and lets ReadVersionNote, made for the
 * 32- or 64-bit layout, walk its note sections for the build's version note. The version found is
 * cut to its first three dotted parts.
 */
#include "data/BaseVar.h"

#include "data/uFunction.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <cstring>
#include <elf.h>

RecSoftInfo SoftInfo;

namespace {

// The string table buffer holds 254 characters with the terminator: 253 of text.
QString CutEntry(QString text)
{
    // Cuts to 253 characters without splitting a surrogate pair: when the last kept one is a high
    // surrogate it goes too, leaving 252.
    constexpr int kMax = 253;
    if (text.size() > kMax) {
        text.truncate(kMax);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// The note the build writes into the executable: name "Taskwick", type 1, the version text.
constexpr char kNoteName[] = "Taskwick";
constexpr quint32 kNoteType = 1;

// Reads the note through a read-only view of the file: only the pages of the ELF header,
// the section table and the note sections are touched, never the whole program.
struct FileView
{
    const char* Data;
    qsizetype Length;
    qsizetype size() const { return Length; }
    const char* constData() const { return Data; }
    QByteArray mid(qsizetype at, qsizetype n) const { return QByteArray(Data + at, n); }
};

template <typename Ehdr, typename Shdr, typename Nhdr> QString ReadVersionNote(const FileView& file)
{
    if (file.size() < static_cast<qsizetype>(sizeof(Ehdr)))
        return QString();
    Ehdr header;
    std::memcpy(&header, file.constData(), sizeof header);
    // A section-header size other than this layout's gives no version instead of a misread table.
    if (header.e_shentsize != sizeof(Shdr))
        return QString();
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        const quint64 at = header.e_shoff + i * sizeof(Shdr);
        // A section header reaching past the file ends the search; a note section reaching past it
        // is only skipped.
        if (at + sizeof(Shdr) > static_cast<quint64>(file.size()))
            return QString();
        Shdr section;
        std::memcpy(&section, file.constData() + at, sizeof section);
        if (section.sh_type != SHT_NOTE ||
            section.sh_offset + section.sh_size > static_cast<quint64>(file.size()))
            continue;
        quint64 pos = section.sh_offset;
        const quint64 end = section.sh_offset + section.sh_size;
        while (pos + sizeof(Nhdr) <= end) {
            Nhdr note;
            std::memcpy(&note, file.constData() + pos, sizeof note);
            const quint64 nameAt = pos + sizeof(Nhdr);
            // Name and description are each padded to a multiple of four bytes: "Taskwick" with
            // its terminator is 9 bytes, so the description starts 12 bytes after the note header.
            const quint64 descAt = nameAt + ((quint64(note.n_namesz) + 3) & ~quint64(3));
            const quint64 next = descAt + ((quint64(note.n_descsz) + 3) & ~quint64(3));
            if (next > end)
                break;
            // The name is compared with its terminator, so a longer or shorter name does not
            // match.
            if (note.n_type == kNoteType && note.n_namesz == sizeof kNoteName &&
                std::memcmp(file.constData() + nameAt, kNoteName, sizeof kNoteName) == 0) {
                const QByteArray desc = file.mid(static_cast<qsizetype>(descAt), note.n_descsz);
                // The description is read up to its first NUL, or whole when it has none.
                return QString::fromUtf8(
                    desc.left(desc.indexOf('\0') < 0 ? desc.size() : desc.indexOf('\0')));
            }
            pos = next;
        }
    }
    return QString();
}

} // namespace

RecSoftInfo LoadSoftInfo(const QString& libraryPath, const QString& executablePath)
{
    QHash<int, QString> entries;
    QFile file(libraryPath);
    // A file that does not open leaves all three text fields empty. Lines starting with '#' and
    // lines without a number before '=' are passed over; for a number given twice the first line
    // wins, and a '\r' before the line's end is dropped.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const int eq = line.indexOf(QLatin1Char('='));
            bool ok = false;
            const int number = eq > 0 ? line.left(eq).trimmed().toInt(&ok) : 0;
            if (ok && !entries.contains(number)) {
                QString text = line.mid(eq + 1);
                if (text.endsWith(QLatin1Char('\r')))
                    text.chop(1);
                entries.insert(number, CutEntry(text));
            }
        }
    }
    RecSoftInfo info;
    info.SoftName = entries.value(1);
    info.HomePage = entries.value(4);
    info.EMail = entries.value(5);
    info.SoftVersion = GetFileVersionText(executablePath);
    return info;
}

QString GetFileVersionText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EI_NIDENT)
        return QString();
    QByteArray copy; // files that cannot be mapped (a pipe, /proc) are read whole
    // When mapping fails the copy is used; either way FileView gives the templates the same
    // access.
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        copy = file.readAll();
    const FileView data{mapped ? reinterpret_cast<const char*>(mapped) : copy.constData(),
                        mapped ? static_cast<qsizetype>(file.size()) : copy.size()};
    // Only little-endian files are read; another byte order, or a class other than 32- or 64-bit,
    // gives an empty version.
    if (data.size() < EI_NIDENT || std::memcmp(data.constData(), ELFMAG, SELFMAG) != 0 ||
        data.Data[EI_DATA] != ELFDATA2LSB)
        return QString();
    QString version;
    if (data.Data[EI_CLASS] == ELFCLASS64)
        version = ReadVersionNote<Elf64_Ehdr, Elf64_Shdr, Elf64_Nhdr>(data);
    else if (data.Data[EI_CLASS] == ELFCLASS32)
        version = ReadVersionNote<Elf32_Ehdr, Elf32_Shdr, Elf32_Nhdr>(data);
    if (version.isEmpty())
        return QString();
    QStringList parts;
    SplitString(version, QStringLiteral("."), parts);
    return QStringList(parts.mid(0, 3)).join(QLatin1Char('.'));
}
