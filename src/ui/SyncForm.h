// The sync dialog: the CalDAV server, user and password, the calendar (listed from the server,
// or made there), sync on or off, "Sync Now" and the last result.
#pragma once

#include "sync/SyncEngine.h"
#include "ui/ProgramDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSyncScheduler;

class TFrmSyncForm : public TProgramDialog
{
    Q_OBJECT
public:
    TFrmSyncForm(TSyncEngine* engine, TSyncScheduler* scheduler, QWidget* owner = nullptr);

    // The account the controls describe.
    TSyncAccount BuildAccount() const;

    QLineEdit* EdtServer;
    QLineEdit* EdtUser;
    QLineEdit* EdtPassword;
    QComboBox* CmbCalendar;
    QPushButton* BtnFindCalendars;
    QPushButton* BtnNewCalendar;
    QCheckBox* ChkSync;
    QPushButton* BtnSyncNow;
    QLabel* LabPassword;
    // Shown while the address is http:// to another computer: the password would travel readable.
    QLabel* LabUnencrypted;
    QLabel* LabLastResult;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

public slots:
    void BtnFindCalendarsClick();
    void BtnNewCalendarClick();
    void BtnSyncNowClick();
    void BtnOkClick();

private:
    // Saves the account and the password; false when the account could not be saved.
    bool Apply();
    void ShowResult(const TSyncResult& result);
    // Asks whether to trust a certificate no authority vouches for; true when the user does.
    bool TrustCertificate(const QString& sha256);
    void CalendarsListed(const TCalendarList& list);
    // Empties the list of calendars, which no longer says what the server holds.
    void ClearCalendars();

    TSyncEngine* FEngine;
    TSyncScheduler* FScheduler;
    QStringList FTrusted;
    QString FHomeSet;
    bool FSyncAfterApply = false;
};

// Opens the dialog (modal) with the program's engine.
void OpenSyncSettings(QWidget* owner);
