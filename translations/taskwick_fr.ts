<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» ne peut pas être écrit dans une entrée de bureau.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos de Taskwick</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Mél.&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Courriel</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Choisir une icône&#xa0;:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Icône %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Veuillez saisir le nom de la catégorie.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Cette catégorie ne peut être ni supprimée ni modifiée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Voulez-vous vraiment supprimer cette catégorie&#xa0;? Toutes les tâches qu’elle contient seront supprimées aussi.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Tâches supprimées</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Tâches supprimées depuis %n jour&#xa0;:</numerusform>
            <numerusform>Tâches supprimées ces %n derniers jours&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimée le</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Oublier toutes les tâches supprimées&#xa0;? Elles ne pourront plus être restaurées.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Les listes enregistrées ne sont pas affichées&#xa0;: %1
Le fichier est laissé tel quel&#xa0;; si vous enregistrez une liste, il est conservé à côté du nouveau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>«&#xa0;%1&#xa0;» («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Le rappel de ces tâches n’a pas pu être lu&#xa0;; il reste désactivé jusqu’à ce que vous modifiiez la tâche&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick reste actif dans la zone de notification</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Voulez-vous vraiment supprimer cette tâche&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Mots, due:today, cat:Travail, prio:high, is:open…</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Enregistrer comme liste</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Garder cette recherche comme liste dans le choix des catégories</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nom de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Une liste nommée «&#xa0;%1&#xa0;» est déjà enregistrée. La remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Enregistrée comme liste «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Retirer la liste «&#xa0;%1&#xa0;»&#xa0;? Ses tâches restent telles quelles.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Modifier les catégories</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Ajouter une tâche…</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>Paramè&amp;tres</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importer des tâches…</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exporter les tâches…</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>S&amp;ynchroniser…</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;Courriel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Retirer la liste «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Nombre de tâches&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>7 prochains jours</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sans échéance</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Cette tâche a des sous-tâches. Les supprimer aussi&#xa0;?

«&#xa0;Oui&#xa0;» les supprime avec elle&#xa0;; «&#xa0;Non&#xa0;» les garde comme tâches de premier niveau.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Rendre indépendante</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Échéance&#xa0;: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Rappel le&#xa0;: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Réduire au démarrage</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Tâches terminées en bas</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Opacité de la fenêtre principale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notes sur le bureau</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Opacité des notes du bureau</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Fenêtre de rappel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Rappeler par&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Ne plus rappeler</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 heures</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Rappeler dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Rappel&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Cette adresse n’est pas chiffrée (http)&#xa0;: le mot de passe et les tâches
peuvent être lus par quiconque sur les réseaux traversés. Utilisez une
adresse https, sauf si vous leur faites tous confiance.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Chercher les calendriers</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Nouveau calendrier…</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>&amp;Synchroniser les tâches avec ce calendrier</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Pas encore synchronisé.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;veur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>Ca&amp;lendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Dernier résultat&#xa0;:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>Le calendrier n’a pas été créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Le calendrier «&#xa0;%1&#xa0;» a été créé sur le serveur.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronisation&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Recherche des calendriers…</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Le certificat du serveur n’est pas reconnu comme fiable.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Aucun calendrier trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>Le serveur n’a pas encore de calendrier pour les tâches.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>%n calendrier de tâches trouvé.</numerusform>
            <numerusform>%n calendriers de tâches trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Nom du calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Création du calendrier «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Aucune autorité connue de ce système ne garantit le certificat du serveur.

Empreinte SHA-256&#xa0;:
%1

