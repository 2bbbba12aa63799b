<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Der Pfad „%1“ lässt sich nicht in einen Desktop-Eintrag schreiben.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>„%1“ ist kein gültiges Datum.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über Taskwick</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Symbol wählen:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Bitte geben Sie einen Namen für die Kategorie ein.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Diese Kategorie kann weder gelöscht noch bearbeitet werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Möchten Sie diese Kategorie wirklich löschen? Alle Aufgaben darin werden ebenfalls gelöscht.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Gelöschte Aufgaben</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>In den letzten %n Tag gelöschte Aufgaben:</numerusform>
            <numerusform>In den letzten %n Tagen gelöschte Aufgaben:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht am</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Alle gelöschten Aufgaben endgültig verwerfen? Sie lassen sich danach nicht mehr wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Die gespeicherten Listen werden nicht angezeigt: %1
Die Datei bleibt unverändert; wenn Sie eine Liste speichern, wird sie neben der neuen aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>„%1“ („%2“)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Die Erinnerung dieser Aufgaben ließ sich nicht lesen und ist deshalb ausgeschaltet, bis Sie die Aufgabe bearbeiten:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick läuft weiter im Benachrichtigungsfeld</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Möchten Sie diese Aufgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Wörter, due:today, cat:Arbeit, prio:high, is:open …</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Als Liste speichern</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Diese Suche als Liste in der Kategorieauswahl behalten</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Unbekannt: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Name der Liste:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Eine Liste namens „%1“ ist bereits gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Als Liste „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Liste „%1“ entfernen? Ihre Aufgaben bleiben unverändert.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Aufgabe hinzufügen …</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Aufgaben importieren …</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Aufgaben exportieren …</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>S&amp;ynchronisieren …</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Taskwick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Übe&amp;r Taskwick</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Liste „%1“ entfernen</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Anzahl Aufgaben:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Nächste 7 Tage</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Ohne Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Diese Aufgabe hat Unteraufgaben. Sollen sie ebenfalls gelöscht werden?

„Ja“ löscht sie mit, „Nein“ behält sie als Aufgaben der obersten Ebene.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Zur eigenständigen Aufgabe machen</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Fällig am: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Erinnerung am: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Erledigte Aufgaben nach unten</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Deckkraft des Hauptfensters</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notizen auf dem Desktop</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Deckkraft der Desktop-Notizen</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Erinnern per:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Nicht mehr</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 Stunden</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Erinnern in:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Erinnerung: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Diese Adresse ist nicht verschlüsselt (http): Passwort und Aufgaben kann
jeder in den Netzen dazwischen mitlesen. Verwenden Sie eine https-Adresse,
es sei denn, Sie vertrauen allen.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>Kalender &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Neuer Kalender …</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>Aufgaben mit diesem Kalender s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht synchronisiert.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Letztes Ergebnis:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>Der Kalender wurde nicht angelegt: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Der Kalender „%1“ wurde auf dem Server angelegt.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronisiere %1 von %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Kalender werden gesucht …</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Keine Kalender gefunden: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>Auf dem Server gibt es noch keinen Kalender für Aufgaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>%n Kalender für Aufgaben gefunden.</numerusform>
            <numerusform>%n Kalender für Aufgaben gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Name des Kalenders:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Kalender „%1“ wird angelegt …</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Keine Zertifizierungsstelle, die dieses System kennt, bürgt für das Zertifikat des Servers.

SHA-256-Fingerabdruck:
%1

