// How reminders reach the user, kept in a file of its own in the state folder.
#pragma once

#include <QString>

enum class TRemindWith
{
    Popup,        // the reminder pop-up alone
    Notification, // a desktop notification, or the pop-up where no notification service runs
    Both,
};

struct TReminderPreferences
{
    TRemindWith RemindWith = TRemindWith::Popup;
    // The delay the user picked last in the pop-up: the notification's "Snooze".
    qint64 SnoozeSeconds = 5 * 60;
};

inline const QString ReminderPreferencesFileName = QStringLiteral("reminders.xml");

// The preferences at `path`; a missing or damaged file, or a value it does not know, reads as
// the default.
TReminderPreferences ReadReminderPreferences(const QString& path);
// Saves them atomically; returns an empty text on success, else the reason.
QString WriteReminderPreferences(const QString& path, const TReminderPreferences& preferences);