Ne faites confiance à ce certificat que si le propriétaire du serveur vous a donné la même empreinte. Lui faire confiance&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Rappel&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Heure du rappel</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Date du rappel</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Répéter&#xa0;:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Tous les N jours</translation>
    </message>
    <message>
        <source>every </source>
        <translation>tous les </translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Jours entre deux occurrences</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Afficher sur le bureau</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[encore %1 caractères, conservés tels quels]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Veuillez saisir le nom de la tâche.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Une tâche répétée a besoin d’une échéance ou d’un rappel.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Modifier les catégories</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>aucun trousseau ne contient le mot de passe&#xa0;; saisissez-le dans Synchroniser…</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1&#xa0;; saisissez le mot de passe dans Synchroniser…</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;» et ne répond pas. Fermez-le avant de le relancer.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;» ajoutée</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, échéance le %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, rappel le %1 à %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>Le rappel est déjà passé&#xa0;: il s’affiche tout de suite.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>Le texte est trop long pour être ajouté.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;» et ne répond pas&#xa0;; la tâche n’a pas été ajoutée.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Inconnu dans la requête&#xa0;: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Une liste de tâches avec rappels et notes sur le bureau.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Ajoute une tâche au programme lancé, ou au dossier de données s’il n’est pas lancé. Un jour en fin de texte (aujourd’hui, demain, vendredi, dans 3 jours, 2026-12-18, la date courte) fixe l’échéance, et une heure (9h, 17:30, midi) le rappel.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Synchronise les tâches maintenant avec le compte défini dans la fenêtre Synchronisation, par le programme lancé s’il l’est&#xa0;; se termine avec 0 si la synchronisation a abouti.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Ouvre l’éditeur de tâche du programme lancé pour une nouvelle tâche, ou lance le programme avec lui.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Affiche les tâches que trouve la requête MOTS (mots, due:today, due:overdue, due:next7days, due:&lt;AAAA-MM-JJ, due:none, cat:NOM, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), une par ligne&#xa0;: échéance, priorité, catégorie et nom. Lit le dossier de données sans déranger le programme lancé.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Avec --list&#xa0;: ics affiche les tâches sous forme d’un seul fichier iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>D’autres mots du texte à ajouter, ou la requête de --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[MOTS…]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync s’emploie seul.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list s’emploie seul.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format va avec --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category va avec --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;: le format est ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add est donné plusieurs fois.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Essayez «&#xa0;taskwick --help&#xa0;».</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(version inconnue)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Synchronisation&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Aucun terminal pour répondre&#xa0;: la synchronisation s’arrête. Lancez-la dans un terminal ou depuis le programme.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Continuer&#xa0;? [o/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Aucun compte de synchronisation n’est défini&#xa0;: définissez-en un dans le programme (Fichier, Synchroniser).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>Le trousseau n’a fourni aucun mot de passe (%1)&#xa0;: synchronisation sans mot de passe.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;» et ne répond pas.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 n’est pas une date</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>le fuseau horaire %2 de %1 est inconnu&#xa0;: lu comme heure locale</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 n’est pas entre 0 et 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 n’est pas une règle de répétition</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 a un COUNT supérieur à %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>une alarme %1 avant ou après un DUE absent</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>un VTODO sans SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Le fichier fait %1 Mo&#xa0;; les fichiers de plus de %2 Mo (la taille de 100 000 tâches) ne sont pas lus.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Le fichier n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Ce n’est pas un fichier iCalendar&#xa0;: il ne commence pas par BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Le fichier est tronqué&#xa0;: il manque une ligne END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>Le fichier ne contient aucun VCALENDAR complet.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>La tâche ne se répète pas.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 n’est pas une règle de répétition.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Une tâche répétée a besoin d’une échéance ou d’un rappel.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>La série est terminée.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Tâche «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>&#xa0;: la règle %1 n’est pas une règle de répétition</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>&#xa0;: une tâche répétée a besoin d’une échéance ou d’un rappel</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>«&#xa0;%1&#xa0;» est trop gros pour être un fichier de listes enregistrées.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de listes enregistrées&#xa0;: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>il ne contient aucun élément &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>Le fichier des tâches n’indique pas dans quels formats régionaux ses dates ont été écrites, et elles donnent des jours différents selon le format. Elles ont été lues dans les formats actuels (%1)&#xa0;: %2 lu comme %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Une copie du fichier d’origine se trouve dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Les dates et heures des tâches restent dans les formats régionaux où elles ont été écrites, faute d’avoir pu être réécrites dans les nouveaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Rappeler plus tard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Rappel le %1 à %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>elle contient une valeur de plus de %1 Mo</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>elle déclare un type de document, qui n’est pas lu</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>elle contient un nom ou une adresse trop long</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la réponse n’est pas un multistatus WebDAV</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>elle énumère plus de %1 éléments</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>la réponse du serveur dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>la réponse du serveur n’a pas été lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>le serveur renvoie vers %1, qui n’est pas chiffré&#xa0;: redirection non suivie</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>le serveur renvoie vers %1&#xa0;; saisissez cette adresse si vous lui faites confiance</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>le certificat du serveur n’est pas reconnu comme fiable (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>pas de réponse du serveur</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>le serveur a refusé le nom d’utilisateur ou le mot de passe (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>le serveur ne le permet pas&#xa0;: le calendrier est peut-être en lecture seule (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 n’existe pas sur le serveur (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Synchronisation arrêtée&#xa0;: rien n’a été modifié</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>rien à modifier</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>ici&#xa0;: %1 ajoutées, %2 modifiées, %3 supprimées</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>sur le serveur&#xa0;: %1 ajoutées, %2 modifiées, %3 supprimées</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 tâche du serveur n’a pas été lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Synchronisé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>la synchronisation a été arrêtée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse de serveur</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>aucun service CalDAV trouvé à %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>le serveur n’indique aucun dossier de calendriers pour cet utilisateur</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>un calendrier nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non terminée</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Modifié ailleurs en même temps&#xa0;:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>aucun trousseau déverrouillé n’accepte le mot de passe (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>la réponse du serveur est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>les éléments du calendrier dépassent %1 Mo au total</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1&#xa0;: plus de %2 Mo</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>aucun serveur n’est défini</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>les tâches ne sont pas chargées</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>le serveur n’a aucun calendrier de tâches où cet utilisateur peut écrire</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1&#xa0;: un deuxième élément avec l’UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Synchronisation arrêtée</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisé à %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>L’état de synchronisation «&#xa0;%1&#xa0;» est endommagé (%2)&#xa0;; la prochaine synchronisation comparera les tâches par UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Aucune tâche supprimée n’a l’identifiant «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>La tâche «&#xa0;%1&#xa0;» existe déjà&#xa0;: elle n’a pas été restaurée.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>Restaurer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Nouvelles catégories&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorées&#xa0;:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Nouvelles catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Lues autrement&#xa0;:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>Import d’une tâche</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>Ajouter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Modifier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>Marquer «&#xa0;%1&#xa0;» comme terminée</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>Marquer «&#xa0;%1&#xa0;» comme non terminée</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>La tâche n’existe plus.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Une tâche ne peut pas devenir une sous-tâche d’elle-même ni de l’une de ses sous-tâches.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>Rendre «&#xa0;%1&#xa0;» indépendante</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>Faire de «&#xa0;%1&#xa0;» une sous-tâche</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>Supprimer la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>Ajouter la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>Modifier la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>Ne plus rappeler «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>Rappeler «&#xa0;%1&#xa0;» plus tard</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Rien à ajouter&#xa0;: la tâche n’a pas de nom.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Il n’y a pas de catégorie nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>Fermer la note «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Une liste enregistrée a besoin d’un nom.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>Le nom d’une liste compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>La barre de recherche ne contient rien à enregistrer comme liste.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Impossible de mettre de côté le fichier illisible «&#xa0;%1&#xa0;» pour enregistrer la liste.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Les listes enregistrées n’ont pas pu être lues&#xa0;; ce fichier a été conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>les paramètres</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>la tâche «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>la catégorie «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Impossible d’annuler «&#xa0;%1&#xa0;»&#xa0;: %2 a changé depuis. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Impossible de rétablir «&#xa0;%1&#xa0;»&#xa0;: %2 a changé depuis. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Tâches supprimées…</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Aucun trousseau n’a accepté le mot de passe&#xa0;: il est gardé jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Le mot de passe n’a pas pu être enregistré&#xa0;: %1.

