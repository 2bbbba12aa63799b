/*
 * Edits the sync account held by a TSyncEngine: server, user, password, calendar and whether to
 * sync. The engine answers its requests (ListCalendars, CreateCalendar, Start) through signals,
 * and the dialog shows each answer in LabLastResult. Certificate fingerprints the user agrees to
 * trust collect in FTrusted. They reach the engine either at once, when a search or sync is
 * retried, or through BuildAccount when Apply runs. Ok and Sync Now both run Apply first; Ok then
 * closes the dialog and wakes the scheduler.
 */
#include "ui/SyncForm.h"

#include "data/Translation.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "sync/SyncPassword.h"
#include "sync/SyncScheduler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSyncForm::TFrmSyncForm(TSyncEngine* engine, TSyncScheduler* scheduler, QWidget* owner)
    : TProgramDialog(owner), FEngine(engine), FScheduler(scheduler)
{
    setObjectName(QStringLiteral("FrmSyncForm"));
    setWindowTitle(tr("Sync"));
    const TSyncAccount& account = engine->Account();
    // FTrusted starts from the stored list, so a fingerprint accepted in this dialog is added to
    // that list rather than replacing it.
    FTrusted = account.TrustedCertificates;

    EdtServer = new QLineEdit(account.Server, this);
    EdtServer->setObjectName(QStringLiteral("EdtServer"));
    EdtServer->setPlaceholderText(QStringLiteral("https://example.org/"));
    EdtServer->setMinimumWidth(320);
    EdtUser = new QLineEdit(account.User, this);
    EdtUser->setObjectName(QStringLiteral("EdtUser"));
    // Filled from the engine's current password; Apply compares the field against it to decide
    // whether the keyring is written again.
    EdtPassword = new QLineEdit(engine->Password(), this);
    EdtPassword->setObjectName(QStringLiteral("EdtPassword"));
    EdtPassword->setEchoMode(QLineEdit::Password);
    LabPassword = new QLabel(this);
    LabPassword->setObjectName(QStringLiteral("LabPassword"));
    LabPassword->setWordWrap(true);
    LabPassword->setText(tr("The password is kept in the desktop's keyring."));
    LabUnencrypted = new QLabel(
        tr("This address is not encrypted (http): the password and the tasks can\nbe read by anyone on the "
           "networks in between. Use an https address\nunless you trust them all."),
        this);
    LabUnencrypted->setObjectName(QStringLiteral("LabUnencrypted"));
    // Broken into lines by hand: a wrapped label would leave the fixed-size dialog a gap.
    LabUnencrypted->setVisible(SendsInTheClear(account.Server));

    CmbCalendar = new Accessibility::TLabelledComboBox(this);
    CmbCalendar->setObjectName(QStringLiteral("CmbCalendar"));
    CmbCalendar->setMinimumWidth(200);
    // Until a search lists the server's calendars, the box holds only the stored calendar,
    // captioned by its URL when no name was kept. An account with no calendar URL starts with an
    // empty box, which gives BuildAccount an empty URL and name.
    if (!account.CalendarUrl.isEmpty())
        CmbCalendar->addItem(account.CalendarName.isEmpty() ? account.CalendarUrl : account.CalendarName,
                             account.CalendarUrl);
    BtnFindCalendars = new QPushButton(tr("&Find Calendars"), this);
    BtnFindCalendars->setObjectName(QStringLiteral("BtnFindCalendars"));
    BtnNewCalendar = new QPushButton(tr("&New Calendar..."), this);
    BtnNewCalendar->setObjectName(QStringLiteral("BtnNewCalendar"));
    BtnNewCalendar->setEnabled(false); // once the server said where calendars are made

    ChkSync = new QCheckBox(tr("&Sync the tasks with this calendar"), this);
    ChkSync->setObjectName(QStringLiteral("ChkSync"));
    ChkSync->setChecked(account.Enabled);
    BtnSyncNow = new QPushButton(tr("Sync No&w"), this);
    BtnSyncNow->setObjectName(QStringLiteral("BtnSyncNow"));
    LabLastResult = new QLabel(this);
    LabLastResult->setObjectName(QStringLiteral("LabLastResult"));
    LabLastResult->setWordWrap(true);
    LabLastResult->setMinimumHeight(48);
    LabLastResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabLastResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A sync already running shows the scheduler's status, or "Syncing" when there is no
    // scheduler. Otherwise the last result is shown when its time is valid.
    if (engine->IsRunning())
        LabLastResult->setText(scheduler ? scheduler->Status() : tr("Syncing"));
    else if (engine->LastResult().When.isValid())
        ShowResult(engine->LastResult());
    else
        LabLastResult->setText(tr("Not synced yet."));

    BtnOk = new QPushButton(tr("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(tr("&Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* form = new QFormLayout;
    form->addRow(tr("Ser&ver:"), EdtServer);
    form->addRow(QString(), LabUnencrypted);
    form->addRow(tr("&User name:"), EdtUser);
    form->addRow(tr("&Password:"), EdtPassword);
    form->addRow(QString(), LabPassword);
    auto* calendarRow = new QHBoxLayout;
    calendarRow->addWidget(CmbCalendar, 1);
    calendarRow->addWidget(BtnFindCalendars);
    calendarRow->addWidget(BtnNewCalendar);
    auto* calendarLabel = new QLabel(tr("C&alendar:"), this);
    Accessibility::NameAfterLabel(calendarLabel, CmbCalendar);
    form->addRow(calendarLabel, calendarRow);
    form->addRow(QString(), ChkSync);
    auto* syncRow = new QHBoxLayout;
    syncRow->addWidget(BtnSyncNow);
    syncRow->addStretch(1);
    form->addRow(QString(), syncRow);
    form->addRow(tr("Last result:"), LabLastResult);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(BtnFindCalendars, &QPushButton::clicked, this,
            [this] { RunCommand([this] { BtnFindCalendarsClick(); }); });
    connect(BtnNewCalendar, &QPushButton::clicked, this,
            [this] { RunCommand([this] { BtnNewCalendarClick(); }); });
    connect(BtnSyncNow, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnSyncNowClick(); }); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnOkClick(); }); });
    // Cancel skips Apply, but certificates trusted during a retried search or sync have already
    // been handed to the engine's account.
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The warning follows the address as it is typed, not only the stored one.
    connect(EdtServer, &QLineEdit::textChanged, this,
            [this](const QString& address) { LabUnencrypted->setVisible(SendsInTheClear(address)); });
    connect(engine, &TSyncEngine::CalendarsListed, this, &TFrmSyncForm::CalendarsListed);
    connect(engine, &TSyncEngine::CalendarCreated, this,
            [this](const TCalendarInfo& made, const QString& error) {
                // Re-enabled whatever the outcome, since BtnNewCalendarClick disabled it while the
                // request ran; it stays off while no home set is known.
                BtnNewCalendar->setEnabled(!FHomeSet.isEmpty());
                if (!error.isEmpty()) {
                    LabLastResult->setText(tr("The calendar was not made: %1").arg(error));
                    return;
                }
                // The new calendar is appended and selected, so Ok stores it without a fresh
                // search.
                CmbCalendar->addItem(made.Name, made.Url);
                CmbCalendar->setCurrentIndex(CmbCalendar->count() - 1);
                LabLastResult->setText(tr("The calendar \"%1\" was made on the server.").arg(made.Name));
            });
    connect(engine, &TSyncEngine::Started, this, [this] { LabLastResult->setText(tr("Syncing")); });
    connect(engine, &TSyncEngine::Progress, this, [this](int done, int total) {
        // Counts are formatted in the current locale, e.g. 1234 as "1,234" in an English one.
        LabLastResult->setText(
            tr("Syncing %1 of %2").arg(QLocale().toString(done), QLocale().toString(total)));
    });
    connect(engine, &TSyncEngine::Finished, this, &TFrmSyncForm::ShowResult);
    // The size the layout asks for, kept.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TSyncAccount TFrmSyncForm::BuildAccount() const
{
    // Starts from the engine's account, so fields this dialog does not edit are carried over
    // unchanged.
    TSyncAccount account = FEngine->Account();
    account.Server = EdtServer->text().trimmed();
    account.User = EdtUser->text().trimmed();
    account.CalendarUrl = CmbCalendar->currentData().toString();
    // With nothing selected the index is -1, and both the URL and the name come out empty.
    account.CalendarName = CmbCalendar->currentIndex() >= 0 ? CmbCalendar->currentText() : QString();
    account.Enabled = ChkSync->isChecked();
    account.TrustedCertificates = FTrusted;
    return account;
}

