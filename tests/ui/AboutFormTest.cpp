// The about box and the commands that lead out of the program: what is shown, and what
// would be handed to the desktop (the opener is replaced, so nothing is started).
#include "ui/AboutForm.h"
#include "TestFolder.h"
#include "UiTestSupport.h"
#include "app/Application.h"
#include "data/BaseVar.h"
#include "data/uXMLOperate.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "reminder/ImageList.h"
#include "ui/Func.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each test gets its own data folder, product information loaded from a string table written into
// that folder, and an opener that records what would be handed to the desktop instead of starting
// anything; TearDown undoes these in reverse order.
class AboutFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The guard is built before SoftInfo or the opener is touched and reset only after both
        // are restored, so its lifetime encloses every change the fixture makes.
        FProcess.emplace(FData.Path(), TFormatSettings{});
        // SoftInfo is global state; tests such as the e-mail cases overwrite fields of it, so the
        // copy is put back in TearDown to keep later tests unaffected.
        FSavedInfo = SoftInfo;
        // Product information as the start-up reads it: the string table and the version
        // that the build writes into the program's executable.
        FData.Write(QStringLiteral("Res.dll"), "1=Taskwick\n4=https://corvalen.example/taskwick/\n"
                                               "5=taskwick@corvalen.example\n");
        // The first test relies on this call reading the version "1.0.0" from the executable named
        // by TASKWICK_EXECUTABLE, and the texts from the table written just above.
        SoftInfo = LoadSoftInfo(FData.File(QStringLiteral("Res.dll")), QStringLiteral(TASKWICK_EXECUTABLE));
        SoftInfo.AppPath = ExecutableFolder();
        // Each request is appended in call order and reported as successful, so the tests can
        // count requests and compare them by index.
        Platform::SetOpener([this](const Platform::OpenRequest& request) {
            FRequests.append(request);
            return true;
        });
    }

    void TearDown() override
    {
        // The recording lambda captures this, so it is cleared before the fixture and FRequests
        // are destroyed.
        Platform::SetOpener({});
        SoftInfo = FSavedInfo;
        FProcess.reset();
    }

    // Shows the box as the about command does and runs `act` while it is open; the box is
    // closed afterwards if `act` left it open.
    void RunAboutBox(const std::function<void(TFrmAboutForm*)>& act)
    {
        // A QPointer turns null when the form is deleted, which lets the check after ShowAboutBox
        // tell whether closing also destroyed the box.
        QPointer<TFrmAboutForm> seen;
        // The returned value is only read after ShowAboutBox returns; dereferenced, it tells
        // whether the callback ran at all.
        auto opened = WhenDialogOpens<TFrmAboutForm>([&](TFrmAboutForm* form) {
            seen = form;
            act(form);
            // Closing here lets ShowAboutBox return even when `act` only inspected the box or
            // clicked a link.
            if (form->isVisible())
                form->close();
        });
        ShowAboutBox();
        EXPECT_TRUE(*opened) << "the about box did not open";
        EXPECT_TRUE(seen.isNull()) << "the about box is destroyed once it has closed";
    }

    TestFolder FData;
    std::optional<UiTestGuard> FProcess;
    RecSoftInfo FSavedInfo;
    QVector<Platform::OpenRequest> FRequests;
};

// Sets an environment variable for the life of the object.
class TScopedPath
{
public:
    // FOld is initialised before the body runs, so the earlier PATH is captured before it is
    // replaced, and the destructor writes that value back.
    explicit TScopedPath(const QString& value) : FOld(qgetenv("PATH")) { qputenv("PATH", value.toUtf8()); }
    ~TScopedPath() { qputenv("PATH", FOld); }

private:
    QByteArray FOld;
};

