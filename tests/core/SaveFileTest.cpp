// A file of the program's own state read and parsed in one step: what each kind of file gives,
// and the reason a person is told when it does not parse.
#include "data/SaveFile.h"
#include "TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// One row of the table: the text to lay down at the file's path, the size limit handed to
// ReadXmlFile, the outcome it must report, and a fragment its reason must contain.
struct XmlFileCase
{
    // Also becomes the test's name through the generator at the end of the instantiation, so it
    // must be a valid identifier and unique among the rows.
    const char* Name;
    const char* Content; // null: no file; "/": a folder in the file's place
    // Passed unchanged as the last argument. The same 34-byte document parses with -1 and with
    // 1024 but is Malformed with 10.
    qint64 MaxBytes;
    TXmlFileRead Expected;
    // QString::contains is true for an empty needle, so rows with "" check only that the path is
    // kept out of the reason.
    const char* Reason; // part of the reason, when not Parsed
};

// Lets gtest print a failing case by its name instead of dumping the raw pointers and the enum.
void PrintTo(const XmlFileCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ReadXmlFileTest : public testing::TestWithParam<XmlFileCase>
{
};

TEST_P(ReadXmlFileTest, TellsWhatTheFileGave)
{
    const XmlFileCase& c = GetParam();
    TestFolder folder;
    const QString path = folder.File(QStringLiteral("state.xml"));
    // The marker is compared by content, so a file holding exactly "/" cannot be a case. A
    // directory at the file's path must read as Unreadable, not as Missing.
    if (c.Content && QByteArray(c.Content) == "/")
        ASSERT_TRUE(QDir().mkpath(path));
    else if (c.Content)
        folder.Write(QStringLiteral("state.xml"), c.Content);
    pugi::xml_document doc;
    QString reason;
    EXPECT_EQ(ReadXmlFile(path, "state", doc, &reason, c.MaxBytes), c.Expected);
    if (c.Expected == TXmlFileRead::Parsed) {
        // Checks that the document was really filled, not only that the status says Parsed.
        EXPECT_EQ(QString::fromUtf8(doc.child("state").child("value").text().get()), QStringLiteral("kept"));
    } else if (c.Expected != TXmlFileRead::Missing) {
        // Missing gets no check at all, so any reason set for an absent file is left unchecked.
        EXPECT_TRUE(reason.contains(QLatin1String(c.Reason))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(path)) << "the caller names the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadXmlFileTest,
    testing::Values(XmlFileCase{"Parsed", "<state><value>kept</value></state>", -1, TXmlFileRead::Parsed, ""},
                    XmlFileCase{"ParsedWithinTheLimit", "<state><value>kept</value></state>", 1024,
                                TXmlFileRead::Parsed, ""},
                    XmlFileCase{"NoFile", nullptr, -1, TXmlFileRead::Missing, ""},
                    XmlFileCase{"FolderInItsPlace", "/", -1, TXmlFileRead::Unreadable, ""},
                    XmlFileCase{"TagsThatDoNotMatch", "<state><value>kept</value></other>", -1,
                                TXmlFileRead::Malformed, "mismatch"},
                    XmlFileCase{"Empty", "", -1, TXmlFileRead::Malformed, "No document element"},
                    XmlFileCase{"AnotherRoot", "<other><value>kept</value></other>", -1,
                                TXmlFileRead::Malformed, "no state element"},
                    XmlFileCase{"LongerThanTheLimit", "<state><value>kept</value></state>", 10,
                                TXmlFileRead::Malformed, ""}),
    [](const testing::TestParamInfo<XmlFileCase>& info) { return std::string(info.param.Name); });

} // namespace
