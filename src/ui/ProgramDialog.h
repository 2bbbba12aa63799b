// What every dialog of the program does when it is shown.
#pragma once

#include <QDialog>

class QShowEvent;

class TProgramDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;

protected:
    // Gives the dialog one size that cannot be changed, and a title bar with the system menu
    // and the close button only.
    void SetFixedDialogSize(int width, int height);
    // Runs FormShow as a command each time the program shows the dialog; a show that the
    // window system sends (the dialog restored from minimised) runs nothing.
    void showEvent(QShowEvent* event) override;
    // Gives the dialog the program's window appearance. A dialog that does more on showing
    // calls this first.
    virtual void FormShow();

private:
    bool FFittedToFont = false;
};
