// The program's message box: shown for real and answered with its buttons, and answered in
// advance without being shown.
#include "platform/MessageBox.h"
#include "UiTestSupport.h"
#include "data/uFunction.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// Fixture that gives each test a known application title and puts the previous title back
// afterwards, so the title check in the button test does not depend on what other tests set.
class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before it is replaced, so that TearDown can restore it.
        FTitle = ApplicationTitle();
        SetApplicationTitle(QStringLiteral("Taskwick 1.0.0"));
    }
    void TearDown() override
    {
        // Runs first, while this test's title is still in place; the title is restored only after
        // it.
        EndDialogWaits();
        SetApplicationTitle(FTitle);
    }

private:
    QString FTitle;
};

// One row of the button table: the kind passed to ShowMsg, the buttons the box must offer, how the
// box is answered, and the value ShowMsg must then return.
struct BoxCase
{
    const char* Name;
    int Kind;
    QMessageBox::StandardButtons Buttons;
    Qt::Key Key; // pressed instead of a click when not Qt::Key_unknown
    // Read only when Key is Qt::Key_unknown; the Escape rows leave it at NoButton.
    QMessageBox::StandardButton Clicked;
    int Result;
};

// Lets gtest print a failing parameter by its case name instead of as raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.Name;
}

class MessageBoxButtonTest : public MessageBoxTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(MessageBoxButtonTest, ShowsTheTextUnderTheTitleWithItsButtonsAndReturnsTheOneChosen)
{
    const BoxCase& c = GetParam();
    // The handler runs while ShowMsg below holds the box open modally, so it checks the box and
    // then answers it; *opened tells afterwards whether it ran at all.
    auto opened = WhenDialogOpens<QMessageBox>([&c](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Taskwick 1.0.0"));
        EXPECT_EQ(box->text(), QStringLiteral("Delete the task?"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->standardButtons(), c.Buttons);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        // Escape rows answer with the key instead of a button, and the table gives the result
        // Escape must yield: IDOK for the Ok box, IDNO for Yes/No, IDCANCEL for Yes/No/Cancel.
        if (c.Key != Qt::Key_unknown) {
            QTest::keyClick(box, c.Key);
            return;
        }
        QAbstractButton* button = box->button(c.Clicked);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    // ShowMsg returns only once the handler has closed the box, mapping the button used to its ID
    // value.
    EXPECT_EQ(ShowMsg(QStringLiteral("Delete the task?"), c.Kind), c.Result);
    EXPECT_TRUE(*opened);
    // Once ShowMsg has returned, no modal widget is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Buttons a MsgYesNo box must show; YesNoCancel below is the set for MsgYesNoCancel.
const QMessageBox::StandardButtons YesNo = QMessageBox::Yes | QMessageBox::No;
const QMessageBox::StandardButtons YesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// The last argument names each instance after its case, so a failure reads as, for example,
// YesNoEscape rather than a number.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxButtonTest,
    ::testing::Values(
        BoxCase{"OkClicked", MsgOk, QMessageBox::Ok, Qt::Key_unknown, QMessageBox::Ok, IDOK},
        BoxCase{"OkEscape", MsgOk, QMessageBox::Ok, Qt::Key_Escape, QMessageBox::NoButton, IDOK},
        BoxCase{"YesClicked", MsgYesNo, YesNo, Qt::Key_unknown, QMessageBox::Yes, IDYES},
        BoxCase{"NoClicked", MsgYesNo, YesNo, Qt::Key_unknown, QMessageBox::No, IDNO},
        BoxCase{"YesNoEscape", MsgYesNo, YesNo, Qt::Key_Escape, QMessageBox::NoButton, IDNO},
        BoxCase{"ThreeYesClicked", MsgYesNoCancel, YesNoCancel, Qt::Key_unknown, QMessageBox::Yes, IDYES},
        BoxCase{"ThreeNoClicked", MsgYesNoCancel, YesNoCancel, Qt::Key_unknown, QMessageBox::No, IDNO},
        BoxCase{"CancelClicked", MsgYesNoCancel, YesNoCancel, Qt::Key_unknown, QMessageBox::Cancel, IDCANCEL},
        BoxCase{"ThreeEscape", MsgYesNoCancel, YesNoCancel, Qt::Key_Escape, QMessageBox::NoButton, IDCANCEL}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.Name); });

TEST_F(MessageBoxTest, AnUnknownKindShowsNothingAndReturnsZero)
{
    // Counts message boxes opened while it lives; Opened must stay 0 because the kind 9 is none of
    // the known kinds.
    NoDialogOpens<QMessageBox> none;
    EXPECT_EQ(ShowMsg(QStringLiteral("?"), 9), 0);
    EXPECT_EQ(none.Opened, 0);
}

TEST_F(MessageBoxTest, AnswersPlannedInAdvanceShowNoBoxAndAreTakenInOrder)
{
    NoDialogOpens<QMessageBox> none;
    // One planned answer is taken per ShowMsg call, in list order, and no box is shown. Traced:
    // IDNO goes to the first call and IDYES to the second; IDCANCEL is refused by the Yes/No box,
    // so it is still left for the fourth call.
    TMessageAnswers answers({IDNO, IDYES, IDCANCEL});
    EXPECT_EQ(ShowMsg(QStringLiteral("first"), MsgYesNo), IDNO);
    EXPECT_EQ(ShowMsg(QStringLiteral("second"), MsgYesNoCancel), IDYES);
    // An answer the box does not offer is not taken: the box counts as closed unanswered.
    EXPECT_EQ(ShowMsg(QStringLiteral("third"), MsgYesNo), IDNO);
    // After three calls only IDCANCEL is still waiting, which proves the third call did not use it
    // up.
    EXPECT_EQ(answers.Unused(), QList<int>{IDCANCEL});
    EXPECT_EQ(ShowMsg(QStringLiteral("fourth"), MsgYesNoCancel), IDCANCEL);
    // None left: closed unanswered as well.
    EXPECT_EQ(ShowMsg(QStringLiteral("fifth"), MsgOk), IDOK);
    EXPECT_EQ(answers.Texts(), QStringList({"first", "second", "third", "fourth", "fifth"}));
    // Shown records every call, planned or not; Planned is false for the third and the fifth,
    // which were closed unanswered.
    QList<bool> planned;
    QList<int> results;
    for (const TMessageAnswers::TShown& shown : answers.Shown()) {
        planned.append(shown.Planned);
        results.append(shown.Result);
    }
    EXPECT_EQ(planned, QList<bool>({true, true, false, true, false}));
    EXPECT_EQ(results, QList<int>({IDNO, IDYES, IDNO, IDCANCEL, IDOK}));
    EXPECT_TRUE(answers.Unused().isEmpty());
    EXPECT_EQ(none.Opened, 0);
}

TEST_F(MessageBoxTest, TheAnswererMadeLastAnswersAndTheOuterOneAgainAfterIt)
{
    NoDialogOpens<QMessageBox> none;
    // Answerers nest like a stack: the one made last takes the calls, and once it is destroyed the
    // outer one answers again; each records only the texts it answered.
    TMessageAnswers outer({IDYES});
    {
        TMessageAnswers inner({IDNO});
        EXPECT_EQ(ShowMsg(QStringLiteral("inner"), MsgYesNo), IDNO);
        EXPECT_EQ(inner.Texts(), QStringList{QStringLiteral("inner")});
    }
    EXPECT_EQ(ShowMsg(QStringLiteral("outer"), MsgYesNo), IDYES);
    EXPECT_EQ(outer.Texts(), QStringList{QStringLiteral("outer")});
}

} // namespace
