// The Exec key of desktop entry files: quoting, string escapes and reading them back.
#include "data/DesktopEntry.h"
#include "TestFolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace DesktopEntry;

namespace {

// Each case pairs a raw argument with the exact text QuoteExecArgument must return. From the
// cases: an argument is wrapped in double quotes if it is empty or holds a space, tab, quote,
// apostrophe, dollar, backslash, backtick or one of ;&|<>~*?#(). Inside the quotes, a double
// quote, dollar, backslash or backtick gets a backslash before it.
struct QuoteCase
{
    const char* argument;
    const char* quoted; // before the key file's string escapes
};

// Written out by hand from the quoting rules, so that a writer and a reader that share a
// mistake cannot hide it from each other.
const QuoteCase QuoteCases[] = {
    {"/usr/bin/taskwick", "/usr/bin/taskwick"},
    {"", "\"\""},
    {"/opt/my apps/taskwick", "\"/opt/my apps/taskwick\""},
    {"/opt/\"quoted\"/taskwick", "\"/opt/\\\"quoted\\\"/taskwick\""},
    {"/opt/$HOME/taskwick", "\"/opt/\\$HOME/taskwick\""},
    {"/opt/back\\slash/taskwick", "\"/opt/back\\\\slash/taskwick\""},
    {"/opt/tick`date`/taskwick", "\"/opt/tick\\`date\\`/taskwick\""},
    {"/opt/it's/taskwick", "\"/opt/it's/taskwick\""},
    {"/opt/100%/taskwick", "/opt/100%%/taskwick"},
    {"/opt/100% sure/taskwick", "\"/opt/100%% sure/taskwick\""},
    {"/opt/a;b&c|d/taskwick", "\"/opt/a;b&c|d/taskwick\""},
    {"/opt/<x>~*?#()/taskwick", "\"/opt/<x>~*?#()/taskwick\""},
    {"/opt/tab\there", "\"/opt/tab\there\""},
    {"/opt/plain-name_1.2+x=y,z@q", "/opt/plain-name_1.2+x=y,z@q"},
};

} // namespace

// Compares each case exactly and streams the raw argument, so a failure names its case. For
// example, "/opt/100% sure/taskwick" gets its percent sign doubled, and it is also quoted because
// of the space.
TEST(DesktopEntryTest, QuotesAnArgumentExactlyWhenItHoldsAReservedCharacter)
{
    for (const QuoteCase& c : QuoteCases)
        EXPECT_EQ(QuoteExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.quoted))
            << c.argument;
}

// ExecValue quotes each argument, joins them with single spaces and then applies the key file's
// string escapes. For example, $x becomes \$x after quoting, and its backslash is then doubled to
// \\$x. Tab, newline and carriage return become \t, \n and \r, and non-ASCII text passes through
// unchanged.
TEST(DesktopEntryTest, ExecValueAppliesTheStringEscapesAfterQuoting)
{
    struct Case
    {
        QStringList commandLine;
        QString value;
    };
    const Case cases[] = {
        {{"/usr/bin/taskwick"}, "/usr/bin/taskwick"},
        // A literal dollar sign in a quoted argument is written \\$, a backslash four times.
        {{"/opt/$x/taskwick"}, R"("/opt/\\$x/taskwick")"},
        {{"/opt/a\\b/taskwick"}, R"("/opt/a\\\\b/taskwick")"},
        {{"/opt/say \"hi\"/taskwick"}, R"("/opt/say \\"hi\\"/taskwick")"},
        {{"/opt/tab\tnew\nline\rreturn"}, R"("/opt/tab\tnew\nline\rreturn")"},
        {{"/usr/bin/prog", "--flag", "two words", ""}, R"(/usr/bin/prog --flag "two words" "")"},
        {{QString::fromUtf8("/home/jürgen/Программы/taskwick")},
         QString::fromUtf8("/home/jürgen/Программы/taskwick")},
    };
    for (const Case& c : cases) {
        // ASSERT_TRUE ends the whole test on the first refusal, so *value is never read from an
        // empty optional.
        const std::optional<QString> value = ExecValue(c.commandLine);
        ASSERT_TRUE(value.has_value()) << c.commandLine.join('|').toStdString();
        EXPECT_EQ(*value, c.value);
    }
}