Vertrauen Sie diesem Zertifikat nur, wenn Ihnen der Betreiber des Servers denselben Fingerabdruck genannt hat. Vertrauen?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Fällig am:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Erinnerung:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Uhrzeit der Erinnerung</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Datum der Erinnerung</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Alle N Tage</translation>
    </message>
    <message>
        <source>every </source>
        <translation>alle </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Tage zwischen den Wiederholungen</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Auf dem Desktop zeigen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[weitere Zeichen: %1, unverändert beibehalten]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Bitte geben Sie einen Namen für die Aufgabe ein.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Eine wiederkehrende Aufgabe braucht ein Fälligkeitsdatum oder eine Erinnerung.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>„%1“ wurde nicht gefunden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>kein Schlüsselbund enthält das Passwort; geben Sie es unter „Synchronisieren …“ ein</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; geben Sie das Passwort unter „Synchronisieren …“ ein</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick läuft bereits mit dem Datenordner „%1“ und antwortet nicht. Beenden Sie es, bevor Sie es erneut starten.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>„%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, fällig am %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, Erinnerung am %1 um %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>Die Erinnerung liegt in der Vergangenheit: Sie erscheint sofort.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>Der Text ist zu lang, um ihn hinzuzufügen.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick läuft bereits mit dem Datenordner „%1“ und antwortet nicht; die Aufgabe wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Unbekannt in der Abfrage: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Eine Aufgabenliste mit Erinnerungen und Desktop-Notizen.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Fügt dem laufenden Programm eine Aufgabe hinzu, oder dem Datenordner, wenn keines läuft. Ein Tag am Ende (heute, morgen, übermorgen, Freitag, in 3 Tagen, 2026-12-18, das kurze Datum) setzt das Fälligkeitsdatum, eine Uhrzeit (9:00, 17:30, 17 Uhr) die Erinnerung.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Synchronisiert die Aufgaben jetzt mit dem Konto aus dem Dialog „Synchronisieren“, über das laufende Programm, wenn eines läuft; endet mit 0, wenn die Synchronisierung abgeschlossen wurde.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Öffnet im laufenden Programm den Editor für eine neue Aufgabe oder startet das Programm damit.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Gibt die Aufgaben aus, die die Abfrage in WÖRTER findet (Wörter, due:today, due:overdue, due:next7days, due:&lt;JJJJ-MM-TT, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), eine pro Zeile: Fälligkeitsdatum, Priorität, Kategorie und Name. Liest den Datenordner, ohne das laufende Programm zu stören.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Mit --list: ics gibt die Aufgaben als eine iCalendar-Datei aus.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Weitere Wörter des hinzuzufügenden Textes oder die Abfrage von --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[WÖRTER …]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync steht allein.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list steht allein.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format gehört zu --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category gehört zu --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Unbekanntes Format „%1“: Das Format ist ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Siehe „taskwick --help“.</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(Version unbekannt)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronisiere %1 von %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Kein Terminal für eine Antwort: Die Synchronisierung bricht ab. Starten Sie sie in einem Terminal oder im Programm.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Fortfahren? [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Es ist kein Konto zum Synchronisieren eingerichtet: Richten Sie eines im Programm ein (Datei, Synchronisieren).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>Der Schlüsselbund lieferte kein Passwort (%1): Synchronisierung ohne Passwort.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick läuft bereits mit dem Datenordner „%1“ und antwortet nicht.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 ist kein Datum</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>Die Zeitzone %2 von %1 ist unbekannt: als Ortszeit gelesen</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 liegt nicht zwischen 0 und 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 ist keine Wiederholungsregel</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 hat einen COUNT über %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>ein Alarm %1 vor oder nach einem fehlenden DUE</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>ein VTODO ohne SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 „%2“: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Die Datei ist %1 MB groß; Dateien über %2 MB (so viel wie 100.000 Aufgaben) werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Die Datei ist keine iCalendar-Datei: Sie beginnt nicht mit BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Die Datei ist abgeschnitten: Eine Zeile END:VCALENDAR fehlt.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>Die Datei enthält keinen vollständigen VCALENDAR.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>Die Aufgabe wiederholt sich nicht.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 ist keine Wiederholungsregel.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Eine wiederkehrende Aufgabe braucht ein Fälligkeitsdatum oder eine Erinnerung.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>Die Serie ist zu Ende.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Aufgabe „%1“</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: Die Regel %1 ist keine Wiederholungsregel</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: Eine wiederkehrende Aufgabe braucht ein Fälligkeitsdatum oder eine Erinnerung</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>„%1“ ist zu groß für eine Datei gespeicherter Listen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>„%1“ ist keine Datei gespeicherter Listen: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>sie enthält kein Element &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>Die Aufgabendatei gibt nicht an, in welchen Regionalformaten ihre Daten geschrieben wurden, und je nach Format ergeben sie andere Tage. Sie wurden in den aktuellen Formaten (%1) gelesen: %2 als %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Eine Kopie der ursprünglichen Datei liegt in „%1“.</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Datum und Uhrzeit der Aufgaben bleiben in den Regionalformaten, in denen sie geschrieben wurden, da sie sich nicht in die neuen umschreiben ließen: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Erinnerung am %1 um %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>sie enthält einen Wert über %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>sie deklariert einen Dokumenttyp, der nicht gelesen wird</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>sie enthält einen überlangen Namen oder eine überlange Adresse</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>die Antwort ist kein WebDAV-Multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>sie führt mehr als %1 Einträge auf</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>die Antwort des Servers ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>die Antwort des Servers wurde nicht gelesen: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>der Server leitet auf %1 um, das nicht verschlüsselt ist: nicht gefolgt</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>der Server leitet auf %1 um; geben Sie diese Adresse ein, wenn Sie ihr vertrauen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>dem Zertifikat des Servers wird nicht vertraut (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>keine Antwort vom Server</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>der Server hat Benutzername oder Passwort abgelehnt (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>der Server erlaubt das nicht: Der Kalender ist vielleicht schreibgeschützt (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 gibt es auf dem Server nicht (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Synchronisierung abgebrochen: Nichts wurde geändert</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nichts zu ändern</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>hier: %1 hinzugefügt, %2 geändert, %3 gelöscht</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>auf dem Server: %1 hinzugefügt, %2 geändert, %3 gelöscht</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 Aufgabe auf dem Server wurde nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Synchronisiert um %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>die Synchronisierung wurde abgebrochen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>„%1“ ist keine Serveradresse</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>kein CalDAV-Dienst unter %1 gefunden</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>der Server nennt für diesen Benutzer keinen Kalenderordner</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>ein Kalender namens %1 ist bereits vorhanden</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Gleichzeitig anderswo geändert:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>kein entsperrter Schlüsselbund nimmt das Passwort auf (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>die Antwort des Servers ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>die Einträge des Kalenders sind zusammen größer als %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: größer als %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>kein Server eingestellt</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>die Aufgaben sind nicht geladen</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>der Server hat keinen Aufgabenkalender, in den dieser Benutzer schreiben darf</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: ein zweiter Eintrag mit der UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Synchronisierung abgebrochen</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert um %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>Der Synchronisierungsstand „%1“ ist beschädigt (%2); die nächste Synchronisierung vergleicht die Aufgaben anhand ihrer UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Keine gelöschte Aufgabe hat die Kennung „%1“.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>Die Aufgabe „%1“ ist bereits vorhanden: Sie wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>„%1“ wiederherstellen</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Neue Kategorien: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Neue Kategorien:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Anders gelesen:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>Import einer Aufgabe</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>„%1“ als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>„%1“ als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>Die Aufgabe ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Eine Aufgabe kann keine Unteraufgabe ihrer selbst oder einer ihrer Unteraufgaben werden.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>„%1“ eigenständig machen</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>„%1“ zur Unteraufgabe machen</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ löschen</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>Nicht mehr an „%1“ erinnern</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>Später an „%1“ erinnern</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Nichts hinzuzufügen: Die Aufgabe hat keinen Namen.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Es gibt keine Kategorie namens „%1“.</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>Notiz „%1“ schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Eine gespeicherte Liste braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>Der Name einer Liste darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>In der Suchleiste steht keine Suche, die sich als Liste speichern ließe.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Die unlesbare Datei „%1“ lässt sich nicht beiseitelegen, um die Liste zu speichern.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Die gespeicherten Listen ließen sich nicht lesen; die Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>die Aufgabe „%1“</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>die Kategorie „%1“</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>„%1“ lässt sich nicht rückgängig machen: %2 wurde seitdem geändert. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>„%1“ lässt sich nicht wiederholen: %2 wurde seitdem geändert. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Gelöschte Aufgaben …</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Kein Schlüsselbund hat das Passwort angenommen: Es wird bis zum Beenden des Programms aufbewahrt.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Das Passwort konnte nicht gespeichert werden: %1.

Es wird bis zum Beenden des Programms aufbewahrt.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics *.ical *.ifb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>„%1“ wird gelesen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Aus „%1“ wurde nichts importiert.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Nichts zu importieren aus „%1“: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Import aus „%1“: %2

Diese Aufgaben importieren?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Aufgaben exportieren</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Die Aufgaben wurden exportiert, manche ohne einen Teil, der sich nicht lesen ließ:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 Aufgabe nach %1 exportiert</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorität: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Keine Kategorie</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Erinnerung: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Ohne Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Fällig am: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Die Erinnerung „%1“ ließ sich nicht lesen. Bearbeiten Sie die Aufgabe, um sie neu zu setzen.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Anzahl Aufgaben: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>„%1“ ist keine wohlgeformte Datendatei: %2 (bei Byte %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Mehr als ein Wurzelelement</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Text außerhalb des Wurzelelements</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>„%1“ ist keine gültige Kennung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>„%1“ ist kein Datensatz von „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln Aufgabe auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
            <numerusform>%Ln Aufgaben auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln Aufgabe auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
            <numerusform>%Ln Aufgaben auf beiden Seiten geändert, beide Fassungen behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln Aufgabe auf dem Server wurde nicht gelesen: %1</numerusform>
            <numerusform>%Ln Aufgaben auf dem Server wurden nicht gelesen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln Aufgabe ließ sich nicht senden: </numerusform>
            <numerusform>%Ln Aufgaben ließen sich nicht senden: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln Aufgabe ließ sich nicht senden: </numerusform>
            <numerusform>%Ln Aufgaben ließen sich nicht senden: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n Aufgabe zum Hinzufügen</numerusform>
            <numerusform>%n Aufgaben zum Hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n Aufgabe zum Hinzufügen</numerusform>
            <numerusform>%n Aufgaben zum Hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n bereits vorhanden</numerusform>
            <numerusform>%n bereits vorhanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n anderer Eintrag (keine Aufgabe) ausgelassen</numerusform>
            <numerusform>%n andere Einträge (keine Aufgaben) ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n anderer Eintrag (keine Aufgabe) ausgelassen</numerusform>
            <numerusform>%n andere Einträge (keine Aufgaben) ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>Der Kalender „%1“ auf dem Server enthält die %Ln mit ihm synchronisierte Aufgabe nicht mehr. Diese Synchronisierung würde sie auch hier löschen.</numerusform>
            <numerusform>Der Kalender „%1“ auf dem Server enthält die %Ln mit ihm synchronisierten Aufgaben nicht mehr. Diese Synchronisierung würde alle %Ln auch hier löschen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>Die %Ln Aufgabe wurde hier gelöscht. Diese Synchronisierung würde sie auch im Kalender „%1“ auf dem Server löschen.</numerusform>
            <numerusform>Alle %Ln Aufgaben wurden hier gelöscht. Diese Synchronisierung würde alle %Ln Aufgaben des Kalenders „%1“ auf dem Server löschen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Diese Synchronisierung würde hier %Ln Aufgabe löschen und auf dem Server %1.</numerusform>
            <numerusform>Diese Synchronisierung würde hier %Ln Aufgaben löschen und auf dem Server %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>Import von %n Aufgabe</numerusform>
            <numerusform>Import von %n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n Aufgabe nach %1 exportiert</numerusform>
            <numerusform>%n Aufgaben nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Aus „%1“ wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 Aufgaben nach %2 exportiert</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Mit --add: die Kategorie der hinzugefügten Aufgabe; mit --export: die Kategorie, deren Aufgaben geschrieben werden.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Zeigt im laufenden Programm oder in dem Programm, das gestartet wird, was der Import der iCalendar-Datei DATEI bewirken würde, und importiert die Aufgaben, wenn Sie zustimmen. Der Desktop-Eintrag öffnet iCalendar-Dateien auf diese Weise.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Mit --import: importiert ohne Rückfrage, über das laufende Programm, wenn eines läuft, und gibt aus, was importiert wurde; endet mit 0, wenn die Datei gelesen wurde.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Schreibt die Aufgaben in die iCalendar-Datei DATEI, wie es „Aufgaben exportieren …“ im Menü „Datei“ tut: alle Aufgaben oder mit --category die einer Kategorie.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 steht allein.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category gehört zu --add oder --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes gehört zu --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick läuft bereits mit dem Datenordner „%1“ und antwortet nicht; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick läuft bereits mit dem Datenordner „%1“ und antwortet nicht; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 nennt sich selbst als übergeordnete Aufgabe; sie steht auf der obersten Ebene.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Die Aufgaben %1 sind im Kreis Unteraufgaben voneinander; %2 steht auf der obersten Ebene.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Übergeordnete Aufgabe</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Import aus „%1“: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 Aufgabe importiert.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 Aufgaben importiert.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>Der Import von „%1“ wurde abgebrochen; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Aus „%1“ wurde nichts importiert: Der Import wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(übergeordnete Aufgabe fehlt)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, übergeordnete Aufgabe fehlt</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, Unteraufgaben erledigt: %2 von %3</translation>
    </message>
</context>
</TS>
