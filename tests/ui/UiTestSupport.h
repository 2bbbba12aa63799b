// Helpers for widget tests: the process-wide objects of every test, modal dialogs answered the
// way a person would, and message boxes answered in advance.
#pragma once

#include "ScopedEnv.h"
#include "app/Application.h"
#include "data/FormatSettings.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// Message boxes answered in advance (TMessageAnswers): each ShowMsg takes the next of the planned
// answers (IDOK, IDYES, IDNO, IDCANCEL) and shows no box. When the object ends, each box that took
// no planned answer and each planned answer that no box took is a test failure.
class MessageAnswers : public TMessageAnswers
{
public:
    explicit MessageAnswers(QList<int> answers = {}) : TMessageAnswers(std::move(answers)) {}
    ~MessageAnswers() override
    {
        for (const TShown& shown : Shown())
            if (!shown.Planned)
                ADD_FAILURE() << "a message box that no answer was planned for (kind " << shown.Kind
                              << "): " << shown.Text.toStdString();
        for (int answer : Unused())
            ADD_FAILURE() << "no message box took the planned answer " << answer;
    }

    // The kinds (MsgOk, MsgYesNo, MsgYesNoCancel) of the boxes so far, in order.
    QList<int> Kinds() const
    {
        QList<int> kinds;
        for (const TShown& shown : Shown())
            kinds.append(shown.Kind);
        return kinds;
    }
};

// A wait of WhenDialogOpens that has not ended yet.
struct DialogWait
{
    QPointer<QTimer> Timer;
    std::string Dialog;
    std::shared_ptr<bool> Ended;
};

inline QList<DialogWait>& PendingDialogWaits()
{
    static QList<DialogWait> waits;
    return waits;
}

// Closes a modal window left open by a failing test, so that it cannot hang the run.
inline void CloseModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

inline std::string Describe(const QWidget* window)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + '"';
}

// Runs `act` once a modal dialog of class T is the active modal window, as a person acts on what
// they see. Any other modal window (the opener, a dialog below it) is passed over. The dialog is
// expected: none within `timeoutMs`, or none by the end of the test, is a test failure (and the
// modal window then open is closed); so is a dialog that `act` leaves open (it is closed too).
// The flag returned tells whether the dialog has opened.
template <typename T> std::shared_ptr<bool> WhenDialogOpens(std::function<void(T*)> act, int timeoutMs = 5000)
{
    const std::string name = T::staticMetaObject.className();
    auto opened = std::make_shared<bool>(false);
    auto ended = std::make_shared<bool>(false);
    auto* timer = new QTimer();
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act, timeoutMs, opened, ended, name] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            *opened = true;
            *ended = true;
            QPointer<T> guard(dialog);
            // As a person sees it: the dialog is the active window, holding the keyboard focus.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                ADD_FAILURE() << "the dialog " << name << " did not become active";
            act(dialog);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the dialog " << name << " was left open";
                guard->reject();
            }
        } else if ((*waited += 20) > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            *ended = true;
            QWidget* other = QApplication::activeModalWidget();
            ADD_FAILURE() << "no " << name << " opened within " << timeoutMs << " ms"
                          << (other ? "; closing the modal window open: " + Describe(other) : std::string());
            if (other)
                CloseModal(other);
        }
    });
    PendingDialogWaits().append({timer, name, ended});
    timer->start(20);
    return opened;
}

// Ends the waits of WhenDialogOpens at the end of a test: a dialog still awaited is a failure.
inline void EndDialogWaits()
{
    for (const DialogWait& wait : PendingDialogWaits()) {
        if (!*wait.Ended)
            ADD_FAILURE() << "no " << wait.Dialog << " opened before the end of the test";
        delete wait.Timer.data();
    }
    PendingDialogWaits().clear();
}

// While it lives, a modal window of class T is not expected: one that opens is a test failure
// and is closed at once. (QDialog covers every dialog and message box.)
template <typename T> class NoDialogOpens
{
public:
    NoDialogOpens()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
        FTimer.start(20);
    }
    ~NoDialogOpens() { Check(); }
    NoDialogOpens(const NoDialogOpens&) = delete;
    NoDialogOpens& operator=(const NoDialogOpens&) = delete;

    int Opened = 0;

private:
    void Check()
    {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++Opened;
        ADD_FAILURE() << "a modal window opened where none was expected: " << Describe(dialog);
        CloseModal(dialog);
    }

    QTimer FTimer;
};

// The guard of every widget test that uses the program's process-wide objects: made as the
// program makes them (CreateProcessObjects) over the test's folder, and ended as it ends them
// (DestroyProcessObjects). A dialog still awaited by WhenDialogOpens at the end is a test
// failure, and so is a message box that no test planned an answer for.
class UiTestGuard
{
public:
    UiTestGuard(const QString& folder, const TFormatSettings& formats) { Create(folder, formats); }
    ~UiTestGuard()
    {
        EndDialogWaits();
        Destroy();
    }
    UiTestGuard(const UiTestGuard&) = delete;
    UiTestGuard& operator=(const UiTestGuard&) = delete;

    // As the next start of the program: the objects ended and made again over `folder`.
    void Restart(const QString& folder, const TFormatSettings& formats)
    {
        Destroy();
        Create(folder, formats);
    }

private:
    static void Create(const QString& folder, const TFormatSettings& formats)
    {
        try {
            CreateProcessObjects(folder, formats);
        } catch (...) {
            Destroy();
            throw;
        }
    }
    static void Destroy()
    {
        DestroyProcessObjects();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MessageAnswers FUnplannedBoxes;
};