void TFrmSyncForm::BtnFindCalendarsClick()
{
    // Stays disabled until CalendarsListed answers, so the button cannot start a second search
    // meanwhile.
    BtnFindCalendars->setEnabled(false);
    LabLastResult->setText(tr("Looking for calendars..."));
    // Uses the fields as typed, before any Apply, so calendars can be found for an account not yet
    // saved.
    FEngine->ListCalendars(EdtServer->text(), EdtUser->text().trimmed(), EdtPassword->text());
}

void TFrmSyncForm::ClearCalendars()
{
    // Also forgets the home set, so New Calendar stays off until a later listing reports one.
    CmbCalendar->clear();
    FHomeSet.clear();
    BtnNewCalendar->setEnabled(false);
}

void TFrmSyncForm::CalendarsListed(const TCalendarList& list)
{
    BtnFindCalendars->setEnabled(true);
    // What was listed before belongs to another search: a failed one leaves no calendar to pick.
    if (!list.Error.isEmpty() || !list.UntrustedCertificate.isEmpty())
        ClearCalendars();
    // Once the user trusts the fingerprint, only the engine account's trusted list changes; the
    // search is then repeated with the typed fields.
    if (!list.UntrustedCertificate.isEmpty()) {
        if (TrustCertificate(list.UntrustedCertificate)) {
            TSyncAccount account = FEngine->Account();
            account.TrustedCertificates = FTrusted;
            FEngine->SetAccount(account);
            BtnFindCalendarsClick();
        } else {
            LabLastResult->setText(tr("The server's certificate is not trusted."));
        }
        return;
    }
    // The home set is taken even from a listing that reported an error. A server that says where
    // calendars are made but lists none still allows New Calendar.
    FHomeSet = list.HomeSet;
    BtnNewCalendar->setEnabled(!FHomeSet.isEmpty());
    if (!list.Error.isEmpty()) {
        LabLastResult->setText(tr("No calendars found: %1").arg(list.Error));
        return;
    }
    // The previous pick is kept by URL when the new list still has it. Otherwise the first item is
    // picked, or none for an empty list; e.g. with a stored URL missing from three calendars,
    // index 0 is picked.
    const QString current = CmbCalendar->currentData().toString();
    CmbCalendar->clear();
    for (const TCalendarInfo& c : list.Calendars)
        CmbCalendar->addItem(c.Writable ? c.Name : tr("%1 (read-only)").arg(c.Name), c.Url);
    const int keep = CmbCalendar->findData(current);
    CmbCalendar->setCurrentIndex(keep >= 0 ? keep : (CmbCalendar->count() > 0 ? 0 : -1));
    // %n lets the translation choose the plural form for the count.
    LabLastResult->setText(list.Calendars.isEmpty()
                               ? tr("The server has no calendar for tasks yet.")
                               : tr("%n calendar(s) for tasks found.", nullptr, int(list.Calendars.size())));
}

