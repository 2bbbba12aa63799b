// Settings: a value is read and written only while its switch is on; the display filter has its own
// operation.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <optional>

namespace {

using CaseNames::PrintTo;

// The setting file as created, with `changes` replacing the texts of the elements it names.
QByteArray SettingFileOf(const ChildChanges& changes)
{
    // The ten elements in the order the file is created with. A change naming no element here is
    // ignored, and a later change to the same element wins.
    std::vector<std::pair<const char*, const char*>> elements{
        {"startwithwindows", "true"},       {"minimizeonstart", "false"},
        {"alwaysontop", "false"},           {"alphablendstate", "false"},
        {"alphablendvalue", "220"},         {"markformalphablendstate", "true"},
        {"markformalphablendvalue", "220"}, {"donetaskputinbottom", "false"},
        {"sortbycolumn", "default"},        {"displayfilter", "all"}};
    for (const auto& [name, text] : changes)
        for (auto& element : elements)
            if (std::strcmp(element.first, name) == 0)
                element.second = text;
    // CRLF line ends, matching the file as the store creates it.
    QByteArray xml = "<setting>\r\n";
    for (const auto& [name, text] : elements)
        xml += QByteArray("<") + name + ">" + text + "</" + name + ">\r\n";
    return xml + "</setting>\r\n";
}

// Expected values of 0 mean the switch reads as off. The test requires the State fields to be true
// exactly when their value is non-zero.
struct ReadCase
{
    const char* Name;
    ChildChanges Changes;
    int AlphaBlendValue;
    int MarkFormAlphaBlendValue;
    // When set, GetSetting must throw EConvertError with exactly this message.
    std::optional<const char*> Error;
};

class GetSettingTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(GetSettingTest, ReadsAValueOnlyWhenItsSwitchIsOn)
{
    const ReadCase& c = GetParam();
    TestFolder folder;
    folder.Write(kSettingFile, SettingFileOf(c.Changes));
    TXMLOperation store(folder.Path(), UnitedStates());
    TSettingInfo s;
    // A sentinel value: if GetSetting throws, it must not have written into the caller's struct
    // first.
    s.SortByColumn = QStringLiteral("caller's own");
    if (c.Error) {
        try {
            store.GetSetting(s);
            FAIL() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(*c.Error));
        }
        EXPECT_EQ(s.SortByColumn, QStringLiteral("caller's own"));
        return;
    }
    store.GetSetting(s);
    EXPECT_EQ(s.AlphaBlendValue, c.AlphaBlendValue);
    EXPECT_EQ(s.MarkFormAlphaBlendValue, c.MarkFormAlphaBlendValue);
    // An off switch reads as value 0, whatever the file holds.
    EXPECT_EQ(s.AlphaBlendState, c.AlphaBlendValue != 0);
    EXPECT_EQ(s.MarkFormAlphaBlendState, c.MarkFormAlphaBlendValue != 0);
    EXPECT_EQ(s.SortByColumn, QStringLiteral("default"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetSettingTest,
    ::testing::Values(
        ReadCase{"AsCreated", {}, 0, 220, {}},
        ReadCase{"BothOn",
                 {{"alphablendstate", "true"}, {"alphablendvalue", "150"}, {"markformalphablendvalue", "90"}},
                 150,
                 90,
                 {}},
        ReadCase{"BothOff", {{"alphablendvalue", "150"}, {"markformalphablendstate", "false"}}, 0, 0, {}},
        ReadCase{"OffSkipsUnreadableValues",
                 {{"alphablendvalue", "opaque"},
                  {"markformalphablendstate", "false"},
                  {"markformalphablendvalue", ""}},
                 0,
                 0,
                 {}},
        ReadCase{"CapitalTrueAndOneAreOff",
                 {{"alphablendstate", "True"}, {"alphablendvalue", "150"}, {"markformalphablendstate", "1"}},
                 0,
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A stored opacity is read as the nearest one a window may take, and a text that is no number
// as the value of a new file: no window is kept from opening or made invisible by it, and the
// next save writes what was read.
struct OpacityCase
{
    // The text is written into both opacity elements, with both switches on.
    const char* Name;
    const char* Stored;
    int Read;
};

class StoredOpacityTest : public ::testing::TestWithParam<OpacityCase>
{
};

TEST_P(StoredOpacityTest, ReadsAsTheNearestVisibleOpacityAndIsSavedSo)
{
    const OpacityCase& c = GetParam();
    TestFolder folder;
    // sortbycolumn is changed as well, to show that the other settings are still read normally
    // around a repaired opacity.
    folder.Write(kSettingFile, SettingFileOf({{"alphablendstate", "true"},
                                              {"alphablendvalue", c.Stored},
                                              {"markformalphablendvalue", c.Stored},
                                              {"sortbycolumn", "priority"}}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TSettingInfo s;
    store.GetSetting(s);
    // The range is 51 to 255, with blanks trimmed. For example, "-5" reads 51, "300" reads 255, "
    // 200 " reads 200, and "12px" or "" reads 220.
    EXPECT_EQ(s.AlphaBlendValue, c.Read);
    EXPECT_EQ(s.MarkFormAlphaBlendValue, c.Read);
    EXPECT_EQ(s.SortByColumn, QStringLiteral("priority")) << "the other settings read as usual";

    // Saving writes back the repaired value, so the file ends up holding what was read.
    store.SaveSetting(s);
    const QByteArray saved = folder.Read(kSettingFile);
    EXPECT_EQ(ChildText(saved, {}, QStringLiteral("alphablendvalue")), QString::number(c.Read));
    EXPECT_EQ(ChildText(saved, {}, QStringLiteral("markformalphablendvalue")), QString::number(c.Read));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredOpacityTest,
    ::testing::Values(OpacityCase{"NoNumber", "abc", 220}, OpacityCase{"Negative", "-5", 51},
                      OpacityCase{"AboveOpaque", "300", 255}, OpacityCase{"Empty", "", 220},
                      OpacityCase{"Blanks", " 200 ", 200}, OpacityCase{"AsCreated", "220", 220},
                      OpacityCase{"Invisible", "0", 51}, OpacityCase{"Faintest", "51", 51},
                      OpacityCase{"NumberWithText", "12px", 220},
                      OpacityCase{"BeyondAnyInteger", "99999999999999999999", 255},
                      OpacityCase{"FarBelow", "-99999999999999999999", 51}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveSetting, WritesTheNearestOpacityAWindowMayTake)
{
    // SaveSetting clamps as well: -5, 0 and 50 become 51, 300 becomes 255, and 120 is written
    // unchanged.
    const std::pair<int, const char*> cases[] = {
        {-5, "51"}, {0, "51"}, {50, "51"}, {120, "120"}, {300, "255"}};
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // One store serves every value. Each save overwrites the whole file, so each read sees only
    // the current value.
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(value);
        TSettingInfo s;
        s.AlphaBlendState = true;
        s.AlphaBlendValue = value;
        s.MarkFormAlphaBlendState = true;
        s.MarkFormAlphaBlendValue = value;
        store.SaveSetting(s);
        const QByteArray saved = folder.Read(kSettingFile);
        EXPECT_EQ(ChildText(saved, {}, QStringLiteral("alphablendvalue")), QLatin1String(written));
        EXPECT_EQ(ChildText(saved, {}, QStringLiteral("markformalphablendvalue")), QLatin1String(written));
    }
}

// The tuple holds the opacity switch and the note switch. The test runs on all four combinations.
class SaveSettingTest : public ::testing::TestWithParam<std::tuple<bool, bool>>
{
};

TEST_P(SaveSettingTest, WritesAValueOnlyWhenItsSwitchIsOnAndNeverTheFilter)
{
    const auto [alpha, note] = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // The filter is saved before SaveSetting, which then carries "all". The file still holding the
    // category filter afterwards shows that SaveSetting never writes it.
    store.SaveDisplayFilter(QStringLiteral("category20260101000000001"));
    TSettingInfo s;
    s.StartWithWindows = false;
    s.MinimizeOnStart = true;
    s.AlwaysOnTop = true;
    s.AlphaBlendState = alpha;
    s.AlphaBlendValue = 99;
    s.MarkFormAlphaBlendState = note;
    s.MarkFormAlphaBlendValue = 77;
    s.DoneTaskPutInBottom = true;
    s.SortByColumn = QStringLiteral("due date");
    s.DisplayFilter = QStringLiteral("all");
    store.SaveSetting(s);

    const ElementTexts expected{{"startwithwindows", "false"},
                                {"minimizeonstart", "true"},
                                {"alwaysontop", "true"},
                                {"alphablendstate", BoolToStr(alpha)},
                                {"alphablendvalue", alpha ? "99" : "220"},
                                {"markformalphablendstate", BoolToStr(note)},
                                {"markformalphablendvalue", note ? "77" : "220"},
                                {"donetaskputinbottom", "true"},
                                {"sortbycolumn", "due date"},
                                {"displayfilter", "category20260101000000001"}};
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), expected);

    // A fresh store reads the file from disk, so this checks what was written, not what was held
    // in memory.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TSettingInfo read;
    reopened.GetSetting(read);
    EXPECT_EQ(read.AlphaBlendValue, alpha ? 99 : 0);
    EXPECT_EQ(read.MarkFormAlphaBlendValue, note ? 77 : 0);
    EXPECT_TRUE(read.MinimizeOnStart);
    EXPECT_TRUE(read.AlwaysOnTop);
    EXPECT_TRUE(read.DoneTaskPutInBottom);
    EXPECT_FALSE(read.StartWithWindows);
    EXPECT_EQ(read.SortByColumn, QStringLiteral("due date"));
    EXPECT_EQ(read.DisplayFilter, QStringLiteral("category20260101000000001"));
}

INSTANTIATE_TEST_SUITE_P(Switches, SaveSettingTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             // Produces names such as AlphaOnNotesOff.
                             return std::string(std::get<0>(info.param) ? "AlphaOn" : "AlphaOff") +
                                    (std::get<1>(info.param) ? "NotesOn" : "NotesOff");
                         });

TEST(SaveDisplayFilter, ChangesTheFilterAndNothingElse)
{
    TestFolder folder;
    folder.Write(kSettingFile, SettingFileOf({{"alphablendvalue", "17"}, {"sortbycolumn", "Priority"}}));
    TXMLOperation store(folder.Path(), UnitedStates());
    // The expected texts are taken from the file as it stands, including the odd 17 and
    // "Priority", so only the filter may change.
    ElementTexts expected = ChildTexts(folder.Read(kSettingFile));
    store.SaveDisplayFilter(QStringLiteral("category20260101000000001"));
    // This works because displayfilter is the last element SettingFileOf writes.
    expected.last().second = QStringLiteral("category20260101000000001");
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), expected);
    TSettingInfo s;
    store.GetSetting(s);
    EXPECT_EQ(s.DisplayFilter, QStringLiteral("category20260101000000001"));
}

TEST(SettingFileDeletedWhileRunning, IsRecreatedAsDefaultButReadFromMemoryAndOverwrittenByTheNextSave)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // The file exactly as a new store creates it, kept to compare against the recreated one.
    const QByteArray created = folder.Read(kSettingFile);
    TSettingInfo mine;
    mine.AlphaBlendState = true;
    mine.AlphaBlendValue = 128;
    mine.SortByColumn = QStringLiteral("task name");
    store.SaveSetting(mine);
    store.SaveDisplayFilter(DefaultCategoryID);
    const QByteArray saved = folder.Read(kSettingFile);

    ASSERT_TRUE(QFile::remove(folder.File(kSettingFile)));
    TSettingInfo read;
    // The missing file is written anew with defaults, but the values returned are the ones the
    // store holds in memory.
    store.GetSetting(read);
    EXPECT_EQ(folder.Read(kSettingFile), created);
    EXPECT_TRUE(read.AlphaBlendState);
    EXPECT_EQ(read.AlphaBlendValue, 128);
    EXPECT_EQ(read.SortByColumn, QStringLiteral("task name"));
    EXPECT_EQ(read.DisplayFilter, DefaultCategoryID);

    store.SaveSetting(mine);
    // Compared by element texts rather than bytes. The next save replaces the default file with
    // the saved values.
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), ChildTexts(saved));
}

