<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Het pad &apos;%1&apos; kan niet in een .desktop-bestand worden geschreven.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Kan de map &apos;%1&apos; niet aanmaken.</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>&apos;%1&apos; is geen geldige datum.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Alle rechten voorbehouden.</translation>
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
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>Categorie toevoegen</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Pictogram kiezen:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Pictogram %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Voer de naam van de categorie in.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icoon</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>W&amp;issen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Deze categorie kan niet worden verwijderd of bewerkt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Weet u zeker dat u deze categorie wilt verwijderen? Alle taken in deze categorie worden dan ook verwijderd.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Verwijderde taken</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Taken verwijderd in de afgelopen %n dag:</numerusform>
            <numerusform>Taken verwijderd in de afgelopen %n dagen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Legen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Alle verwijderde taken vergeten? Ze kunnen daarna niet meer worden teruggezet.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>De opgeslagen lijsten worden niet getoond: %1
Het bestand blijft zoals het is; bij het opslaan van een lijst wordt het naast het nieuwe bewaard.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>&quot;%1&quot; (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>De herinnering van deze taken kon niet worden gelezen en staat daarom uit totdat u de taak bewerkt:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick is er nog</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Weet u zeker dat u deze taak wilt verwijderen?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Woorden, due:today, cat:Werk, prio:high, is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Opslaan als lijst</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Deze zoekopdracht bewaren als lijst in de categoriekeuze</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zoekbalk sluiten (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zoekbalk sluiten</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Onbekend: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Naam van de lijst:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Er is al een lijst met de naam &quot;%1&quot; opgeslagen. Vervangen?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Opgeslagen als de lijst &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>De lijst &quot;%1&quot; verwijderen? De taken erin blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Categorieën bewerken</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Taak toevoegen...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Taak toevoegen</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Taak bewerken</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Taken importeren...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Taken exporteren...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>&amp;Synchroniseren...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>O&amp;penen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>De lijst &quot;%1&quot; verwijderen</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Aantal taken:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Kan %1 niet verwijderen.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Kan de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Verlopen</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Komende 7 dagen</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Geen vervaldatum</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Deze taak heeft subtaken. Deze ook verwijderen?

&quot;Ja&quot; verwijdert ze mee; &quot;Nee&quot; behoudt ze als taken op het hoogste niveau.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Subtaak toevoegen</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Zelfstandig maken</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Vervaldatum: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Herinnering: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notitie: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Verkleind starten</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Voltooide taken onderaan</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Doorzichtigheid van het hoofdvenster</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Taaknaam</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Sorteer:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notities op het bureaublad</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Doorzichtigheid van de bureaubladnotities</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Herinneren met:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan de gegevens voor &apos;%1&apos; niet instellen</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 uur</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 uur</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Taaknaam:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Herinner over:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Herinnering: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Het wachtwoord wordt in de sleutelbos van het bureaublad bewaard.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Dit adres is niet versleuteld (http): het wachtwoord en de taken kunnen
door iedereen op de tussenliggende netwerken worden gelezen. Gebruik een
https-adres, tenzij u ze allemaal vertrouwt.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>Agenda&apos;s &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Nieuwe agenda...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>&amp;Taken met deze agenda synchroniseren</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Nu &amp;synchroniseren</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Bezig met synchroniseren</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Nog niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>Agen&amp;da:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Laatste resultaat:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>De agenda is niet aangemaakt: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>De agenda &quot;%1&quot; is op de server aangemaakt.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchroniseren: %1 van %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Agenda&apos;s zoeken...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Geen agenda&apos;s gevonden: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (alleen-lezen)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>De server heeft nog geen agenda voor taken.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>%n agenda voor taken gevonden.</numerusform>
            <numerusform>%n agenda&apos;s voor taken gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nieuwe agenda</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Naam van de agenda:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Agenda &quot;%1&quot; wordt aangemaakt...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Geen enkele certificaatautoriteit die dit systeem kent staat in voor het certificaat van de server.

SHA-256-vingerafdruk:
%1

Vertrouw dit certificaat alleen als de beheerder van de server u dezelfde vingerafdruk heeft gegeven. Vertrouwen?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Taak:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Prioriteit:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Herinnering:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Tijd van herinnering</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Datum van herinnering</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Elke N dagen</translation>
    </message>
    <message>
        <source>every </source>
        <translation>elke </translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Dagen tussen herhalingen</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Op bureaublad tonen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[nog %1 tekens, ongewijzigd bewaard]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Voer de naam van de taak in.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Een taak die zich herhaalt heeft een vervaldatum of een herinnering nodig.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Categorieën bewerken</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>&apos;%1&apos; is niet gevonden. Installeer dit programma opnieuw.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>geen sleutelbos bewaart het wachtwoord; voer het in bij Synchroniseren...</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; voer het wachtwoord in bij Synchroniseren...</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick draait al met de gegevensmap &apos;%1&apos; en reageert niet. Sluit het af voordat u het opnieuw start.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>&quot;%1&quot; toegevoegd</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, vervaldatum %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, herinnering %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>De herinnering ligt in het verleden: ze wordt meteen getoond.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>De tekst is te lang om toe te voegen.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick draait al met de gegevensmap &apos;%1&apos; en reageert niet; de taak is niet toegevoegd.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Onbekend in de zoekopdracht: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Een takenlijst met herinneringen en notities op het bureaublad.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Voegt een taak toe aan het draaiende programma, of aan de gegevensmap als het niet draait. Een dag aan het eind (today, tomorrow, friday, in 3 days, 2026-12-18, de korte datum) stelt de vervaldatum in en een tijd (9am, 17:30, noon) de herinnering.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Synchroniseert de taken nu met het account dat in het venster Synchronisatie is ingesteld, via het draaiende programma als dat er is; sluit af met 0 als de synchronisatie voltooid is.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Opent de taakeditor van het draaiende programma voor een nieuwe taak, of start het programma ermee.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Toont de taken die de zoekopdracht in WOORDEN vindt (woorden, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAAM, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), één per regel: vervaldatum, prioriteit, categorie en naam. Leest de gegevensmap zonder het draaiende programma te storen.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Met --list: ics toont de taken als één iCalendar-bestand.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>OPMAAK</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Meer woorden van de toe te voegen tekst, of de zoekopdracht van --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[WOORDEN...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync hoort alleen te staan.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list hoort alleen te staan.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format hoort bij --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category hoort bij --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Onbekende opmaak &apos;%1&apos;: de opmaak is ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Onbekend argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Probeer &apos;taskwick --help&apos;.</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(versie onbekend)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchroniseren: %1 van %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Geen terminal om te antwoorden: de synchronisatie stopt. Voer haar uit in een terminal of in het programma.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Doorgaan? [j/N] </translation>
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
        <translation>Er is geen synchronisatieaccount ingesteld: stel er een in in het venster Synchronisatie van het programma (Bestand, Synchroniseren).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>De sleutelbos gaf geen wachtwoord (%1): synchroniseren zonder wachtwoord.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick draait al met de gegevensmap &apos;%1&apos; en reageert niet.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 is geen datum</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>De tijdzone %2 van %1 is onbekend: gelezen als lokale tijd</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 is geen getal</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 ligt niet tussen 0 en 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 is geen herhalingsregel</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 heeft een COUNT boven %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>een alarm %1 voor of na een ontbrekende DUE</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>een VTODO zonder SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Het bestand is %1 MB; bestanden boven %2 MB (wat 100.000 taken innemen) worden niet gelezen.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Het bestand is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Het bestand is geen iCalendar-bestand: het begint niet met BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Het bestand is afgekapt: er ontbreekt een regel END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>Het bestand bevat geen volledige VCALENDAR.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Kan &apos;%1&apos; niet lezen: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>De taak herhaalt zich niet.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 is geen herhalingsregel.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Een taak die zich herhaalt heeft een vervaldatum of een herinnering nodig.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>De reeks is afgelopen.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Taak &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: de regel %1 is geen herhalingsregel</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: een taak die zich herhaalt heeft een vervaldatum of een herinnering nodig</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Kan &apos;%1&apos; niet opslaan: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>&apos;%1&apos; is te groot voor een bestand met opgeslagen lijsten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>&apos;%1&apos; is geen bestand met opgeslagen lijsten: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>het bevat geen element &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Kan de map &apos;%1&apos; niet aanmaken.</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>Het takenbestand vermeldt niet in welke regionale notatie de datums zijn geschreven, en in verschillende notaties lezen ze als verschillende dagen. Ze zijn gelezen in de huidige notatie (%1): %2 gelezen als %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Een kopie van het bestand zoals het was staat in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>De datums en tijden van de taken blijven in de regionale notatie waarin ze zijn geschreven, omdat ze niet in de nieuwe konden worden herschreven: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Herinnering %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>het bevat een waarde groter dan %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>het declareert een documenttype, dat niet wordt gelezen</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>het bevat een te lange naam of een te lang adres</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>het antwoord is geen WebDAV-multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>het somt meer dan %1 items op</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>het antwoord van de server is groter dan %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>het antwoord van de server is niet gelezen: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>de server verwijst door naar %1, dat niet versleuteld is: niet gevolgd</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>de server verwijst door naar %1; voer dat adres in als u het vertrouwt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>het certificaat van de server wordt niet vertrouwd (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>geen antwoord van de server</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>de server weigerde de gebruikersnaam of het wachtwoord (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>de server staat dit niet toe: de agenda is mogelijk alleen-lezen (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 staat niet op de server (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>de server antwoordde %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Synchronisatie gestopt: er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisatie mislukt: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>niets te wijzigen</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>hier %1 toegevoegd, %2 gewijzigd, %3 verwijderd</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>op de server %1 toegevoegd, %2 gewijzigd, %3 verwijderd</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 taak op de server is niet gelezen: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Gesynchroniseerd om %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>de synchronisatie is gestopt</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>&apos;%1&apos; is geen serveradres</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>geen CalDAV-dienst gevonden op %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>de server noemt geen agendaverzameling voor deze gebruiker</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>er bestaat al een agenda met de naam %1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>done</source>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>niet voltooid</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Tegelijk elders gewijzigd:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>geen ontgrendelde sleutelbos neemt het wachtwoord aan (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>het antwoord van de server is niet leesbaar: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>de items van de agenda zijn samen groter dan %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: groter dan %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>er is geen server ingesteld</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>de taken zijn niet geladen</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>de server heeft geen agenda voor taken waarin deze gebruiker mag schrijven</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: een tweede item met de UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Synchronisatie gestopt</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Gesynchroniseerd om %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Bezig met synchroniseren</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>De synchronisatiestatus &apos;%1&apos; is beschadigd (%2); de volgende synchronisatie vergelijkt de taken op UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Geen verwijderde taak heeft de identificatie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>De taak &quot;%1&quot; is al opgeslagen: ze is niet teruggezet.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>terugzetten van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Nieuwe categorieën: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Overgeslagen:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Nieuwe categorieën:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Anders gelezen:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(geen samenvatting)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>importeren van 1 taak</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>toevoegen van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>bewerken van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>voltooien van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>heropenen van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>verwijderen van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>De taak bestaat niet meer.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Een taak kan geen subtaak worden van zichzelf of van een van haar subtaken.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>zelfstandig maken van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>subtaak maken van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>verwijderen van categorie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>toevoegen van categorie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>bewerken van categorie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>uitzetten van herinnering &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>sluimeren van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Er is niets toe te voegen: de taak heeft geen naam.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Er is geen categorie met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>sluiten van notitie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>wijzigen van instellingen</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Een opgeslagen lijst heeft een naam nodig.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>De naam van een lijst is hoogstens %1 tekens lang.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>Er staat niets in de zoekbalk om als lijst op te slaan.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Kan het onleesbare &apos;%1&apos; niet opzij zetten om de lijst op te slaan.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>De opgeslagen lijsten konden niet worden gelezen; dat bestand is bewaard als &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>de instellingen</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>de taak &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>de categorie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Kan %1 niet ongedaan maken: er is sindsdien iets gewijzigd aan %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Kan %1 niet opnieuw uitvoeren: er is sindsdien iets gewijzigd aan %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Verwijderde taken...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Het wachtwoord wordt in de sleutelbos van het bureaublad bewaard.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Geen sleutelbos nam het wachtwoord aan: het wordt bewaard tot het programma afsluit.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Het wachtwoord kon niet worden opgeslagen: %1.

Het wordt bewaard tot het programma afsluit.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>iCalendar-bestanden (*.ics *.ical *.ifb);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; wordt gelezen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Taken importeren</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Er is niets geïmporteerd uit &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Niets te importeren uit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Importeren uit &quot;%1&quot;: %2

Deze taken importeren?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Taken exporteren</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>De taken zijn geëxporteerd, sommige zonder een onderdeel dat niet leesbaar is:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 taak geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Prioriteit: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Geen categorie</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categorie: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Geen herinnering</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Herinnering: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Geen vervaldatum</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Vervaldatum: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>De herinnering &apos;%1&apos; kon niet worden gelezen. Bewerk de taak om haar opnieuw in te stellen.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Aantal taken: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; is geen geldige datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; is geen geldige tijd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>&apos;%1&apos; is geen goedgevormd gegevensbestand: %2 (bij byte %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Meer dan één hoofdelement</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Tekst buiten het hoofdelement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; is geen geldige identificatie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; is geen record van &apos;%2&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln taak aan beide kanten gewijzigd, beide versies bewaard</numerusform>
            <numerusform>%Ln taken aan beide kanten gewijzigd, beide versies bewaard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln taak aan beide kanten gewijzigd, beide versies bewaard</numerusform>
            <numerusform>%Ln taken aan beide kanten gewijzigd, beide versies bewaard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln taak op de server is niet gelezen: %1</numerusform>
            <numerusform>%Ln taken op de server zijn niet gelezen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln taak kon niet worden verzonden: </numerusform>
            <numerusform>%Ln taken konden niet worden verzonden: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln taak kon niet worden verzonden: </numerusform>
            <numerusform>%Ln taken konden niet worden verzonden: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n taak toe te voegen</numerusform>
            <numerusform>%n taken toe te voegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n taak toe te voegen</numerusform>
            <numerusform>%n taken toe te voegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n al aanwezig</numerusform>
            <numerusform>%n al aanwezig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n ander item (geen taak) weggelaten</numerusform>
            <numerusform>%n andere items (geen taken) weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n ander item (geen taak) weggelaten</numerusform>
            <numerusform>%n andere items (geen taken) weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>De agenda &quot;%1&quot; op de server bevat de %Ln taak die ermee werd gesynchroniseerd niet meer. Deze synchronisatie zou hier die %Ln taak verwijderen.</numerusform>
            <numerusform>De agenda &quot;%1&quot; op de server bevat de %Ln taken die ermee werden gesynchroniseerd niet meer. Deze synchronisatie zou hier alle %Ln taken verwijderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>De enige taak (%Ln) is hier verwijderd. Deze synchronisatie zou alle taken (%Ln) van de agenda &quot;%1&quot; op de server verwijderen.</numerusform>
            <numerusform>Alle %Ln taken zijn hier verwijderd. Deze synchronisatie zou alle %Ln taken van de agenda &quot;%1&quot; op de server verwijderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Deze synchronisatie zou hier %Ln taak verwijderen en %1 op de server.</numerusform>
            <numerusform>Deze synchronisatie zou hier %Ln taken verwijderen en %1 op de server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>importeren van %n taak</numerusform>
            <numerusform>importeren van %n taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n taak geëxporteerd naar %1</numerusform>
            <numerusform>%n taken geëxporteerd naar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 op&amp;nieuw uitvoeren</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Er is niets geïmporteerd uit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 taken geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Met --add: de categorie van de toegevoegde taak; met --export: de categorie waarvan de taken worden geschreven.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Toont wat het importeren van het iCalendar-bestand BESTAND zou doen, in het draaiende programma of in het programma dat wordt gestart, en importeert de taken als u akkoord gaat. Het .desktop-bestand opent iCalendar-bestanden op deze manier.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Met --import: importeert zonder te vragen, via het draaiende programma als dat er is, en toont wat er is geïmporteerd; sluit af met 0 als het bestand gelezen is.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Schrijft de taken naar het iCalendar-bestand BESTAND zoals &quot;Taken exporteren...&quot; in het menu Bestand dat doet: alle taken, of met --category die van één categorie.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 hoort alleen te staan.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category hoort bij --add of --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes hoort bij --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 heeft een bestandsnaam nodig.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick draait al met de gegevensmap &apos;%1&apos; en reageert niet; er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick draait al met de gegevensmap &apos;%1&apos; en reageert niet; er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 noemt zichzelf als bovenliggende taak; de taak staat op het hoogste niveau.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>De taken %1 zijn in een kring elkaars subtaken; %2 staat op het hoogste niveau.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Bovenliggende taak</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Importeren uit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 taak geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 taken geïmporteerd.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>synchronisatie</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>Het importeren van &quot;%1&quot; is geannuleerd; er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Er is niets geïmporteerd uit &quot;%1&quot;: het importeren is geweigerd.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(bovenliggende taak ontbreekt)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, bovenliggende taak ontbreekt</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, subtaken voltooid: %2 van %3</translation>
    </message>
</context>
</TS>
