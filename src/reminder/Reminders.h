// The free functions of the reminder objects, the pop-up and the desktop notes. Each is declared
// in the header of the file that holds its body; this header gathers them.
#pragma once

#include "reminder/MarkForm.h"              // the desktop notes
#include "reminder/ReminderDesktop.h"       // InstallReminderDesktop
#include "reminder/ReminderNotifications.h" // RemindOf, ReminderHandled, ...
#include "reminder/ReminderThread.h"        // StartTaskReminder, StartAllReminders, ...
#include "reminder/ShowTaskForm.h"          // ShowReminderPopup
