// Where the data folder and the program's own files are, for a copy in a folder and for a
// system install; and how the user's data folder is made.
#include "platform/Folders.h"

#include "StoreTestSupport.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using CaseNames::PrintTo;

struct DataFolderCase
{
    const char* Name;
    TDataPlace Place;
    const char* XdgDataHome;
    const char* Home;
    const char* Expected;
};

class DataFolderTest : public ::testing::TestWithParam<DataFolderCase>
{
};

TEST_P(DataFolderTest, FollowsThePlaceAndTheBaseDirectoryRules)
{
    const DataFolderCase& c = GetParam();
    EXPECT_EQ(DataFolderFor(c.Place, QStringLiteral("/opt/taskwick/bin/"), QString::fromUtf8(c.XdgDataHome),
                            QString::fromUtf8(c.Home))
                  .toStdString(),
              c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(
        // A copy in a folder keeps its data beside the executable, whatever the environment says.
        DataFolderCase{"BesideTheExecutable", TDataPlace::BesideExecutable, "/srv/data", "/home/ann",
                       "/opt/taskwick/bin/"},
        DataFolderCase{"BesideTheExecutableWithoutHome", TDataPlace::BesideExecutable, "", "",
                       "/opt/taskwick/bin/"},
        DataFolderCase{"XdgDataHome", TDataPlace::UserDataFolder, "/srv/data", "/home/ann",
                       "/srv/data/taskwick/"},
        DataFolderCase{"XdgDataHomeWithSlashes", TDataPlace::UserDataFolder, "/srv//data/", "/home/ann",
                       "/srv/data/taskwick/"},
        DataFolderCase{"NoXdgDataHome", TDataPlace::UserDataFolder, "", "/home/ann",
                       "/home/ann/.local/share/taskwick/"},
        DataFolderCase{"HomeWithSlash", TDataPlace::UserDataFolder, "", "/home/ann/",
                       "/home/ann/.local/share/taskwick/"},
        // The base directory rules ignore a relative path.
        DataFolderCase{"RelativeXdgDataHome", TDataPlace::UserDataFolder, "data", "/home/ann",
                       "/home/ann/.local/share/taskwick/"},
        DataFolderCase{"DotXdgDataHome", TDataPlace::UserDataFolder, ".", "/home/ann",
                       "/home/ann/.local/share/taskwick/"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BesideCase
{
    const char* Name;
    const char* ExecutableFolder;
    const char* Relative;
    const char* Expected;
};

class FolderBesideExecutableTest : public ::testing::TestWithParam<BesideCase>
{
};

TEST_P(FolderBesideExecutableTest, IsFoundFromTheExecutablesFolder)
{
    const BesideCase& c = GetParam();
    EXPECT_EQ(FolderBesideExecutable(QString::fromUtf8(c.ExecutableFolder), QString::fromUtf8(c.Relative))
                  .toStdString(),
              c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderBesideExecutableTest,
    ::testing::Values(BesideCase{"TheExecutablesFolder", "/home/ann/apps/taskwick/bin/", "",
                                 "/home/ann/apps/taskwick/bin/"},
                      BesideCase{"SystemResources", "/usr/bin/", "../share/taskwick", "/usr/share/taskwick/"},
                      BesideCase{"SystemModules", "/usr/bin/", "../lib/taskwick", "/usr/lib/taskwick/"},
                      BesideCase{"MovedInstallTree", "/opt/x/bin/", "../share/taskwick",
                                 "/opt/x/share/taskwick/"}),
    [](const auto& info) { return std::string(info.param.Name); });

mode_t ModeOf(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

// A fresh home has no ~/.local/share yet: every missing folder is made, readable by its owner
// alone; the folders that were there keep their modes.
TEST(MakeDataFolder, MakesEveryMissingFolderPrivateAndLeavesTheOthers)
{
    TestFolder home;
    ASSERT_EQ(chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
    const QString data = home.File(QStringLiteral(".local/share/taskwick/"));

    ASSERT_TRUE(MakeDataFolder(data));
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(ModeOf(home.Path()), mode_t(0755));
    for (const char* made : {".local", ".local/share", ".local/share/taskwick"})
        EXPECT_EQ(ModeOf(home.File(QString::fromUtf8(made))), mode_t(0700)) << made;

    // Made again, or by a later start: nothing changes, and a mode the user chose stays.
    ASSERT_EQ(chmod(QFile::encodeName(data).constData(), 0750), 0);
    home.Write(QStringLiteral(".local/share/taskwick/task.qrn"), "<tasklist>\r\n</tasklist>\r\n");
    EXPECT_TRUE(MakeDataFolder(data));
    EXPECT_EQ(ModeOf(data), mode_t(0750));
    EXPECT_EQ(home.Read(QStringLiteral(".local/share/taskwick/task.qrn")),
              QByteArray("<tasklist>\r\n</tasklist>\r\n"));
}

TEST(MakeDataFolder, FailsWhereAFileStandsInTheWay)
{
    TestFolder home;
    home.Write(QStringLiteral(".local"), "a file, not a folder");
    EXPECT_FALSE(MakeDataFolder(home.File(QStringLiteral(".local/share/taskwick"))));
    home.Write(QStringLiteral("taskwick"), "a file, not a folder");
    EXPECT_FALSE(MakeDataFolder(home.File(QStringLiteral("taskwick"))));
    EXPECT_EQ(home.Read(QStringLiteral(".local")), QByteArray("a file, not a folder"));
}

} // namespace
