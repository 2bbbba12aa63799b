// Creating the store fails, naming the file, when a data file cannot be parsed, read or created;
// nothing is repaired or rewritten.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

using CaseNames::PrintTo;

// Fixture names under broken/ with the .qrn extension. Each of the 14 is tried as each of the
// three data files, which gives 42 cases, and the fixture names make up part of the case names.
const std::string kBrokenFixtures[] = {"empty",           "truncated",        "text-only",
                                       "mismatched-tags", "declaration-only", "comment-only",
                                       "whitespace-only", "bom-only",         "bad-attribute",
                                       "unclosed-cdata",  "bad-element-name", "binary",
                                       "two-roots",       "text-after-root"};

// "text-only" and "task.qrn" make "TextOnlyInTaskFile".
std::string CamelCase(const std::string& words)
{
    // Any character other than a letter or digit is dropped and makes the next one upper case;
    // digits and existing capitals stay as they are. Input made only of punctuation gives an empty
    // name.
    std::string name;
    bool upper = true;
    for (char c : words) {
        // The cast to unsigned char keeps bytes above 127 from reaching isalnum and toupper as
        // negative values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// Each case pairs a fixture name with the name of the data file it is written as.
class BrokenFileTest : public ::testing::TestWithParam<std::tuple<std::string, QString>>
{
};

TEST_P(BrokenFileTest, FailsWithAFileErrorNamingThePathAndLeavesTheFileAsItWas)
{
    const auto& [fixture, slot] = GetParam();
    const QByteArray broken =
        ReadFixture(QStringLiteral("broken/%1.qrn").arg(QString::fromStdString(fixture)));
    TestFolder folder;
    folder.Write(slot, broken);
    // The stamp is taken after the time is set back, so the check at the end compares against the
    // file exactly as the store found it.
    ASSERT_TRUE(folder.SetOldTime(slot));
    const FileStamp before = FileStamp::Of(folder, slot);
    try {
        // Construction alone must throw, and reaching the next line fails the case. An exception
        // of any other type is not caught here, so it also fails the case.
        TXMLOperation store(folder.Path(), UnitedStates());
        FAIL() << "the store was created";
    } catch (const EFileError& e) {
        // The path must appear in native separators, inside single quotes.
        EXPECT_TRUE(
            e.Message().contains(QStringLiteral("'%1'").arg(QDir::toNativeSeparators(folder.File(slot)))))
            << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("is not a well-formed data file"))) << e.what();
    }
    // Checked whether or not the exception came, so any change the store made to the file is
    // caught.
    EXPECT_TRUE(FileStamp::Of(folder, slot) == before);
}

// Case names read like TruncatedInTaskFile: the slot's name up to its first dot is camel-cased and
// followed by File.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenFileTest,
    ::testing::Combine(::testing::ValuesIn(kBrokenFixtures),
                       ::testing::Values(kTaskFile, kCategoryFile, kSettingFile)),
    [](const auto& info) {
        return CamelCase(std::get<0>(info.param)) + "In" +
               CamelCase(std::get<1>(info.param).section(QLatin1Char('.'), 0, 0).toStdString()) + "File";
    });

// A folder or file that cannot be written or read. `Prepare` makes it inside `scratch` and
// returns the folder to give the store and the file that the error must name, or a reason to skip.
struct Unusable
{
    QString Folder;
    // Left empty when Skip is set, because then no file is tried.
    QString File;
    // Set when the case cannot be arranged on this system; the test then skips instead of failing.
    std::optional<std::string> Skip;
};

struct CreationFailureCase
{
    const char* Name;
    // Prepare receives the fixture's guard pointer, so an immutable flag it sets stays in place
    // until TearDown resets it.
    std::function<Unusable(const TestFolder& scratch, std::unique_ptr<ImmutableGuard>& guard)> Prepare;
};

class CreationFailureTest : public ::testing::TestWithParam<CreationFailureCase>
{
protected:
    void TearDown() override
    {
        // The guard is reset first, which lifts the immutable flag before the permissions are
        // restored. The chmod results are ignored, so cases that made no such path are unaffected.
        Guard.reset();
        // Let the temporary folder be removed whatever the case changed.
        chmod(QFile::encodeName(Scratch.File(QStringLiteral("data"))).constData(), 0755);
        chmod(QFile::encodeName(Scratch.File(QStringLiteral("data/task.qrn"))).constData(), 0644);
    }