// The task and category files deleted while running: the next add recreates the file and then
// saves the whole document over it.
struct DeletedFileCase
{
    const char* Name;
    QString File;
    // n makes each added item's identifier end in a different digit, 1 or 2.
    void (*Add)(TXMLOperation& store, int n);
    int (*Count)(TXMLOperation& store);
};

class DataFileDeletedTest : public ::testing::TestWithParam<DeletedFileCase>
{
};

TEST_P(DataFileDeletedTest, TheNextAddWritesTheWholeDocument)
{
    const DeletedFileCase& c = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    c.Add(store, 1);
    ASSERT_TRUE(QFile::remove(folder.File(c.File)));
    // A second store then reads both items, so the add must have written the whole document and
    // not only the new element.
    c.Add(store, 2);
    TXMLOperation reopened(folder.Path(), UnitedStates());
    EXPECT_EQ(c.Count(reopened), c.Count(store));
    // The category count includes one category the new store already holds, so two adds give 3.
    EXPECT_EQ(c.Count(store), c.File == kCategoryFile ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFileDeletedTest,
    ::testing::Values(DeletedFileCase{"TaskFile", kTaskFile,
                                      [](TXMLOperation& s, int n) {
                                          s.AddTask(MakeTask(QStringLiteral("task2026010100000000%1").arg(n),
                                                             "T", DefaultCategoryID));
                                      },
                                      [](TXMLOperation& s) {
                                          TTaskInfoList l;
                                          s.GetTaskList(l);
                                          return static_cast<int>(l.size());
                                      }},
                      DeletedFileCase{"CategoryFile", kCategoryFile,
                                      [](TXMLOperation& s, int n) {
                                          s.AddCategory(MakeCategory(
                                              QStringLiteral("category2026010100000000%1").arg(n), "C", 5));
                                      },
                                      [](TXMLOperation& s) {
                                          Tcategorylist l;
                                          s.GetCategoryList(l);
                                          return static_cast<int>(l.size());
                                      }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
