/*
 * Reads and writes the reminder preferences as a small XML file with a <reminders> root that holds
 * <remindwith> and <snooze>. Reading starts from the struct's defaults and overwrites only the
 * values it accepts.
 */
#include "data/ReminderPreferences.h"

#include "data/SaveFile.h"
#include "data/XmlBytes.h"

#include <QFile>

#include <pugixml.hpp>

namespace {

constexpr qint64 kLongestSnoozeSeconds = 24 * 3600;

const char* RemindWithText(TRemindWith value)
{
    switch (value) {
    case TRemindWith::Notification:
        return "notification";
    case TRemindWith::Both:
        return "both";
    case TRemindWith::Popup:
        break;
    }
    // Popup, and any value that no case names, is written as "popup".
    return "popup";
}

} // namespace

TReminderPreferences ReadReminderPreferences(const QString& path)
{
    TReminderPreferences preferences;
    pugi::xml_document doc;
    // At most 64 KiB are read; any result other than Parsed keeps every default.
    if (ReadXmlFile(path, "reminders", doc, nullptr, 64 * 1024) != TXmlFileRead::Parsed)
        return preferences;
    const pugi::xml_node root = doc.child("reminders");
    const QByteArray with(root.child("remindwith").text().as_string());
    if (with == "notification")
        preferences.RemindWith = TRemindWith::Notification;
    else if (with == "both")
        preferences.RemindWith = TRemindWith::Both;
    // A missing or non-numeric value reads as 0, which, like anything over a day, keeps the
    // default delay.
    const long long snooze = root.child("snooze").text().as_llong(0);
    if (snooze > 0 && snooze <= kLongestSnoozeSeconds)
        preferences.SnoozeSeconds = snooze;
    return preferences;
}

QString WriteReminderPreferences(const QString& path, const TReminderPreferences& preferences)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("reminders");
    root.append_child("remindwith").text().set(RemindWithText(preferences.RemindWith));
    root.append_child("snooze").text().set(static_cast<long long>(preferences.SnoozeSeconds));
    TXmlByteWriter writer;
    doc.save(writer, "  ");
    return SaveFileAtomically(path, writer.Data);
}
