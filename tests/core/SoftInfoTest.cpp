/*
 * Checks three helpers from uFunction. SplitString divides text by a separator and keeps the
 * non-empty pieces in order. GetFileVersionText gives a program's version in three parts, or an
 * empty text for any file without one. LoadSoftInfo reads numbered "key=value" lines from a text
 * file and takes the version from the program path it is given. The version checks depend on the
 * build defining TASKWICK_EXECUTABLE as the built program's path.
 */
#include "TestFolder.h"
#include "data/BaseVar.h"
#include "data/uFunction.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* Name;
    const char* Text;
    const char* Separator;
    QStringList Expected;
};

class SplitStringTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitStringTest, YieldsTheNonEmptyPiecesInOrder)
{
    const SplitCase& c = GetParam();
    // Starts with a leftover entry, which never appears in the expected lists. This shows
    // SplitString clears the list before filling it.
    QStringList list{QStringLiteral("left over")};
    SplitString(QString::fromUtf8(c.Text), QString::fromUtf8(c.Separator), list);
    EXPECT_EQ(list, c.Expected);
}

// For example, "a..b" gives {"a", "b"}, and "x--y--" split by "--" gives {"x", "y"}.
INSTANTIATE_TEST_SUITE_P(Cases, SplitStringTest,
                         ::testing::Values(SplitCase{"VersionNumber", "1.2.0.0", ".", {"1", "2", "0", "0"}},
                                           SplitCase{"TrailingSeparator", "1.2.", ".", {"1", "2"}},
                                           SplitCase{"EmptyPieceDropped", "a..b", ".", {"a", "b"}},
                                           SplitCase{"EmptyText", "", ".", {}},
                                           SplitCase{"NoSeparator", "abc", ".", {"abc"}},
                                           SplitCase{"TwoCharacterSeparator", "x--y--", "--", {"x", "y"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FileVersion, TheProgramCarriesItsProjectVersionInThreeParts)
{
    EXPECT_EQ(GetFileVersionText(QStringLiteral(TASKWICK_EXECUTABLE)), QStringLiteral("1.0.0"));
}

TEST(FileVersion, AFileWithoutVersionYieldsTheEmptyText)
{
    TestFolder folder;
    folder.Write(QStringLiteral("plain.txt"), "not a program");
    EXPECT_EQ(GetFileVersionText(folder.File(QStringLiteral("plain.txt"))), QString());
    // A path with no file behind it also gives the empty text rather than failing.
    EXPECT_EQ(GetFileVersionText(folder.File(QStringLiteral("missing"))), QString());
    // A program built without the version note: this test itself.
    EXPECT_EQ(GetFileVersionText(QStringLiteral("/proc/self/exe")), QString());
}

TEST(SoftInfo, ReadsEntriesOneFourAndFiveAndCutsLongOnes)
{
    TestFolder folder;
    const QString longName = QString(300, QLatin1Char('n'));
    // The comment line and entry 2 are not read, and the CRLF after entry 4 is stripped from its
    // value.
    folder.Write(QStringLiteral("Res.dll"),
                 "# comment\n1=" + longName.toUtf8() +
                     "\n2=ignored\n4=https://home.example/\r\n5=mail@home.example\n");
    const RecSoftInfo info =
        LoadSoftInfo(folder.File(QStringLiteral("Res.dll")), QStringLiteral(TASKWICK_EXECUTABLE));
    // The 300-character name is cut to 253 characters.
    EXPECT_EQ(info.SoftName, QString(253, QLatin1Char('n')));
    EXPECT_EQ(info.HomePage, QStringLiteral("https://home.example/"));
    EXPECT_EQ(info.EMail, QStringLiteral("mail@home.example"));
    EXPECT_EQ(info.SoftVersion, QStringLiteral("1.0.0"));
}

TEST(SoftInfo, MissingEntriesStayEmpty)
{
    TestFolder folder;
    // The name holds letters outside ASCII, so it must be read as UTF-8.
    folder.Write(QStringLiteral("Res.dll"), "1=Név ✓\n");
    // An empty program path leaves SoftVersion empty.
    const RecSoftInfo info = LoadSoftInfo(folder.File(QStringLiteral("Res.dll")), QString());
    EXPECT_EQ(info.SoftName, QStringLiteral("Név ✓"));
    EXPECT_TRUE(info.HomePage.isEmpty());
    EXPECT_TRUE(info.EMail.isEmpty());
    EXPECT_TRUE(info.SoftVersion.isEmpty());
}

} // namespace