void TFrmSyncForm::BtnNewCalendarClick()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("New Calendar"), tr("Name of the calendar:"),
                                               QLineEdit::Normal, tr("Tasks"), &ok)
                             .trimmed();
    // A cancelled prompt, or a name that is blank after trimming, sends no request.
    if (!ok || name.isEmpty())
        return;
    BtnNewCalendar->setEnabled(false);
    LabLastResult->setText(tr("Making the calendar \"%1\"...").arg(name));
    // Made under the home set from the last listing; the CalendarCreated handler re-enables the
    // button.
    FEngine->CreateCalendar(FHomeSet, name, EdtUser->text().trimmed(), EdtPassword->text());
}

// Only adds to FTrusted, skipping duplicates; each caller passes the list to the engine itself.
bool TFrmSyncForm::TrustCertificate(const QString& sha256)
{
    const int answer =
        ShowMsg(tr("No authority this system knows vouches for the server's certificate.\n\nSHA-256 "
                   "fingerprint:\n%1\n\nTrust this certificate only if the server's owner gave you the same "
                   "fingerprint. Trust it?")
                    .arg(sha256),
                MsgYesNo);
    if (answer != IDYES)
        return false;
    if (!FTrusted.contains(sha256))
        FTrusted.append(sha256);
    return true;
}

