<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>La ruta «%1» no se puede escribir en una entrada de escritorio.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>«%1» no es una fecha válida.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de Taskwick</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Elija un icono:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Icono %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Escriba el nombre de la categoría.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Esta categoría no se puede eliminar ni editar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>¿Seguro que quiere eliminar esta categoría? También se eliminarán todas sus tareas.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Tareas eliminadas</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Tareas eliminadas en el último día (%n):</numerusform>
            <numerusform>Tareas eliminadas en los últimos %n días:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>¿Olvidar todas las tareas eliminadas? Después ya no se podrán restaurar.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Las listas guardadas no se muestran: %1
El archivo se deja como está; al guardar una lista, se conserva junto al nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>«%1» («%2»)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>No se pudo leer el recordatorio de estas tareas, así que queda desactivado hasta que edite la tarea:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick sigue en el área de notificación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>¿Seguro que quiere eliminar esta tarea?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Palabras, due:today, cat:Trabajo, prio:high, is:open…</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Guardar como lista</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Guardar esta búsqueda como lista en el selector de categorías</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Desconocido: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nombre de la lista:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Ya hay una lista guardada con el nombre «%1». ¿Quiere reemplazarla?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Guardada como la lista «%1».</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>¿Quitar la lista «%1»? Sus tareas no cambian.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Editar categorías</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Añadir tarea…</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importar tareas…</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exportar tareas…</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>S&amp;incronizar…</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>Correo &amp;electrónico</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Quitar la lista «%1»</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Número de tareas:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>No se puede quitar %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Próximos 7 días</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sin fecha de vencimiento</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Esta tarea tiene subtareas. ¿Eliminarlas también?

«Sí» las elimina con ella; «No» las conserva como tareas de nivel superior.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Añadir subtarea</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Convertir en tarea independiente</translation>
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
        <translation>Vence: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Recordatorio: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Tareas hechas al final</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Opacidad de la ventana principal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notas en el escritorio</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Opacidad de las notas del escritorio</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Aviso emergente</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Recordar con:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>No recordar más</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Recordar dentro de:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Recordatorio: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Esta dirección no está cifrada (http): cualquiera en las redes intermedias
puede leer la contraseña y las tareas. Use una dirección https
a menos que confíe en todas ellas.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Buscar calendarios</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Nuevo calendario…</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>&amp;Sincronizar las tareas con este calendario</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Aún no se ha sincronizado.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;vidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>Ca&amp;lendario:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Último resultado:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>No se creó el calendario: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Se creó el calendario «%1» en el servidor.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizando %1 de %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Buscando calendarios…</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>El certificado del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>No se encontraron calendarios: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>El servidor aún no tiene ningún calendario de tareas.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>Se encontró %n calendario de tareas.</numerusform>
            <numerusform>Se encontraron %n calendarios de tareas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nuevo calendario</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Nombre del calendario:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Creando el calendario «%1»…</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Ninguna autoridad conocida por este sistema respalda el certificado del servidor.

Huella SHA-256:
%1