// No value comes back for an empty command line or for any argument, even a later one, that holds
// a control character other than tab, newline and carriage return. BEL, DEL and ESC stand for
// these.
TEST(DesktopEntryTest, ExecValueRefusesWhatAKeyFileCannotHold)
{
    EXPECT_FALSE(ExecValue({}).has_value());
    EXPECT_FALSE(ExecValue({QStringLiteral("/opt/bell\x07/taskwick")}).has_value());
    EXPECT_FALSE(ExecValue({QStringLiteral("/opt/del\x7f/taskwick")}).has_value());
    EXPECT_FALSE(ExecValue({QStringLiteral("/usr/bin/prog"), QString(QChar(u'\x1b'))}).has_value());
}

// Round trip: a path written by ExecValue and read by SplitExecValue must come back as one word,
// identical to the input. The cases cover leading and trailing spaces, text that looks like field
// codes or shell expansions, and runs of backslashes.
TEST(DesktopEntryTest, EveryWrittenPathReadsBackAsTheSameSingleWord)
{
    const char* paths[] = {
        "/usr/bin/taskwick",
        "/opt/my apps/taskwick",
        "/opt/  two  spaces  /taskwick ",
        "/opt/\"quotes\" and 'apostrophes'/taskwick",
        "/opt/$HOME ${PATH} $(id)/taskwick",
        "/opt/\\\\server\\share\\/taskwick",
        "/opt/`uname`/taskwick",
        "/opt/%f %U %%/taskwick",
        "/opt/tab\tnewline\ncr\r/taskwick",
        "/opt/a=b/taskwick",
        "/home/jürgen/Программы/タスク/taskwick",
    };
    for (const char* path : paths) {
        const QString text = QString::fromUtf8(path);
        const std::optional<QString> value = ExecValue({text});
        ASSERT_TRUE(value.has_value()) << path;
        const std::optional<QStringList> words = SplitExecValue(*value);
        ASSERT_TRUE(words.has_value()) << value->toStdString();
        EXPECT_EQ(*words, QStringList{text}) << value->toStdString();
    }
}

// SplitExecValue first undoes the string escapes, so \s becomes a space and prog\sone splits in
// two. It then splits on unquoted spaces and removes the quoting. Field codes such as %U and %f
// are dropped, and %% becomes %. For example, \\$ becomes \$ after the string layer and then $
// after the quote layer.
TEST(DesktopEntryTest, SplitReadsValuesWrittenByHand)
{
    struct Case
    {
        const char* value;
        QStringList words;
    };
    const Case cases[] = {
        {"taskwick", {"taskwick"}},
        {"  /usr/bin/taskwick   --min  ", {"/usr/bin/taskwick", "--min"}},
        {R"("/opt/a b/taskwick" "" x)", {"/opt/a b/taskwick", "", "x"}},
        {R"("/opt/\\$x \\` \\" \\\\")", {"/opt/$x ` \" \\"}},
        {R"(prog\sone)", {"prog", "one"}},
        {"prog %U %f", {"prog"}},
        {"prog 50%%", {"prog", "50%"}},
    };
    for (const Case& c : cases) {
        const std::optional<QStringList> words = SplitExecValue(QString::fromUtf8(c.value));
        ASSERT_TRUE(words.has_value()) << c.value;
        EXPECT_EQ(*words, c.words) << c.value;
    }
}

// Each value must yield no result at all; no partial word list is accepted.
TEST(DesktopEntryTest, SplitRefusesValuesThatBreakTheQuotingRules)
{
    const char* values[] = {
        "",               // no program
        "   ",            // no program
        R"("/opt/open)",  // the quote is never closed
        R"("/opt/a"b)",   // a quoted word must be quoted in whole
        R"(/opt/"a b")",  // a quote inside an unquoted word
        R"(/opt/$HOME)",  // a reserved character outside quotes
        R"(/opt/a\sb'c)", // an apostrophe outside quotes
        R"("/opt/\$x")",  // a lone backslash before $ is no string escape
        R"("/opt/\\q")",  // \q is no escape inside quotes
        R"(prog\)",       // a backslash at the end
        "prog 50%",       // a lone percent sign
        "prog %z",        // no such field code
    };
    for (const char* value : values)
        EXPECT_FALSE(SplitExecValue(QString::fromUtf8(value)).has_value()) << value;
}