TEST_F(AboutFormTest, ShowsTheProductTextsAtTheirPlaces)
{
    ASSERT_EQ(SoftInfo.SoftVersion, QStringLiteral("1.0.0")) << "the executable's file version is 1.0.0.0";
    RunAboutBox([](TFrmAboutForm* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("About"));
        // 525 by 312 is the box's fixed size, which the later picture and e-mail checks also
        // compute with.
        EXPECT_EQ(form->size(), QSize(525, 312));
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a dialog border: not resizable";
        struct Text
        {
            QLabel* label;
            QPoint place;
            QString text;
        };
        const Text texts[] = {
            {form->LabProName, {40, 200}, "Taskwick"},
            {form->Version, {40, 232}, "1.0.0"},
            {form->Label2, {8, 288}, "Website:"},
        };
        for (const Text& t : texts) {
            EXPECT_EQ(t.label->pos(), t.place) << t.label->objectName().toStdString();
            EXPECT_EQ(t.label->text(), t.text) << t.label->objectName().toStdString();
            // A label narrower than its size hint would clip its text, so width at least the hint
            // means the whole text is visible.
            EXPECT_GE(t.label->width(), t.label->sizeHint().width()) << "the whole text is shown";
        }
        // The home page link stands at its place, or a little after its caption where a wide
        // font makes the caption reach that place.
        EXPECT_EQ(form->LabHome->text(), QStringLiteral("https://corvalen.example/taskwick/"));
        EXPECT_EQ(form->LabHome->y(), 288);
        // For example, if the caption ended at x 70 and the gap were 4, the link would stand at 74
        // instead of 56.
        EXPECT_EQ(form->LabHome->x(),
                  qMax(56, form->Label2->x() + form->Label2->width() + TFrmAboutForm::CaptionGap));
        EXPECT_EQ(form->Label1->text(), QStringLiteral("E-Mail:"));
        EXPECT_EQ(form->LabEmail->text(), QStringLiteral("taskwick@corvalen.example"));
        EXPECT_EQ(form->Label3->pos(), QPoint(40, 251));
        EXPECT_TRUE(form->Label3->text().contains(QStringLiteral("Corvalen")))
            << form->Label3->text().toStdString();
        EXPECT_FALSE(form->Label3->text().contains(u'\n'));
        EXPECT_EQ(form->LabProName->font().pixelSize(), 24);
        EXPECT_TRUE(form->LabProName->font().bold());
        // The casts give the initializer list a single element type, since the two links need not
        // be the same class.
        for (QLabel* link : {static_cast<QLabel*>(form->LabHome), static_cast<QLabel*>(form->LabEmail)}) {
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(link->accessibleName().isEmpty());
        }
    });
}