Confíe en este certificado solo si el responsable del servidor le dio la misma huella. ¿Confiar en él?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Recordatorio:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Hora del recordatorio</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Fecha del recordatorio</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>A diario</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Cada N días</translation>
    </message>
    <message>
        <source>every </source>
        <translation>cada </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Días entre repeticiones</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Mostrar en el escritorio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[%1 caracteres más, conservados tal cual]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Escriba el nombre de la tarea.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Una tarea que se repite necesita una fecha de vencimiento o un recordatorio.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Editar categorías</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>No se encuentra «%1». Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>ningún depósito de claves tiene la contraseña; escríbala en Sincronizar…</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; escriba la contraseña en Sincronizar…</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick ya se está ejecutando con la carpeta de datos «%1» y no responde. Ciérrelo antes de volver a iniciarlo.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>Se añadió «%1»</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, vence el %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, recordatorio el %1 a las %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>El recordatorio ya pasó: se muestra enseguida.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>El texto es demasiado largo para añadirlo.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick ya se está ejecutando con la carpeta de datos «%1» y no responde; la tarea no se añadió.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Desconocido en la consulta: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Una lista de tareas con recordatorios y notas en el escritorio.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Añade una tarea al programa en ejecución, o a la carpeta de datos si no hay ninguno. Un día al final (hoy, mañana, viernes, dentro de 3 días, 2026-12-18, la fecha corta) fija el vencimiento, y una hora (9:00, 17:30, mediodía) el recordatorio.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Sincroniza ahora las tareas con la cuenta definida en el diálogo Sincronización, a través del programa en ejecución si lo hay; termina con 0 si la sincronización se completó.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Abre el editor de tareas del programa en ejecución para una tarea nueva, o inicia el programa con él.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Muestra las tareas que encuentra la consulta PALABRAS (palabras, due:today, due:overdue, due:next7days, due:&lt;AAAA-MM-DD, due:none, cat:NOMBRE, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), una por línea: vencimiento, prioridad, categoría y nombre. Lee la carpeta de datos sin molestar al programa en ejecución.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Con --list: ics muestra las tareas como un único archivo iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Más palabras del texto que se añade, o la consulta de --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[PALABRAS…]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync va solo.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list va solo.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format va con --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category va con --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Formato desconocido «%1»: el formato es ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add aparece más de una vez.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Pruebe «taskwick --help».</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(versión desconocida)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizando %1 de %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>No hay ningún terminal para responder: la sincronización se detiene. Ejecútela en un terminal o desde el programa.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>¿Continuar? [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>No hay ninguna cuenta de sincronización: configure una en el programa (Archivo, Sincronizar).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>El depósito de claves no dio ninguna contraseña (%1): se sincroniza sin ella.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick ya se está ejecutando con la carpeta de datos «%1» y no responde.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 no es una fecha</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>la zona horaria %2 de %1 es desconocida: se lee como hora local</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 no es un número</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 no está entre 0 y 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 no es una regla de repetición</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 tiene un COUNT mayor que %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>una alarma %1 antes o después de un DUE inexistente</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>un VTODO sin SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 «%2»: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>El archivo ocupa %1 MB; los archivos de más de %2 MB (lo que ocupan 100 000 tareas) no se leen.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>El archivo no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>El archivo no es un archivo iCalendar: no empieza por BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>El archivo está cortado: falta una línea END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>El archivo no contiene ningún VCALENDAR completo.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>La tarea no se repite.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 no es una regla de repetición.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Una tarea que se repite necesita una fecha de vencimiento o un recordatorio.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>La serie ha terminado.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Tarea «%1»</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: la regla %1 no es una regla de repetición</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: una tarea que se repite necesita una fecha de vencimiento o un recordatorio</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>«%1» es demasiado grande para ser un archivo de listas guardadas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>«%1» no es un archivo de listas guardadas: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>no contiene ningún elemento &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>El archivo de tareas no indica en qué formatos regionales se escribieron sus fechas, y según el formato dan días distintos. Se leyeron con los formatos actuales (%1): %2 se leyó como %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Hay una copia del archivo original en «%1».</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Las fechas y horas de las tareas se quedan en los formatos regionales en que se escribieron, porque no se pudieron reescribir en los nuevos: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Recordatorio el %1 a las %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>contiene un valor de más de %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>declara un tipo de documento, que no se lee</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>contiene un nombre o una dirección demasiado largos</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la respuesta no es un multistatus de WebDAV</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>enumera más de %1 elementos</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>la respuesta del servidor ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>no se leyó la respuesta del servidor: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>el servidor redirige a %1, que no está cifrado: no se sigue</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>el servidor redirige a %1; escriba esa dirección si confía en ella</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>el certificado del servidor no es de confianza (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>el servidor no responde</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>el servidor rechazó el usuario o la contraseña (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>el servidor no lo permite: puede que el calendario sea de solo lectura (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 no está en el servidor (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>el servidor respondió %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Sincronización detenida: no se cambió nada</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Falló la sincronización: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nada que cambiar</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>aquí: %1 añadidas, %2 cambiadas, %3 eliminadas</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>en el servidor: %1 añadidas, %2 cambiadas, %3 eliminadas</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>No se leyó 1 tarea del servidor: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Sincronizado a las %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>la sincronización se detuvo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>«%1» no es una dirección de servidor</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>no se encontró ningún servicio CalDAV en %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>el servidor no indica ninguna carpeta de calendarios para este usuario</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>ya existe un calendario llamado %1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecha</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>sin hacer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Cambiado en otro sitio al mismo tiempo:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>ningún depósito de claves desbloqueado acepta la contraseña (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>la respuesta del servidor no se puede leer: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>los elementos del calendario ocupan más de %1 MB en total</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: más de %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>no hay ningún servidor configurado</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>las tareas no están cargadas</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>el servidor no tiene ningún calendario de tareas en el que este usuario pueda escribir</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: un segundo elemento con el UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Sincronización detenida</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado a las %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>El estado de sincronización «%1» está dañado (%2); la próxima sincronización comparará las tareas por UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Ninguna tarea eliminada tiene el identificador «%1».</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>La tarea «%1» ya existe: no se restauró.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>Restaurar «%1»</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Categorías nuevas: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Omitidas:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Categorías nuevas:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Leídas de otro modo:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>Importación de 1 tarea</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>Añadir «%1»</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editar «%1»</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>Marcar «%1» como hecha</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>Marcar «%1» como sin hacer</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>La tarea ya no existe.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Una tarea no puede ser subtarea de sí misma ni de una de sus subtareas.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>Independizar «%1»</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>Convertir «%1» en subtarea</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>Eliminar la categoría «%1»</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>Añadir la categoría «%1»</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>Editar la categoría «%1»</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>No recordar más «%1»</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>Posponer «%1»</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>No hay nada que añadir: la tarea no tiene nombre.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>No hay ninguna categoría llamada «%1».</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>Cerrar la nota «%1»</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Una lista guardada necesita un nombre.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>El nombre de una lista tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>La barra de búsqueda no tiene nada que guardar como lista.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>No se puede apartar el archivo ilegible «%1» para guardar la lista.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>No se pudieron leer las listas guardadas; ese archivo se conservó como «%1».</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>la configuración</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>la tarea «%1»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>la categoría «%1»</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>No se puede deshacer «%1»: %2 ha cambiado desde entonces. No se cambió nada.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>No se puede rehacer «%1»: %2 ha cambiado desde entonces. No se cambió nada.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Tareas eliminadas…</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Ningún depósito de claves aceptó la contraseña: se conserva hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>No se pudo guardar la contraseña: %1.

Se conserva hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics *.ical *.ifb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Leyendo «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importar tareas</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>No se importó nada de «%1».

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>No hay nada que importar de «%1»: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Importación de «%1»: %2

¿Importar estas tareas?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exportar tareas</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Las tareas se exportaron, algunas sin una parte que no se puede leer:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 tarea exportada a %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Prioridad: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sin recordatorio</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Recordatorio: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sin fecha de vencimiento</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Vencimiento: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>No se pudo leer el recordatorio «%1». Edite la tarea para volver a fijarlo.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Número de tareas: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>«%1» no es un archivo de datos bien formado: %2 (en el byte %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Más de un elemento raíz</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Texto fuera del elemento raíz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>«%1» no es un identificador válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>«%1» no es un registro de «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tarea cambiada en ambos lados; se conservan las dos versiones</numerusform>
            <numerusform>%Ln tareas cambiadas en ambos lados; se conservan las dos versiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tarea cambiada en ambos lados; se conservan las dos versiones</numerusform>
            <numerusform>%Ln tareas cambiadas en ambos lados; se conservan las dos versiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>No se leyó %Ln tarea del servidor: %1</numerusform>
            <numerusform>No se leyeron %Ln tareas del servidor: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>No se pudo enviar %Ln tarea: </numerusform>
            <numerusform>No se pudieron enviar %Ln tareas: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>No se pudo enviar %Ln tarea: </numerusform>
            <numerusform>No se pudieron enviar %Ln tareas: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n tarea para añadir</numerusform>
            <numerusform>%n tareas para añadir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n tarea para añadir</numerusform>
            <numerusform>%n tareas para añadir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n ya está aquí</numerusform>
            <numerusform>%n ya están aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n elemento más (que no es una tarea) omitido</numerusform>
            <numerusform>%n elementos más (que no son tareas) omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n elemento más (que no es una tarea) omitido</numerusform>
            <numerusform>%n elementos más (que no son tareas) omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>El calendario «%1» del servidor ya no contiene la %Ln tarea sincronizada con él. Esta sincronización también la eliminaría aquí.</numerusform>
            <numerusform>El calendario «%1» del servidor ya no contiene las %Ln tareas sincronizadas con él. Esta sincronización eliminaría aquí las %Ln tareas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>Aquí se eliminó %Ln tarea, la única. Esta sincronización también la eliminaría del calendario «%1» del servidor.</numerusform>
            <numerusform>Aquí se eliminaron las %Ln tareas. Esta sincronización eliminaría las %Ln tareas del calendario «%1» del servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Esta sincronización eliminaría %Ln tarea aquí y %1 en el servidor.</numerusform>
            <numerusform>Esta sincronización eliminaría %Ln tareas aquí y %1 en el servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>Importación de %n tarea</numerusform>
            <numerusform>Importación de %n tareas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n tarea exportada a %1</numerusform>
            <numerusform>%n tareas exportadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>No se importó nada de «%1».</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 tareas exportadas a %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Con --add: la categoría de la tarea añadida; con --export: la categoría cuyas tareas se escriben.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Muestra lo que haría la importación del archivo iCalendar ARCHIVO, en el programa en ejecución o en el que se inicia, e importa las tareas si usted acepta. La entrada de escritorio abre así los archivos iCalendar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Con --import: importa sin preguntar, a través del programa en ejecución si lo hay, y muestra lo que se importó; termina con 0 si el archivo se leyó.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Escribe las tareas en el archivo iCalendar ARCHIVO como lo hace «Exportar tareas…» del menú Archivo: todas las tareas o, con --category, las de una categoría.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 va solo.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 aparece más de una vez.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category va con --add o --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes va con --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick ya se está ejecutando con la carpeta de datos «%1» y no responde; no se importó nada.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick ya se está ejecutando con la carpeta de datos «%1» y no responde; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 se indica a sí misma como tarea principal; queda en el nivel superior.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Las tareas %1 son subtareas unas de otras en círculo; %2 queda en el nivel superior.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Tarea principal</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Importación de «%1»: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 tarea importada.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 tareas importadas.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>Se canceló la importación de «%1»; no se importó nada.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>No se importó nada de «%1»: se rechazó la importación.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(falta la tarea principal)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, falta la tarea principal</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, subtareas hechas: %2 de %3</translation>
    </message>
</context>
</TS>
