// What an interrupted save leaves beside the data files is removed at the next start, and
// nothing else is.
#include "StoreTestSupport.h"
#include "data/SaveFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

enum class Kind
{
    File,
    Folder,
    Link,
};

struct EntryCase
{
    const char* Name;
    Kind Type;
    bool Removed;
};

const EntryCase Entries[] = {
    {"task.qrn.AbCdEf", Kind::File, true},
    {"category.qrn.QWERTY", Kind::File, true},
    {"setting.qrn.zzzzzz", Kind::File, true},
    {"task.qrn.XyZabc", Kind::File, true},
    // The data files themselves, and names that only look alike.
    {"task.qrn", Kind::File, false},
    {"category.qrn", Kind::File, false},
    {"setting.qrn", Kind::File, false},
    {"task.qrn.ABCDE", Kind::File, false},
    {"task.qrn.ABCDEFG", Kind::File, false},
    {"task.qrn.ABC1EF", Kind::File, false},
    {"task.qrn.AB-DEF", Kind::File, false},
    {"task.qrn.bak", Kind::File, false},
    {"task.qrn.AbCdEf.old", Kind::File, false},
    {"task.qrnxAbCdEf", Kind::File, false},
    {"xtask.qrn.AbCdEf", Kind::File, false},
    {".task.qrn.AbCdEf", Kind::File, false},
    {"Task.qrn.AbCdEf", Kind::File, false},
    {"notes.qrn.AbCdEf", Kind::File, false},
    {"task.qrn.\u00e9bCdEf", Kind::File, false},
    // Only regular files: not a folder, nor a link (whose target stays too).
    {"category.qrn.Folder", Kind::Folder, false},
    {"setting.qrn.LinkTo", Kind::Link, false},
};

TEST(InterruptedSaves, OnlyTheTemporaryFilesOfTheDataFilesAreRemoved)
{
    TestFolder folder;
    const QDir dir(folder.Path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("state")));
    folder.Write(QStringLiteral("state/task.qrn.AbCdEf"), "kept: not in the folder itself");
    folder.Write(QStringLiteral("link-target"), "kept");
    for (const EntryCase& entry : Entries) {
        const QString name = QString::fromUtf8(entry.Name);
        switch (entry.Type) {
        case Kind::File:
            folder.Write(name, QByteArray("contents of ") + entry.Name);
            break;
        case Kind::Folder:
            ASSERT_TRUE(dir.mkdir(name));
            break;
        case Kind::Link:
            ASSERT_TRUE(QFile::link(folder.File(QStringLiteral("link-target")), folder.File(name)));
            break;
        }
        ASSERT_TRUE(QFileInfo(folder.File(name)).exists() || QFileInfo(folder.File(name)).isSymLink())
            << entry.Name;
    }

    QStringList removed = RemoveInterruptedSaves(folder.Path(), kDataFiles);

    QStringList expected;
    for (const EntryCase& entry : Entries) {
        const QString name = QString::fromUtf8(entry.Name);
        const QFileInfo info(folder.File(name));
        EXPECT_EQ(info.exists() || info.isSymLink(), !entry.Removed) << entry.Name;
        if (entry.Removed) {
            expected.append(name);
        } else if (entry.Type == Kind::File) {
            EXPECT_EQ(folder.Read(name), QByteArray("contents of ") + entry.Name) << entry.Name;
        }
    }
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    EXPECT_EQ(folder.Read(QStringLiteral("state/task.qrn.AbCdEf")), "kept: not in the folder itself");
    EXPECT_EQ(folder.Read(QStringLiteral("link-target")), "kept");

    // Nothing is left to remove the second time.
    EXPECT_EQ(RemoveInterruptedSaves(folder.Path(), kDataFiles), QStringList());
}

// Runs the store writer on `folder` for `saves` saves; with `killAtRename` it is killed at the
// moment a save renames its file onto that name. Returns whether it ended by itself.
bool RunWriter(const TestFolder& folder, int saves, const QString& killAtRename = QString())
{
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!killAtRename.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TASKWICK_KILL_AT_RENAME));
        environment.insert(QStringLiteral("TASKWICK_KILL_AT_RENAME"), killAtRename);
        // A sanitizer build wants its own library loaded first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":verify_asan_link_order=0"));
    }
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(TASKWICK_STORE_WRITER), {folder.Path(), QString::number(saves)});
    if (!writer.waitForFinished(30000))
        ADD_FAILURE() << "the store writer did not end";
    return writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

class KilledAtRename : public testing::TestWithParam<QString>
{
};

// A save killed at the moment it renames its temporary file over the data file leaves that file
// behind, named as the save names it; the next start removes it and reads the file as it was.
TEST_P(KilledAtRename, TheNextStartRemovesTheSavesTemporaryFile)
{
    const QString name = GetParam();
    TestFolder folder;
    ASSERT_TRUE(RunWriter(folder, 6));
    const QStringList before = folder.Entries();
    const QByteArray old = folder.Read(name);

    ASSERT_FALSE(RunWriter(folder, 6, name)) << "not killed at the rename";
    QStringList added = folder.Entries();
    for (const QString& entry : before)
        added.removeOne(entry);
    ASSERT_EQ(added.size(), 1) << added.join(QLatin1Char(' ')).toStdString();
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                          QStringLiteral("\\.[A-Za-z]{6}")));
    EXPECT_TRUE(leftover.match(added.first()).hasMatch()) << added.first().toStdString();
    EXPECT_EQ(folder.Read(name), old);

    ASSERT_TRUE(RunWriter(folder, 0));
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(folder.Read(name), old);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, KilledAtRename, testing::ValuesIn(kDataFiles),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.section(QLatin1Char('.'), 0, 0).toStdString();
                         });

} // namespace