// The program path holds a space, a dollar and a backslash, so the two layers of escaping show up
// differently in Exec and TryExec.
TEST(DesktopEntryTest, AutostartEntryHoldsTheKeysADesktopReads)
{
    const QString program = QStringLiteral("/opt/my apps/$x\\y/taskwick");
    const QString exec = *ExecValue({program});
    const QString text =
        QString::fromUtf8(AutostartEntryText(QStringLiteral("Taskwick"), exec, *StringValue(program),
                                             QStringLiteral("example.corvalen.Taskwick")));
    // Lines are split on newlines with empty lines dropped, so only the header's position is
    // checked; the other keys may come in any order.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Taskwick")));
    // TryExec is a string, not a command line: no quotes, only the string escapes.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^TryExec="))),
              QStringList{QStringLiteral(R"(TryExec=/opt/my apps/$x\\y/taskwick)")});
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=example.corvalen.Taskwick")));
    EXPECT_TRUE(lines.contains(QStringLiteral("X-GNOME-Autostart-enabled=true")));
    // The expected delay is read from AutostartDelaySeconds, so this check follows whatever value
    // that constant holds.
    EXPECT_TRUE(lines.contains(QStringLiteral("X-GNOME-Autostart-Delay=%1").arg(AutostartDelaySeconds)));
    // Exec carries both layers: quoting turns $x\y into \$x\\y, and the string escapes double
    // every backslash, giving \\$x\\\\y.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Exec="))),
              QStringList{QStringLiteral(R"(Exec="/opt/my apps/\\$x\\\\y/taskwick")")});
    // Checked on the raw text, because SkipEmptyParts would hide a missing final newline.
    EXPECT_TRUE(text.endsWith(u'\n'));
}

// The desktop's own checker, where it is installed, agrees that the entry is well formed.
TEST(DesktopEntryTest, AutostartEntryPassesTheDesktopFileValidator)
{
    // findExecutable searches PATH; an empty result means the tool is absent, and the test is
    // skipped rather than failed.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    TestFolder folder;
    const char* paths[] = {"/usr/bin/taskwick", "/opt/my apps/\"q\" $x `y` \\z 100%/taskwick",
                           "/home/jürgen/Программы/taskwick"};
    for (const char* path : paths) {
        const QString exec = *ExecValue({QString::fromUtf8(path)});
        // Each path is written under the same file name, so the validator checks the entry for the
        // current path.
        folder.Write(QStringLiteral("CorvalenPellory.desktop"),
                     AutostartEntryText(QStringLiteral("Taskwick"), exec,
                                        *StringValue(QString::fromUtf8(path)),
                                        QStringLiteral("example.corvalen.Taskwick")));
        QProcess process;
        // Merging the channels lets readAll put both output streams of the validator into the
        // failure message.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(validator, {folder.File(QStringLiteral("CorvalenPellory.desktop"))});
        // Waits at most 30 seconds; false, on a timeout or a failed start, ends the test here.
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << path << ": " << process.readAll().toStdString();
    }
}

// An absolute setting is used with its trailing slash dropped. An empty or relative setting falls
// back to the home folder plus /.config.
TEST(DesktopEntryTest, ConfigHomeIgnoresAnEmptyOrRelativeSetting)
{
    const QString home = QStringLiteral("/home/user");
    EXPECT_EQ(ConfigHome(QStringLiteral("/srv/config"), home), QStringLiteral("/srv/config"));
    EXPECT_EQ(ConfigHome(QStringLiteral("/srv/config/"), home), QStringLiteral("/srv/config"));
    EXPECT_EQ(ConfigHome(QString(), home), QStringLiteral("/home/user/.config"));
    EXPECT_EQ(ConfigHome(QStringLiteral("relative/config"), home), QStringLiteral("/home/user/.config"));
}
