// Task files edited by hand: characters that XML 1.0 cannot hold are dropped as they are read,
// and a value holding markup reads as its text. Each case is the task element's name as typed
// into the file, the name the store reads, and the file after a save is valid UTF-8 without it.
#include "StoreTestSupport.h"
#include "data/uXMLOperate.h"

#include <QStringDecoder>

namespace {

const QString kId = QStringLiteral("task20260105080000000");
const QString kOther = QStringLiteral("task20260105080000001");

struct HandEditedCase
{
    const char* Name;
    QByteArray Stored; // the text of <taskname> in the file
    const char* Read;  // what the store reads, as UTF-8
};

class HandEditedName : public ::testing::TestWithParam<HandEditedCase>
{
};

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

TEST_P(HandEditedName, ReadsAsTextThatAFileCanHold)
{
    const HandEditedCase& c = GetParam();
    TestFolder folder;
    QByteArray element = TaskElement(kId);
    element.replace("<taskname>Stored</taskname>", "<taskname>" + c.Stored + "</taskname>");
    folder.Write(kTaskFile, TaskFileOf({element, TaskElement(kOther)}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo task;
    store.GetTask(kId, task);
    EXPECT_EQ(task.TaskName, QString::fromUtf8(c.Read));
    TTaskInfoList list;
    store.GetTaskList(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].TaskName, QString::fromUtf8(c.Read));

    // A change of another task writes the file: it holds only what XML 1.0 can, and reads the same.
    store.SetTaskState(kOther, QStringLiteral("true"));
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_TRUE(IsUtf8(file));
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskname")), QString::fromUtf8(c.Read));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTask(kId, task);
    EXPECT_EQ(task.TaskName, QString::fromUtf8(c.Read));

    // Edited, the name is the text alone.
    task.TaskName += QStringLiteral("!");
    reopened.UpdateTask(task);
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskname")),
              QString::fromUtf8(c.Read) + u'!');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditedName,
    ::testing::Values(HandEditedCase{"LoneHighSurrogateReference", "Call &#xD800;Ann", "Call Ann"},
                      HandEditedCase{"LoneLowSurrogateDecimalReference", "Call &#57343;Ann", "Call Ann"},
                      HandEditedCase{"ControlCharacterReference", "Bell&#7; rings", "Bell rings"},
                      HandEditedCase{"NonCharacterReference", "A&#xFFFE;B", "AB"},
                      HandEditedCase{"EncodedSurrogateBytes",
                                     "Call \xED\xA0\x80"
                                     "Ann",
                                     "Call Ann"},
                      HandEditedCase{"RawControlByte", "Tab\tand\x01 bell", "Tab\tand bell"},
                      HandEditedCase{"PairedReferencesStay", "Smile &#x1F600;", "Smile \xF0\x9F\x98\x80"},
                      HandEditedCase{"EntityReferencesStay", "Tom &amp; Jerry &lt;3", "Tom & Jerry <3"},
                      HandEditedCase{"MarkupReadsAsItsText", "Buy <b>fresh</b> milk", "Buy fresh milk"},
                      HandEditedCase{"OnlyMarkup", "<i>Urgent</i>", "Urgent"},
                      HandEditedCase{"NestedMarkup", "<p>Pay <b>the <i>rent</i></b></p> now",
                                     "Pay the rent now"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