Il est gardé jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics *.ical *.ifb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lecture de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importer des tâches</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Rien n’a été importé de «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Rien à importer de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Import de «&#xa0;%1&#xa0;»&#xa0;: %2

Importer ces tâches&#xa0;?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exporter les tâches</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Les tâches ont été exportées, certaines sans une partie illisible&#xa0;:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 tâche exportée vers %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorité&#xa0;: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie&#xa0;: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sans rappel</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Rappel&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sans échéance</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Échéance&#xa0;: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Le rappel «&#xa0;%1&#xa0;» n’a pas pu être lu. Modifiez la tâche pour le définir à nouveau.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Nombre de tâches&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une heure valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de données bien formé&#xa0;: %2 (à l’octet %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Plus d’un élément racine</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Texte hors de l’élément racine</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un identifiant valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un enregistrement de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tâche modifiée des deux côtés, les deux versions sont gardées</numerusform>
            <numerusform>%Ln tâches modifiées des deux côtés, les deux versions sont gardées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tâche modifiée des deux côtés, les deux versions sont gardées</numerusform>
            <numerusform>%Ln tâches modifiées des deux côtés, les deux versions sont gardées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln tâche du serveur n’a pas été lue&#xa0;: %1</numerusform>
            <numerusform>%Ln tâches du serveur n’ont pas été lues&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln tâche n’a pas pu être envoyée&#xa0;: </numerusform>
            <numerusform>%Ln tâches n’ont pas pu être envoyées&#xa0;: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln tâche n’a pas pu être envoyée&#xa0;: </numerusform>
            <numerusform>%Ln tâches n’ont pas pu être envoyées&#xa0;: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n tâche à ajouter</numerusform>
            <numerusform>%n tâches à ajouter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n tâche à ajouter</numerusform>
            <numerusform>%n tâches à ajouter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n déjà présente</numerusform>
            <numerusform>%n déjà présentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n autre élément (pas une tâche) laissé de côté</numerusform>
            <numerusform>%n autres éléments (pas des tâches) laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n autre élément (pas une tâche) laissé de côté</numerusform>
            <numerusform>%n autres éléments (pas des tâches) laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>Le calendrier «&#xa0;%1&#xa0;» du serveur ne contient plus %Ln tâche synchronisée avec lui. Cette synchronisation la supprimerait ici aussi.</numerusform>
            <numerusform>Le calendrier «&#xa0;%1&#xa0;» du serveur ne contient plus les %Ln tâches synchronisées avec lui. Cette synchronisation supprimerait ici les %Ln tâches.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>%Ln tâche a été supprimée ici&#xa0;: c’était la seule. Cette synchronisation la supprimerait aussi du calendrier «&#xa0;%1&#xa0;» sur le serveur.</numerusform>
            <numerusform>Les %Ln tâches ont toutes été supprimées ici. Cette synchronisation supprimerait les %Ln tâches du calendrier «&#xa0;%1&#xa0;» sur le serveur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Cette synchronisation supprimerait %Ln tâche ici et %1 sur le serveur.</numerusform>
            <numerusform>Cette synchronisation supprimerait %Ln tâches ici et %1 sur le serveur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>Import de %n tâche</numerusform>
            <numerusform>Import de %n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n tâche exportée vers %1</numerusform>
            <numerusform>%n tâches exportées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Rien n’a été importé de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 tâches exportées vers %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Avec --add&#xa0;: la catégorie de la tâche ajoutée&#xa0;; avec --export&#xa0;: la catégorie dont les tâches sont écrites.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Montre ce que ferait l’import du fichier iCalendar FICHIER, dans le programme lancé ou dans celui qui est démarré, et importe les tâches si vous acceptez. L’entrée de bureau ouvre ainsi les fichiers iCalendar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Avec --import&#xa0;: importe sans demander, par le programme lancé s’il l’est, et affiche ce qui a été importé&#xa0;; se termine avec 0 si le fichier a été lu.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Écrit les tâches dans le fichier iCalendar FICHIER comme le fait «&#xa0;Exporter les tâches…&#xa0;» du menu Fichier&#xa0;: toutes les tâches, ou avec --category celles d’une catégorie.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 s’emploie seul.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 est donné plusieurs fois.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category va avec --add ou --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes va avec --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;» et ne répond pas&#xa0;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;» et ne répond pas&#xa0;; aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 se désigne elle-même comme tâche parente&#xa0;; elle est placée au premier niveau.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Les tâches %1 sont sous-tâches les unes des autres en boucle&#xa0;; %2 est placée au premier niveau.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Tâche parente</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Import de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 tâche importée.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 tâches importées.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>L’import de «&#xa0;%1&#xa0;» a été annulé&#xa0;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Rien n’a été importé de «&#xa0;%1&#xa0;»&#xa0;: l’import a été refusé.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(tâche parente manquante)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, tâche parente manquante</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, sous-tâches terminées&#xa0;: %2 sur %3</translation>
    </message>
</context>
</TS>
