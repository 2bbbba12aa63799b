// The reminder objects and desktop notes that the use cases keep in step with the files.
#pragma once

// Puts the reminder objects and desktop notes in place for the use cases. Called once at start.
void InstallReminderDesktop();