bool TFrmSyncForm::Apply()
{
    const TSyncAccount account = BuildAccount();
    // The keyring is asked once for each new password (or account), not at every sync.
    const bool newPassword = EdtPassword->text() != FEngine->Password() ||
                             account.Server != FEngine->Account().Server ||
                             account.User != FEngine->Account().User;
    // A rejected account (non-empty error) stops here, before the password or the scheduler is
    // touched, so Ok leaves the dialog open.
    const QString error = FEngine->SetAccount(account);
    if (!error.isEmpty()) {
        ShowMsg(error, MsgOk);
        return false;
    }
    const QString password = EdtPassword->text();
    // The engine gets the typed password in every accepted case; only the keyring write below
    // depends on the conditions.
    FEngine->SetPassword(password);
    if (FScheduler)
        FScheduler->AccountChanged();
    // The keyring is skipped when the server or user is empty, or when none of the password,
    // server and user changed.
    if (account.Server.isEmpty() || account.User.isEmpty() || !newPassword)
        return true;
    // The label is held by QPointer so the callback changes it only while it still exists; the
    // failure message is shown either way.
    const QPointer<QLabel> note = LabPassword;
    WriteSyncPassword(account.Server, account.User, password, [note](const QString& failure) {
        if (note)
            note->setText(failure.isEmpty() ? Taskwick::tr("The password is kept in the desktop's keyring.")
                                            : Taskwick::tr("No keyring took the password: it is kept "
                                                           "until the program ends."));
        if (!failure.isEmpty())
            ShowMsg(Taskwick::tr("The password could not be stored: %1.\n\nIt is kept "
                                 "until the program ends.")
                        .arg(failure),
                    MsgOk);
    });
    return true;
}

void TFrmSyncForm::BtnSyncNowClick()
{
    if (!Apply())
        return;
    FEngine->Start();
}

void TFrmSyncForm::BtnOkClick()
{
    if (!Apply())
        return;
    // The scheduler is woken after the dialog closes, and only for an enabled account.
    accept();
    if (FEngine->Account().Enabled && FScheduler)
        FScheduler->Wake();
}

void TFrmSyncForm::ShowResult(const TSyncResult& result)
{
    QString text = result.Summary();
    // At most the first five skipped items are listed, one per line, below the summary.
    if (!result.Skipped.isEmpty())
        text += QLatin1Char('\n') + result.Skipped.mid(0, 5).join(QLatin1Char('\n'));
    LabLastResult->setText(text);
    // The user is asked only while the dialog is visible; a hidden dialog just updates the label.
    // On Yes, the fingerprint goes into the engine's account and the sync starts again.
    if (!result.UntrustedCertificate.isEmpty() && isVisible() &&
        TrustCertificate(result.UntrustedCertificate)) {
        TSyncAccount account = FEngine->Account();
        account.TrustedCertificates = FTrusted;
        FEngine->SetAccount(account);
        FEngine->Start();
    }
}

void OpenSyncSettings(QWidget* owner)
{
    // Without a sync engine nothing opens; the scheduler may be null, which the dialog checks
    // before each use.
    if (!SyncEngine)
        return;
    TFrmSyncForm form(SyncEngine, SyncScheduler, owner);
    form.exec();
}
