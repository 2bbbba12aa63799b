/*
 * Maps a box kind to its buttons, then answers in one of three ways, checked in this order: as
 * closed when termination was requested, from the current TMessageAnswers, or by running a modal
 * QMessageBox. TMessageAnswers objects form a stack through CurrentAnswers. The constructor pushes
 * and the destructor restores the outer object, so objects must be destroyed in the reverse order
 * of their creation.
 */
#include "platform/MessageBox.h"
#include "data/uFunction.h"

#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QMessageBox>

int ShowMsg(const QString& text, int kind)
{
    return ShowMsg(text, kind, QString());
}

int ShowMsg(const QString& text, int kind, const QString& details)
{
    QMessageBox::StandardButtons buttons;
    switch (kind) {
    case MsgOk:
        buttons = QMessageBox::Ok;
        break;
    case MsgYesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case MsgYesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    default:
        // An unknown kind returns before any check, so it is neither shown nor recorded.
        return 0;
    }
    // Once the program is asked to end, no box holds it up: each counts as closed unanswered.
    const int closed = kind == MsgOk ? IDOK : kind == MsgYesNo ? IDNO : IDCANCEL;
    if (Platform::TerminationRequested())
        return closed;
    // Tested after the termination check, so calls made once termination is requested are not
    // recorded.
    if (TMessageAnswers* answers = TMessageAnswers::Current())
        return answers->Answer(text, kind, closed, details);
    QString title = ApplicationTitle();
    if (title.isEmpty())
        title = QApplication::applicationName();
    QMessageBox box(QMessageBox::Information, title, text, buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // exec runs a nested event loop until a button or the title bar closes the box.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
    default: // closed through the title bar, or the program asked to end
        return closed;
    }
}

namespace {
TMessageAnswers* CurrentAnswers = nullptr;
} // namespace

TMessageAnswers::TMessageAnswers(QList<int> answers) : FAnswers(std::move(answers)), FOuter(CurrentAnswers)
{
    CurrentAnswers = this;
}

TMessageAnswers::~TMessageAnswers()
{
    // Restores the outer object, so a planned answer never reaches an object that is already
    // destroyed, provided destruction keeps reverse order.
    CurrentAnswers = FOuter;
}

TMessageAnswers* TMessageAnswers::Current()
{
    return CurrentAnswers;
}

QStringList TMessageAnswers::Texts() const
{
    QStringList texts;
    for (const TShown& shown : FShown)
        texts.append(shown.Text);
    return texts;
}

int TMessageAnswers::Answer(const QString& text, int kind, int closed, const QString& details)
{
    const QList<int> offered = kind == MsgOk      ? QList<int>{IDOK}
                               : kind == MsgYesNo ? QList<int>{IDYES, IDNO}
                                                  : QList<int>{IDYES, IDNO, IDCANCEL};
    TShown shown{text, kind, closed, false, details};
    // With IDCANCEL planned first, a MsgYesNo call does not take it and returns IDNO unplanned;
    // the IDCANCEL stays for a later MsgYesNoCancel.
    if (!FAnswers.isEmpty() && offered.contains(FAnswers.first())) {
        shown.Result = FAnswers.takeFirst();
        shown.Planned = true;
    }
    FShown.append(shown);
    return shown.Result;
}
