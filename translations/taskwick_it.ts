<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Il percorso &apos;%1&apos; non può essere scritto in un file .desktop.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>&apos;%1&apos; non è una data valida.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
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
        <translation>Aggiungi categoria</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Scegli icona:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Icona %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Inserire il nome della categoria.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Non è possibile eliminare o modificare questa categoria.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Eliminare questa categoria? Verranno eliminate anche tutte le attività che contiene.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Attività eliminate</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Attività eliminate nell&apos;arco di %n giorno:</numerusform>
            <numerusform>Attività eliminate negli ultimi %n giorni:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminata</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Eliminare definitivamente tutte le attività eliminate? Non sarà più possibile ripristinarle.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Gli elenchi salvati non sono mostrati: %1
Il file resta com&apos;è; salvando un elenco, viene conservato accanto a quello nuovo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>&quot;%1&quot; (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Non è stato possibile leggere il promemoria di queste attività, quindi resta disattivato finché l&apos;attività non viene modificata:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick è qui</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Eliminare questa attività?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Parole, due:today, cat:Lavoro, prio:high, is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Salva come elenco</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Conserva questa ricerca come elenco nel selettore delle categorie</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Chiudi la barra di ricerca (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Sconosciuto: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nome dell&apos;elenco:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Esiste già un elenco salvato di nome &quot;%1&quot;. Sostituirlo?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Salvato come elenco &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Rimuovere l&apos;elenco &quot;%1&quot;? Le sue attività restano invariate.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Modifica categorie</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Aggiungi attività...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importa attività...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Trova...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Esporta attività...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>Sin&amp;cronizza...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>E-&amp;mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Rimuovi l&apos;elenco &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Attività:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Scadute</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Prossimi 7 giorni</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Senza scadenza</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Questa attività ha delle sottoattività. Eliminare anche quelle?

&quot;Sì&quot; le elimina insieme all&apos;attività; &quot;No&quot; le mantiene come attività di primo livello.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Aggiungi sottoattività</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Rendi indipendente</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Scadenza: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Promemoria: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Minimizza all&apos;avvio</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Completate in fondo</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Opacità della finestra principale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Ordina:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Note sul desktop</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Opacità delle note sul desktop</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Avvisa con:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati di &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Non ricordare</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 ore</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 ore</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Nome attività:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Ricorda tra:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Promemoria: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La password è conservata nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Questo indirizzo non è cifrato (http): la password e le attività possono
essere lette da chiunque sulle reti intermedie. Usare un indirizzo https
a meno che non siano tutte affidabili.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Cerca calendari</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Nuovo calendario...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>&amp;Sincronizza le attività con questo calendario</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincroni&amp;zza ora</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Non ancora sincronizzato.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>Ca&amp;lendario:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Ultimo risultato:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>Il calendario non è stato creato: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Il calendario &quot;%1&quot; è stato creato sul server.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizzazione: %1 di %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Ricerca dei calendari...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Nessun calendario trovato: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (sola lettura)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>Il server non ha ancora un calendario per le attività.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>Trovato %n calendario per le attività.</numerusform>
            <numerusform>Trovati %n calendari per le attività.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nuovo calendario</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Nome del calendario:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Creazione del calendario &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Nessuna autorità nota a questo sistema garantisce il certificato del server.

Impronta SHA-256:
%1

Accettare questo certificato solo se il proprietario del server ha comunicato la stessa impronta. Accettarlo?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Attività:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Promemoria:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Ora del promemoria</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Data del promemoria</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Ogni N giorni</translation>
    </message>
    <message>
        <source>every </source>
        <translation>ogni </translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Giorni tra una ripetizione e l&apos;altra</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Mostra sul desktop</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[altri %1 caratteri, conservati così come sono]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Inserire il nome dell&apos;attività.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Un&apos;attività che si ripete richiede una scadenza o un promemoria.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Modifica categorie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>&apos;%1&apos; non trovato. Reinstallare il programma.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>nessun portachiavi contiene la password; inserirla in Sincronizza...</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; inserire la password in Sincronizza...</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick è già in esecuzione con la cartella dati &apos;%1&apos; e non risponde. Chiuderlo prima di riavviarlo.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>Attività &quot;%1&quot; aggiunta</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, scadenza %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, promemoria %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>Il promemoria è nel passato: viene mostrato subito.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>Il testo è troppo lungo per essere aggiunto.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick è già in esecuzione con la cartella dati &apos;%1&apos; e non risponde; l&apos;attività non è stata aggiunta.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Termini sconosciuti nella ricerca: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Un elenco di cose da fare con promemoria e note sul desktop.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Aggiunge un&apos;attività al programma in esecuzione, o alla cartella dati se il programma non è in esecuzione. Un giorno in fondo (today, tomorrow, friday, in 3 days, 2026-12-18, la data breve) imposta la scadenza e un&apos;ora (9am, 17:30, noon) il promemoria.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Sincronizza subito le attività con l&apos;account impostato nella finestra Sincronizzazione, tramite il programma in esecuzione se presente; esce con 0 se la sincronizzazione è stata completata.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Apre l&apos;editor delle attività del programma in esecuzione per una nuova attività, o avvia il programma con l&apos;editor aperto.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Stampa le attività trovate dalla ricerca in PAROLE (parole, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NOME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), una per riga: scadenza, priorità, categoria e nome. Legge la cartella dati senza disturbare il programma in esecuzione.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Con --list: ics stampa le attività come un unico file iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Altre parole del testo da aggiungere, o la ricerca di --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[PAROLE...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync va usato da solo.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list va usato da solo.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format va usato con --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category va usato con --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Formato &apos;%1&apos; sconosciuto: il formato è ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add è indicato più di una volta.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argomento &apos;%1&apos; sconosciuto.</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Provare &apos;taskwick --help&apos;.</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(versione sconosciuta)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizzazione: %1 di %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Nessun terminale da cui rispondere: la sincronizzazione si interrompe. Eseguirla in un terminale o nel programma.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Continuare? [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Nessun account di sincronizzazione impostato: impostarne uno nella finestra Sincronizzazione del programma (File, Sincronizza).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>Il portachiavi non ha fornito la password (%1): sincronizzazione senza password.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick è già in esecuzione con la cartella dati &apos;%1&apos; e non risponde.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 non è una data</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>Il fuso orario %2 di %1 è sconosciuto: letto come ora locale</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 non è un numero</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 non è compreso tra 0 e 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 non è una regola di ricorrenza</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 ha un COUNT superiore a %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>un promemoria %1 prima o dopo un DUE assente</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>un VTODO senza SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Il file è di %1 MB; i file oltre %2 MB (quanto occupano 100.000 attività) non vengono letti.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Il file non è testo UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Il file non è un file iCalendar: non inizia con BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Il file è troncato: manca una riga END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>Il file non contiene alcun VCALENDAR completo.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>L&apos;attività non si ripete.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 non è una regola di ricorrenza.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Un&apos;attività che si ripete richiede una scadenza o un promemoria.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>La serie è terminata.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Attività &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: la regola %1 non è una regola di ricorrenza</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: un&apos;attività che si ripete richiede una scadenza o un promemoria</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Impossibile salvare &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>&apos;%1&apos; è troppo grande per essere un file di elenchi salvati.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>&apos;%1&apos; non è un file di elenchi salvati: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>non contiene alcun elemento &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>Il file delle attività non indica in quali formati regionali sono state scritte le sue date, che in formati diversi indicano giorni diversi. Sono state lette nei formati attuali (%1): %2 letto come %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Una copia del file com&apos;era si trova in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Le date e le ore delle attività restano nei formati regionali in cui sono state scritte, perché non è stato possibile riscriverle in quelli nuovi: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Promemoria %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>contiene un valore più grande di %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>dichiara un tipo di documento, che non viene letto</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>contiene un nome o un indirizzo troppo lungo</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la risposta non è un multistatus WebDAV</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>elenca più di %1 elementi</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>la risposta del server supera %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>la risposta del server non è stata letta: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>il server rimanda a %1, che non è cifrato: non seguito</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>il server rimanda a %1; inserire quell&apos;indirizzo se è affidabile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>il certificato del server non è attendibile (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>nessuna risposta dal server</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>il server ha rifiutato il nome utente o la password (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>il server non lo consente: il calendario potrebbe essere di sola lettura (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 non si trova sul server (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Sincronizzazione interrotta: non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Sincronizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nulla da modificare</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>%1 aggiunte, %2 modificate, %3 eliminate qui</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>%1 aggiunte, %2 modificate, %3 eliminate sul server</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 attività sul server non è stata letta: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Sincronizzato alle %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>la sincronizzazione è stata interrotta</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>&apos;%1&apos; non è un indirizzo di server</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>nessun servizio CalDAV trovato in %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>il server non indica alcuna raccolta di calendari per questo utente</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>esiste già un calendario di nome %1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completata</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non completata</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Modificato altrove nello stesso momento:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>nessun portachiavi sbloccato accetta la password (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>la risposta del server non è leggibile: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>gli elementi del calendario superano insieme %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: più grande di %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>nessun server impostato</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>le attività non sono caricate</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>il server non ha un calendario per le attività in cui questo utente possa scrivere</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: un secondo elemento con l&apos;UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Sincronizzazione interrotta</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizzato alle %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>Lo stato di sincronizzazione &apos;%1&apos; è danneggiato (%2); la prossima sincronizzazione confronterà le attività per UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Nessuna attività eliminata ha l&apos;identificatore &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>L&apos;attività &quot;%1&quot; è già presente: non è stata ripristinata.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>ripristino di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Nuove categorie: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Saltate:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Nuove categorie:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Lette diversamente:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>importazione di 1 attività</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>aggiunta di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>modifica di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>completamento di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>riapertura di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>eliminazione di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>L&apos;attività non esiste più.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Un&apos;attività non può diventare una sottoattività di sé stessa o di una sua sottoattività.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>separazione di &quot;%1&quot; dall&apos;attività principale</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>trasformazione di &quot;%1&quot; in sottoattività</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>eliminazione della categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>aggiunta della categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>modifica della categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>disattivazione del promemoria di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>posticipo di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Niente da aggiungere: l&apos;attività non ha un nome.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Non esiste una categoria di nome &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>chiusura della nota &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>modifica delle impostazioni</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Un elenco salvato deve avere un nome.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>Il nome di un elenco può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>Nella barra di ricerca non c&apos;è nulla da salvare come elenco.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Impossibile spostare il file illeggibile &apos;%1&apos; per salvare l&apos;elenco.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Non è stato possibile leggere gli elenchi salvati; il file è stato conservato come &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>la configurazione</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>l&apos;attività &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>la categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Impossibile annullare %1: %2 è stata modificata nel frattempo. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Impossibile ripetere %1: %2 è stata modificata nel frattempo. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Attività eliminate...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La password è conservata nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Nessun portachiavi ha accettato la password: viene conservata fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Impossibile memorizzare la password: %1.

Viene conservata fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>File iCalendar (*.ics *.ical *.ifb);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lettura di &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importa attività</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Non è stato importato nulla da &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Niente da importare da &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Importazione da &quot;%1&quot;: %2

Importare queste attività?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Esporta attività</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Le attività sono state esportate, alcune senza una parte che non è leggibile:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 attività esportata in %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorità: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoria: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Nessun promemoria</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Promemoria: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Senza scadenza</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Scadenza: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Non è stato possibile leggere il promemoria &apos;%1&apos;. Modificare l&apos;attività per reimpostarlo.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Attività: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; non è una data valida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; non è un&apos;ora valida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>&apos;%1&apos; non è un file di dati ben formato: %2 (al byte %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Più di un elemento radice</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Testo al di fuori dell&apos;elemento radice</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; non è un identificatore valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; non è un record di &apos;%2&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln attività modificata da entrambe le parti, conservate entrambe le versioni</numerusform>
            <numerusform>%Ln attività modificate da entrambe le parti, conservate entrambe le versioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln attività modificata da entrambe le parti, conservate entrambe le versioni</numerusform>
            <numerusform>%Ln attività modificate da entrambe le parti, conservate entrambe le versioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>e %Ln altra</numerusform>
            <numerusform>e altre %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln attività sul server non è stata letta: %1</numerusform>
            <numerusform>%Ln attività sul server non sono state lette: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln attività non è stata inviata: </numerusform>
            <numerusform>%Ln attività non sono state inviate: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln attività non è stata inviata: </numerusform>
            <numerusform>%Ln attività non sono state inviate: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n attività da aggiungere</numerusform>
            <numerusform>%n attività da aggiungere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n attività da aggiungere</numerusform>
            <numerusform>%n attività da aggiungere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n già presente</numerusform>
            <numerusform>%n già presenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n altro elemento (non un&apos;attività) escluso</numerusform>
            <numerusform>%n altri elementi (non attività) esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n altro elemento (non un&apos;attività) escluso</numerusform>
            <numerusform>%n altri elementi (non attività) esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>Il calendario &quot;%1&quot; sul server non contiene più la %Ln attività sincronizzata con esso. Questa sincronizzazione eliminerebbe qui %Ln attività, cioè tutte.</numerusform>
            <numerusform>Il calendario &quot;%1&quot; sul server non contiene più le %Ln attività sincronizzate con esso. Questa sincronizzazione eliminerebbe qui tutte le %Ln attività.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>%Ln attività, cioè tutte, è stata eliminata qui. Questa sincronizzazione eliminerebbe tutte le attività (%Ln) del calendario &quot;%1&quot; sul server.</numerusform>
            <numerusform>Tutte le %Ln attività sono state eliminate qui. Questa sincronizzazione eliminerebbe tutte le %Ln attività del calendario &quot;%1&quot; sul server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Questa sincronizzazione eliminerebbe %Ln attività qui e %1 sul server.</numerusform>
            <numerusform>Questa sincronizzazione eliminerebbe %Ln attività qui e %1 sul server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>importazione di %n attività</numerusform>
            <numerusform>importazione di %n attività</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n attività esportata in %1</numerusform>
            <numerusform>%n attività esportate in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Non è stato importato nulla da &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 attività esportate in %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Con --add: la categoria dell&apos;attività aggiunta; con --export: la categoria di cui vengono scritte le attività.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Mostra cosa farebbe l&apos;importazione del file iCalendar FILE, nel programma in esecuzione o in quello che viene avviato, e importa le attività se si conferma. Il file .desktop apre così i file iCalendar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Con --import: importa senza chiedere, tramite il programma in esecuzione se presente, e stampa ciò che è stato importato; esce con 0 se il file è stato letto.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Scrive le attività nel file iCalendar FILE come fa &quot;Esporta attività...&quot; nel menu File: tutte le attività o, con --category, quelle di una categoria.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 va usato da solo.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category va usato con --add o --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes va usato con --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 richiede il nome di un file.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick è già in esecuzione con la cartella dati &apos;%1&apos; e non risponde; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick è già in esecuzione con la cartella dati &apos;%1&apos; e non risponde; non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 indica sé stessa come attività principale; resta al primo livello.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Le attività %1 sono sottoattività l&apos;una dell&apos;altra in un ciclo; %2 resta al primo livello.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Attività principale</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Importazione da &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 attività importata.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 attività importate.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>sincronizzazione</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>L&apos;importazione di &quot;%1&quot; è stata annullata; non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Non è stato importato nulla da &quot;%1&quot;: l&apos;importazione è stata rifiutata.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(attività principale mancante)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, attività principale mancante</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, sottoattività completate: %2 di %3</translation>
    </message>
</context>
</TS>
