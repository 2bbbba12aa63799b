<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No due date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category of the task added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