TEST_F(AboutFormTest, TheEmailAddressStaysInsideTheBox)
{
    struct Case
    {
        QString address;
        bool fitsAtItsPlace;
    };
    const Case cases[] = {
        {"a@b.example", true},
        {"taskwick@corvalen.example", false},
        {"a.much.longer.address.than.the.place.allows@corvalen.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        SoftInfo.EMail = c.address;
        RunAboutBox([&](TFrmAboutForm* form) {
            EXPECT_EQ(form->LabEmail->text(), c.address);
            EXPECT_EQ(form->LabEmail->width(), form->LabEmail->sizeHint().width())
                << "the whole address is shown";
            EXPECT_EQ(form->LabEmail->y(), 288);
            EXPECT_EQ(form->Label1->y(), 288);
            EXPECT_EQ(form->LabEmail->x() - form->Label1->x(), 40) << "caption and link move together";
            // The link's own place starts at x 384, so it fits when its right end stays inside the
            // width minus RightMargin; for a short address, 384 plus its width is well under that.
            const bool fits = 384 + form->LabEmail->width() <= 525 - TFrmAboutForm::RightMargin;
            if (fits) {
                EXPECT_EQ(form->Label1->pos(), QPoint(344, 288));
                EXPECT_EQ(form->LabEmail->pos(), QPoint(384, 288));
            } else {
                // geometry().right() is the last pixel column inside the label, hence the +1 to
                // compare with the margin line.
                EXPECT_EQ(form->LabEmail->geometry().right() + 1, 525 - TFrmAboutForm::RightMargin);
            }
            // Only the short address demands the fit; the longer ones are not required to miss it,
            // as their width depends on the font, and they are covered by the right-alignment
            // branch instead.
            if (c.fitsAtItsPlace) {
                EXPECT_TRUE(fits) << "a short address keeps its place";
            }
        });
    }
}

TEST_F(AboutFormTest, ThePictureCoversTheBoxWithItsLeftmostTenColumnsCutOff)
{
    RegisterPictures();
    const QImage picture =
        QImage(QStringLiteral(":/images/about.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(picture.size(), QSize(535, 308));
    RunAboutBox([&](TFrmAboutForm* form) {
        // The 535-wide picture at x -10 leaves exactly 525 columns, its columns 10 to 534, inside
        // the box.
        EXPECT_EQ(form->Image1->geometry(), QRect(-10, 0, 535, 308));
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), QSize(525, 312));
        // Rows above the texts, where only the picture is drawn.
        int same = 0;
        int shiftedBack = 0;
        // Rows 10 to 175 in steps of 15 give 12 rows and columns 0 to 518 in steps of 7 give 75
        // columns, the 900 samples below.
        for (int y = 10; y < 190; y += 15)
            for (int x = 0; x < 525; x += 7) {
                same += shown.pixel(x, y) == picture.pixel(x + 10, y);
                shiftedBack += shown.pixel(x, y) == picture.pixel(x, y);
            }
        const int samples = 12 * 75;
        // More than 855 of the 900 samples must match, which allows a few pixels to differ, for
        // instance where the style draws over the picture.
        EXPECT_GT(same, samples * 95 / 100) << "the box shows the picture from its 11th column on";
        // A plain area would match at both offsets; requiring fewer matches unshifted shows the
        // picture really is moved.
        EXPECT_LT(shiftedBack, same) << "the picture is not drawn from its first column";
    });
}

// The second click comes after setText, so the address is taken from the label's text at the
// moment of the click, not from SoftInfo.
TEST_F(AboutFormTest, TheEmailLinkOpensAMessageToItsOwnText)
{
    RunAboutBox([](TFrmAboutForm* form) {
        QTest::mouseClick(form->LabEmail, Qt::LeftButton);
        form->LabEmail->setText(QStringLiteral("someone.else@corvalen.example"));
        QTest::mouseClick(form->LabEmail, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // Pressed on the link and released beside it: no click.
        QTest::mousePress(form->LabEmail, Qt::LeftButton);
        QTest::mouseRelease(form->LabEmail, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    });
    ASSERT_EQ(FRequests.size(), 2);
    EXPECT_EQ(FRequests[0].Url.toString(), QStringLiteral("mailto:taskwick@corvalen.example"));
    EXPECT_EQ(FRequests[1].Url.toString(), QStringLiteral("mailto:someone.else@corvalen.example"));
    // A mailto address goes to the desktop's opener, so no program is named.
    EXPECT_TRUE(FRequests[0].Program.isEmpty());
}

TEST_F(AboutFormTest, TheHomePageLinkStartsTheSystemsWebBrowserWithItsText)
{
    TestFolder bin;
    bin.Write(QStringLiteral("x-www-browser"), "#!/bin/sh\nexit 0\n");
    // The script must be executable by its owner to be found on PATH as a program.
    QFile::setPermissions(bin.File(QStringLiteral("x-www-browser")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        TScopedPath path(bin.Path());
        RunAboutBox([](TFrmAboutForm* form) {
            form->LabHome->setText(QStringLiteral("https://elsewhere.example/page"));
            QTest::mouseClick(form->LabHome, Qt::LeftButton);
        });
    }
    ASSERT_EQ(FRequests.size(), 1);
    // When the browser program is found on PATH it is named directly and gets the link's current
    // text as its only argument.
    EXPECT_EQ(FRequests[0].Program, bin.File(QStringLiteral("x-www-browser")));
    EXPECT_EQ(FRequests[0].Arguments, QStringList{QStringLiteral("https://elsewhere.example/page")});

    // Without that program the desktop's opener gets the address.
    FRequests.clear();
    // A folder with no programs on PATH makes the browser lookup fail, and the home page is handed
    // over as a URL instead.
    TestFolder empty;
    {
        TScopedPath path(empty.Path());
        RunAboutBox([](TFrmAboutForm* form) { QTest::mouseClick(form->LabHome, Qt::LeftButton); });
    }
    ASSERT_EQ(FRequests.size(), 1);
    EXPECT_TRUE(FRequests[0].Program.isEmpty());
    // The box is built anew for this click, so the link shows the address from SoftInfo again, not
    // the one set in the first box.
    EXPECT_EQ(FRequests[0].Url, QUrl(QStringLiteral("https://corvalen.example/taskwick/")));
}

TEST_F(AboutFormTest, TheLinksAnswerTheKeyboardToo)
{
    RunAboutBox([](TFrmAboutForm* form) {
        // Return and Space each activate the link while A does nothing, which is why exactly two
        // requests are expected.
        QTest::keyClick(form->LabEmail, Qt::Key_Return);
        QTest::keyClick(form->LabEmail, Qt::Key_Space);
        QTest::keyClick(form->LabEmail, Qt::Key_A);
    });
    ASSERT_EQ(FRequests.size(), 2);
    EXPECT_EQ(FRequests[1].Url.toString(), QStringLiteral("mailto:taskwick@corvalen.example"));
}

TEST_F(AboutFormTest, TheHomePageAndMailCommandsHandTheProductInformationToTheDesktop)
{
    OpenHomePage();
    OpenMail();
    // With the address cleared, the command still sends a request, just with an empty address
    // after the scheme.
    SoftInfo.EMail.clear();
    OpenMail();
    ASSERT_EQ(FRequests.size(), 3);
    EXPECT_EQ(FRequests[0].Url, QUrl(QStringLiteral("https://corvalen.example/taskwick/")));
    EXPECT_EQ(FRequests[1].Url.toString(), QStringLiteral("mailto:taskwick@corvalen.example"));
    EXPECT_EQ(FRequests[2].Url.toString(), QStringLiteral("mailto:"))
        << "an empty address gives the bare scheme";
    for (const Platform::OpenRequest& request : FRequests)
        EXPECT_TRUE(request.Program.isEmpty());
}

TEST_F(AboutFormTest, TheHelpCommandOpensTheManualBesideTheExecutableOrAHelpFileThere)
{
    // A help file in the working folder is never the one opened.
    TestFolder elsewhere;
    elsewhere.Write(QStringLiteral("Help.chm"), "not this one");
    elsewhere.Write(QStringLiteral("index.html"), "not this one");
    const QString before = QDir::currentPath();
    // With the working folder holding both help files, any lookup relative to it would be caught
    // by the path checks below.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.Path()));
    const QString compiled = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
    ASSERT_FALSE(QFileInfo::exists(compiled));

    OpenHelp(); // no help file beside the executable: the manual's first page
    QFile file(compiled);
    // An empty file is enough here; the second call is expected to open it, so its existence is
    // what counts.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    OpenHelp(); // a help file put beside the executable comes first
    // The file is removed and the working folder restored before the assertions, so a failing
    // ASSERT cannot leave either behind for later tests.
    QFile::remove(compiled);
    QDir::setCurrent(before);

    ASSERT_EQ(FRequests.size(), 2);
    for (const Platform::OpenRequest& request : FRequests)
        ASSERT_TRUE(request.Url.isLocalFile()) << request.Url.toString().toStdString();
    EXPECT_EQ(FRequests[0].Url.toLocalFile(), ManualFolder() + QStringLiteral("index.html"));
    // The manual must be looked up beside the executable, never in the working folder set above.
    EXPECT_TRUE(FRequests[0].Url.toLocalFile().startsWith(QCoreApplication::applicationDirPath() + u'/'));
    EXPECT_EQ(FRequests[1].Url.toLocalFile(), compiled);
}

} // namespace
