<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Ścieżki &apos;%1&apos; nie można zapisać w pliku .desktop.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Nie można utworzyć katalogu &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>&apos;%1&apos; nie jest prawidłową datą.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Strona WWW:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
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
        <translation>Dodaj kategorię</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Wybierz ikonę:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Ikona %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Proszę podać nazwę kategorii.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Tej kategorii nie można usunąć ani edytować.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Czy na pewno usunąć tę kategorię? Zostaną usunięte również wszystkie zadania z tej kategorii.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Usunięte zadania</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Zadania usunięte w ciągu ostatniego %n dnia:</numerusform>
            <numerusform>Zadania usunięte w ciągu ostatnich %n dni:</numerusform>
            <numerusform>Zadania usunięte w ciągu ostatnich %n dni:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Opróżnij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Zapomnieć wszystkie usunięte zadania? Nie będzie można ich potem przywrócić.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Zapisane listy nie są wyświetlane: %1
Plik pozostaje bez zmian; zapisanie listy zachowa go obok nowego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>„%1” (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Nie udało się odczytać przypomnienia tych zadań, więc jest wyłączone do czasu edycji zadania:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick działa w tle</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Czy na pewno usunąć to zadanie?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Słowa, due:today, cat:Praca, prio:high, is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Zapisz jako listę</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Zachowaj to wyszukiwanie jako listę w wyborze kategorii</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zamknij pasek wyszukiwania (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Nieznane: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nazwa listy:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Lista o nazwie „%1” jest już zapisana. Zastąpić ją?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Zapisano jako listę „%1”.</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Usunąć listę „%1”? Jej zadania pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Edytuj kategorie</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Dodaj zadanie...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Edytuj zadanie</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importuj zadania...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Eksportuj zadania...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>&amp;Synchronizuj...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ot&amp;wórz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>Strona &amp;domowa</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Usuń listę „%1”</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Liczba zadań:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Nie można usunąć %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Nie można utworzyć katalogu %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Zaległe</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Następne 7 dni</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Bez terminu</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>To zadanie ma podzadania. Czy je też usunąć?

„Tak” usuwa je razem z nim; „Nie” zostawia je jako zadania najwyższego poziomu.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Dodaj podzadanie</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Przekształć w samodzielne zadanie</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Termin: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Przypomnienie: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notatka: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Start z systemem</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Minimalizuj przy starcie</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Wykonane na dole</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Krycie okna głównego</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Sortuj:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notatki na pulpicie</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Krycie notatek na pulpicie</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Przypominaj przez:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się ustawić danych dla &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 godziny</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 godzin</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 godzin</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Nazwa zadania:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Treść:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Przypomnij za:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Przypomnienie: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Hasło jest przechowywane w bazie kluczy środowiska.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Ten adres nie jest szyfrowany (http): hasło i zadania może odczytać
każdy w sieciach pośredniczących. Użyj adresu https, chyba że ufasz
im wszystkim.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Znajdź kalendarze</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Nowy kalendarz...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>&amp;Synchronizuj zadania z tym kalendarzem</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Synchronizuj &amp;teraz</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Jeszcze nie synchronizowano.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;wer:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>&amp;Kalendarz:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Ostatni wynik:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>Nie utworzono kalendarza: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Kalendarz „%1” został utworzony na serwerze.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronizowanie %1 z %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Wyszukiwanie kalendarzy...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Nie znaleziono kalendarzy: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (tylko do odczytu)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>Serwer nie ma jeszcze kalendarza zadań.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>Znaleziono %n kalendarz zadań.</numerusform>
            <numerusform>Znaleziono %n kalendarze zadań.</numerusform>
            <numerusform>Znaleziono %n kalendarzy zadań.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nowy kalendarz</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Nazwa kalendarza:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Tworzenie kalendarza „%1”...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Żaden urząd certyfikacji znany temu systemowi nie poświadcza certyfikatu serwera.

Odcisk SHA-256:
%1

Zaufaj temu certyfikatowi tylko wtedy, gdy właściciel serwera podał ci ten sam odcisk. Zaufać mu?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Zadanie:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Termin:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Priorytet:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Przypomnij:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Godzina przypomnienia</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Data przypomnienia</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Powtarzanie:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>W dni robocze</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Co N dni</translation>
    </message>
    <message>
        <source>every </source>
        <translation>co </translation>
    </message>
    <message>
        <source> days</source>
        <translation> dni</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Liczba dni między powtórzeniami</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Pokaż na pulpicie</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[jeszcze %1 znaków, zachowanych bez zmian]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Proszę podać nazwę zadania.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Powtarzające się zadanie wymaga terminu lub przypomnienia.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Edytuj kategorie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>Nie znaleziono &apos;%1&apos;. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>żadna baza kluczy nie przechowuje hasła; podaj je w oknie Synchronizuj...</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; podaj hasło w oknie Synchronizuj...</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick jest już uruchomiony z katalogiem danych &apos;%1&apos; i nie odpowiada. Zamknij go przed ponownym uruchomieniem.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>Dodano „%1”</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, termin %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, przypomnienie %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>Przypomnienie jest w przeszłości: pojawi się od razu.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>Tekst jest za długi, by go dodać.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick jest już uruchomiony z katalogiem danych &apos;%1&apos; i nie odpowiada; zadania nie dodano.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Nieznane w zapytaniu: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Lista zadań z przypomnieniami i notatkami na pulpicie.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Dodaje zadanie do działającego programu albo, gdy program nie działa, do katalogu danych. Dzień na końcu (today, tomorrow, friday, in 3 days, 2026-12-18, data krótka) ustawia termin, a godzina (9am, 17:30, noon) przypomnienie.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Synchronizuje teraz zadania z kontem ustawionym w oknie Synchronizacja, przez działający program, jeśli jest uruchomiony; kończy się kodem 0, gdy synchronizacja się powiodła.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Otwiera edytor zadań działającego programu dla nowego zadania albo uruchamia program z tym edytorem.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Wypisuje zadania znalezione przez zapytanie w SŁOWACH (słowa, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAZWA, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), po jednym w wierszu: termin, priorytet, kategoria i nazwa. Czyta katalog danych, nie przeszkadzając działającemu programowi.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Z --list: ics wypisuje zadania jako jeden plik iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Dalsze słowa dodawanego tekstu albo zapytanie dla --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[SŁOWA...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync musi występować samodzielnie.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list musi występować samodzielnie.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format wymaga --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category wymaga --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Nieznany format &apos;%1&apos;: dostępny format to ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add podano więcej niż raz.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Nieznany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Spróbuj &apos;taskwick --help&apos;.</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(wersja nieznana)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronizowanie %1 z %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Brak terminala do udzielenia odpowiedzi: synchronizacja zostaje przerwana. Uruchom ją w terminalu lub w programie.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Kontynuować? [t/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>t</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Nie ustawiono konta synchronizacji: ustaw je w oknie Synchronizacja programu (Plik, Synchronizuj).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>Baza kluczy nie podała hasła (%1): synchronizacja bez hasła.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick jest już uruchomiony z katalogiem danych &apos;%1&apos; i nie odpowiada.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 nie jest datą</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>Strefa czasowa %2 w %1 jest nieznana: odczytano jako czas lokalny</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 nie jest liczbą</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 nie mieści się między 0 a 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 nie jest regułą powtarzania</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 ma COUNT większe niż %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>alarm %1 przed lub po nieistniejącym DUE</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>VTODO bez SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 „%2”: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Plik ma %1 MB; pliki powyżej %2 MB (tyle zajmuje 100 000 zadań) nie są odczytywane.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Plik nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Plik nie jest plikiem iCalendar: nie zaczyna się od BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Plik jest urwany: brakuje wiersza END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>Plik nie zawiera pełnego VCALENDAR.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Nie można odczytać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>Zadanie się nie powtarza.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 nie jest regułą powtarzania.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Powtarzające się zadanie wymaga terminu lub przypomnienia.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>Seria się zakończyła.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Zadanie „%1”</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: reguła %1 nie jest regułą powtarzania</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: powtarzające się zadanie wymaga terminu lub przypomnienia</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>&apos;%1&apos; jest za duży, by być plikiem zapisanych list.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>&apos;%1&apos; nie jest plikiem zapisanych list: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>nie zawiera elementu &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Nie można utworzyć katalogu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>Plik zadań nie podaje, w jakich formatach regionalnych zapisano jego daty, a w różnych formatach oznaczają one różne dni. Odczytano je w bieżących formatach (%1): %2 odczytano jako %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Kopia pliku w poprzedniej postaci znajduje się w &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Daty i godziny zadań pozostają w formatach regionalnych, w których je zapisano, ponieważ nie udało się ich przepisać w nowych: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Wykonane</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Przypomnienie %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>zawiera wartość większą niż %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>deklaruje typ dokumentu, który nie jest odczytywany</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>zawiera za długą nazwę lub adres</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>odpowiedź nie jest odpowiedzią WebDAV multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>wymienia więcej niż %1 elementów</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>odpowiedź serwera jest większa niż %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>nie odczytano odpowiedzi serwera: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>serwer przekierowuje do %1, który nie jest szyfrowany: nie wykonano przekierowania</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>serwer przekierowuje do %1; wpisz ten adres, jeśli mu ufasz</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>certyfikat serwera nie jest zaufany (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>brak odpowiedzi serwera</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>serwer odrzucił nazwę użytkownika lub hasło (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>serwer na to nie pozwala: kalendarz może być tylko do odczytu (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 nie ma na serwerze (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>serwer odpowiedział %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Synchronizację przerwano: nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronizacja się nie powiodła: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nic do zmiany</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>tutaj: dodano %1, zmieniono %2, usunięto %3</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>na serwerze: dodano %1, zmieniono %2, usunięto %3</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 zadanie na serwerze nie zostało odczytane: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Zsynchronizowano o %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>synchronizację przerwano</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>&apos;%1&apos; nie jest adresem serwera</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>nie znaleziono usługi CalDAV pod adresem %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>serwer nie podaje zbioru kalendarzy dla tego użytkownika</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>kalendarz o nazwie %1 już istnieje</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>done</source>
        <translation>wykonane</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>niewykonane</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Zmienione w tym samym czasie gdzie indziej:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>żadna odblokowana baza kluczy nie przyjmuje hasła (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>nie można odczytać odpowiedzi serwera: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>elementy kalendarza mają łącznie więcej niż %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: więcej niż %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>nie ustawiono serwera</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>zadania nie są wczytane</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>serwer nie ma kalendarza zadań, do którego ten użytkownik może zapisywać</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: drugi element z UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Synchronizację przerwano</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano o %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>Stan synchronizacji &apos;%1&apos; jest uszkodzony (%2); następna synchronizacja porówna zadania według UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Żadne usunięte zadanie nie ma identyfikatora &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>Zadanie „%1” jest już zapisane: nie zostało przywrócone.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>przywrócenie „%1”</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Nowe kategorie: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Pominięte:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Nowe kategorie:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Odczytane inaczej:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(bez tytułu)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>import 1 zadania</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>dodanie „%1”</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>edytowanie „%1”</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>oznaczenie „%1” jako wykonane</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>oznaczenie „%1” jako niewykonane</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>usunięcie „%1”</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>Tego zadania już nie ma.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Zadanie nie może stać się podzadaniem samego siebie ani jednego ze swoich podzadań.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>odłączenie „%1” od zadania nadrzędnego</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>przekształcenie „%1” w podzadanie</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>usunięcie kategorii „%1”</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>dodanie kategorii „%1”</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>edytowanie kategorii „%1”</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>wyłączenie przypomnienia „%1”</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>odłożenie przypomnienia „%1”</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Nie ma czego dodać: zadanie nie ma nazwy.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Nie ma kategorii o nazwie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>zamknięcie notatki „%1”</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>zapisanie ustawień</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Zapisana lista musi mieć nazwę.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>Nazwa listy może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>Na pasku wyszukiwania nie ma nic do zapisania jako lista.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Nie można przenieść nieczytelnego pliku &apos;%1&apos;, aby zapisać listę.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Nie udało się odczytać zapisanych list; ten plik zachowano jako &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>zadanie „%1”</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>kategorię „%1”</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Nie można cofnąć: %1. Od tego czasu zmieniono %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Nie można ponowić: %1. Od tego czasu zmieniono %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Usunięte zadania...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Hasło jest przechowywane w bazie kluczy środowiska.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Żadna baza kluczy nie przyjęła hasła: zostanie zachowane do zamknięcia programu.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Nie udało się zachować hasła: %1.

Zostanie zachowane do zamknięcia programu.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics *.ical *.ifb);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Wczytywanie „%1”...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importuj zadania</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Nic nie zaimportowano z „%1”.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Nie ma nic do zaimportowania z „%1”: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Import z „%1”: %2

Zaimportować te zadania?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Eksportuj zadania</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Zadania wyeksportowano, niektóre bez części, której nie da się odczytać:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>Wyeksportowano 1 zadanie do %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorytet: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategoria: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Bez przypomnienia</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Przypomnienie: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Bez terminu</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Termin: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Nie udało się odczytać przypomnienia &apos;%1&apos;. Edytuj zadanie, aby ustawić je ponownie.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Liczba zadań: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; nie jest prawidłową datą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; nie jest prawidłową godziną</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>&apos;%1&apos; nie jest poprawnie zbudowanym plikiem danych: %2 (w bajcie %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Więcej niż jeden element główny</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Tekst poza elementem głównym</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; nie jest prawidłowym identyfikatorem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; nie jest rekordem &apos;%2&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln zadanie zmienione po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%Ln zadania zmienione po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%Ln zadań zmienionych po obu stronach, zachowano obie wersje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln zadanie zmienione po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%Ln zadania zmienione po obu stronach, zachowano obie wersje</numerusform>
            <numerusform>%Ln zadań zmienionych po obu stronach, zachowano obie wersje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>i jeszcze %Ln</numerusform>
            <numerusform>i jeszcze %Ln</numerusform>
            <numerusform>i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln zadanie na serwerze nie zostało odczytane: %1</numerusform>
            <numerusform>%Ln zadania na serwerze nie zostały odczytane: %1</numerusform>
            <numerusform>%Ln zadań na serwerze nie zostało odczytanych: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>Nie udało się wysłać %Ln zadania: </numerusform>
            <numerusform>Nie udało się wysłać %Ln zadań: </numerusform>
            <numerusform>Nie udało się wysłać %Ln zadań: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>Nie udało się wysłać %Ln zadania: </numerusform>
            <numerusform>Nie udało się wysłać %Ln zadań: </numerusform>
            <numerusform>Nie udało się wysłać %Ln zadań: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n zadanie do dodania</numerusform>
            <numerusform>%n zadania do dodania</numerusform>
            <numerusform>%n zadań do dodania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n zadanie do dodania</numerusform>
            <numerusform>%n zadania do dodania</numerusform>
            <numerusform>%n zadań do dodania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n już istnieje</numerusform>
            <numerusform>%n już istnieją</numerusform>
            <numerusform>%n już istnieje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n inny element (nie zadanie) pominięty</numerusform>
            <numerusform>%n inne elementy (nie zadania) pominięte</numerusform>
            <numerusform>%n innych elementów (nie zadań) pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n inny element (nie zadanie) pominięty</numerusform>
            <numerusform>%n inne elementy (nie zadania) pominięte</numerusform>
            <numerusform>%n innych elementów (nie zadań) pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>Kalendarz „%1” na serwerze nie zawiera już %Ln zadania z nim synchronizowanego. Ta synchronizacja usunęłaby tutaj to %Ln zadanie.</numerusform>
            <numerusform>Kalendarz „%1” na serwerze nie zawiera już %Ln zadań z nim synchronizowanych. Ta synchronizacja usunęłaby tutaj wszystkie %Ln zadania.</numerusform>
            <numerusform>Kalendarz „%1” na serwerze nie zawiera już %Ln zadań z nim synchronizowanych. Ta synchronizacja usunęłaby tutaj wszystkie %Ln zadań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>Jedyne zadanie (%Ln) zostało tutaj usunięte. Ta synchronizacja usunęłaby wszystkie zadania (%Ln) kalendarza „%1” na serwerze.</numerusform>
            <numerusform>Wszystkie %Ln zadania zostały tutaj usunięte. Ta synchronizacja usunęłaby wszystkie %Ln zadania kalendarza „%1” na serwerze.</numerusform>
            <numerusform>Wszystkich %Ln zadań zostało tutaj usuniętych. Ta synchronizacja usunęłaby wszystkie %Ln zadań kalendarza „%1” na serwerze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Ta synchronizacja usunęłaby tutaj %Ln zadanie, a na serwerze %1.</numerusform>
            <numerusform>Ta synchronizacja usunęłaby tutaj %Ln zadania, a na serwerze %1.</numerusform>
            <numerusform>Ta synchronizacja usunęłaby tutaj %Ln zadań, a na serwerze %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>import %n zadania</numerusform>
            <numerusform>import %n zadań</numerusform>
            <numerusform>import %n zadań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n zadanie do %1</numerusform>
            <numerusform>Wyeksportowano %n zadania do %1</numerusform>
            <numerusform>Wyeksportowano %n zadań do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Nic nie zaimportowano z „%1”.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>Wyeksportowano zadań: %1 (do %2)</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Z --add: kategoria dodawanego zadania; z --export: kategoria, której zadania są zapisywane.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Pokazuje, co zrobiłby import pliku iCalendar PLIK, w działającym programie albo w programie, który zostanie uruchomiony, i importuje zadania po potwierdzeniu. Plik .desktop otwiera pliki iCalendar w ten sposób.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Z --import: importuje bez pytania, przez działający program, jeśli jest uruchomiony, i wypisuje, co zaimportowano; kończy się kodem 0, gdy plik został odczytany.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Zapisuje zadania do pliku iCalendar PLIK tak jak polecenie „Eksportuj zadania...” z menu Plik: wszystkie zadania albo z --category zadania jednej kategorii.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 musi występować samodzielnie.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 podano więcej niż raz.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category wymaga --add albo --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes wymaga --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick jest już uruchomiony z katalogiem danych &apos;%1&apos; i nie odpowiada; nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick jest już uruchomiony z katalogiem danych &apos;%1&apos; i nie odpowiada; nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 wskazuje samo siebie jako zadanie nadrzędne; pozostaje na najwyższym poziomie.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Zadania %1 są nawzajem swoimi podzadaniami w zamkniętym cyklu; %2 pozostaje na najwyższym poziomie.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Zadanie nadrzędne</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Import z „%1”: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>Zaimportowano %1 zadanie.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>Zaimportowano zadań: %1.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>synchronizację</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>Import z „%1” został anulowany; nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Nic nie zaimportowano z „%1”: import został odrzucony.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(brak zadania nadrzędnego)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, brak zadania nadrzędnego</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, wykonane podzadania: %2 z %3</translation>
    </message>
</context>
</TS>