    TestFolder Scratch;
    std::unique_ptr<ImmutableGuard> Guard;
};

TEST_P(CreationFailureTest, FailsWithAFileErrorNamingThePathAndTheReason)
{
    const Unusable target = GetParam().Prepare(Scratch, Guard);
    if (target.Skip)
        GTEST_SKIP() << *target.Skip;
    // Recorded so that the final check shows the store neither created nor removed the file.
    const bool existed = QFileInfo::exists(target.File);
    try {
        TXMLOperation store(target.Folder, UnitedStates());
        FAIL() << "the store was created";
    } catch (const EFileError& e) {
        // The message must hold the quoted path followed by a colon and a space.
        const QString named = QStringLiteral("'%1': ").arg(QDir::toNativeSeparators(target.File));
        EXPECT_TRUE(e.Message().contains(named)) << e.what();
        // The system's reason follows the path.
        EXPECT_GT(e.Message().size() - e.Message().indexOf(named) - named.size(), 3) << e.what();
    }
    EXPECT_EQ(QFileInfo::exists(target.File), existed);
}

// The result of mkdir is ignored; the folder's path is returned either way.
QString MakeDataFolder(const TestFolder& scratch)
{
    QDir(scratch.Path()).mkdir(QStringLiteral("data"));
    return scratch.File(QStringLiteral("data"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreationFailureTest,
    ::testing::Values(
        CreationFailureCase{
            "ReadOnlyFolder",
            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                const QString folder = MakeDataFolder(scratch);
                // Permission bits do not stop root from writing, so the case skips instead of
                // passing for the wrong reason.
                if (!PermissionsStopWrites(scratch.Path()))
                    return Unusable{folder, {}, "running as root: folder permissions stop no write"};
                // Mode 0555 keeps the folder readable and searchable but not writable, so only
                // creating the task file inside it fails.
                chmod(QFile::encodeName(folder).constData(), 0555);
                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
            }},
        CreationFailureCase{"ImmutableFolder",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>& guard) {
                                const QString folder = MakeDataFolder(scratch);
                                guard = std::make_unique<ImmutableGuard>(folder);
                                // When the guard could not set the flag, its reason becomes the
                                // skip message.
                                if (!guard->IsSet())
                                    return Unusable{folder, {}, guard->Reason()};
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FileInPlaceOfTheFolder",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                // A plain file named data stands where the folder should be, so
                                // the task file's path runs through a file.
                                scratch.Write(QStringLiteral("data"), "a file, not a folder");
                                const QString folder = scratch.File(QStringLiteral("data"));
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderThatDoesNotExist",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                // Two levels of folders that do not exist lie between the scratch
                                // folder and the task file.
                                const QString folder = scratch.File(QStringLiteral("data/not/there"));
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderOfTheKernel",
                            [](const TestFolder&, std::unique_ptr<ImmutableGuard>&) {
                                // A folder of the Linux proc file system, where an ordinary file
                                // cannot be created.
                                const QString folder = QStringLiteral("/proc/self");
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderInPlaceOfTheTaskFile",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                const QString folder = MakeDataFolder(scratch);
                                // A folder bearing the task file's name, so the store finds the
                                // path taken but cannot use it as a file.
                                QDir(folder).mkdir(kTaskFile);
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{
            "UnreadableTaskFile",
            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                const QString folder = MakeDataFolder(scratch);
                const QString file = QDir(folder).filePath(kTaskFile);
                // Well-formed content, so only the permission bits can stop the read.
                scratch.Write(QStringLiteral("data/task.qrn"), "<tasklist>\r\n</tasklist>\r\n");
                chmod(QFile::encodeName(file).constData(), 0);
                QFile probe(file);
                // Mode 0 removes all access bits. The probe shows whether the process can still
                // read the file, as root can.
                if (probe.open(QIODevice::ReadOnly))
                    return Unusable{folder, {}, "running as root: file permissions stop no read"};
                return Unusable{folder, file, {}};
            }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
