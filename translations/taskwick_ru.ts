<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>Путь «%1» нельзя записать в файл ярлыка (.desktop).</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>«%1» — недопустимая дата.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Все права защищены.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Электронная почта</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Значок:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Значок %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Введите название категории.</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Эту категорию нельзя удалить или изменить.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Удалить эту категорию? Все задачи в ней тоже будут удалены.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Удалённые задачи</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Задачи, удалённые за последний %n день:</numerusform>
            <numerusform>Задачи, удалённые за последние %n дня:</numerusform>
            <numerusform>Задачи, удалённые за последние %n дней:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Окончательно удалить все удалённые задачи? Восстановить их будет нельзя.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>Сохранённые списки не показаны: %1
Файл оставлен как есть; при сохранении списка он сохранится рядом с новым.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>«%1» (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Не удалось прочитать напоминания этих задач, поэтому они отключены, пока вы не измените задачу:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick запущен</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Удалить эту задачу?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Слова, due:today, cat:Работа, prio:high, is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Сохранить как список</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Сохранить этот поиск как список в выборе категорий</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Закрыть панель поиска (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Неизвестно: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Название списка:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Список «%1» уже сохранён. Заменить его?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Сохранено как список «%1».</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Удалить список «%1»? Его задачи останутся как есть.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Изменить категории</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Добавить задачу...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Изменить задачу</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Импорт задач...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Экспорт задач...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>Син&amp;хронизация...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;Электронная почта</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Удалить список «%1»</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Задач:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Не удаётся удалить %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Просроченные</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Ближайшие 7 дней</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Без срока</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>У этой задачи есть подзадачи. Удалить и их?

«Да» удаляет их вместе с задачей; «Нет» оставляет их задачами верхнего уровня.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Добавить подзадачу</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Сделать самостоятельной задачей</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>Срок: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Напоминание: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Заметка: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Запуск свёрнутым</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Выполненные в конце</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Прозрачно</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Непрозрачность главного окна</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Заметки на рабочем столе</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Непрозрачность заметок</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Напоминать:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось сохранить данные для «%1»</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 часов</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 часов</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Отложить на:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Напоминание: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Пароль хранится в связке ключей рабочего стола.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Этот адрес не зашифрован (http): пароль и задачи могут прочитать
все, кто имеет доступ к промежуточным сетям. Используйте адрес
https, если не доверяете им всем.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Найти календари</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Создать календарь...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>Син&amp;хронизировать задачи с этим календарём</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Синхронизировать с&amp;ейчас</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Ещё не синхронизировано.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>Се&amp;рвер:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>&amp;Календарь:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Последний результат:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>Календарь не создан: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>Календарь «%1» создан на сервере.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Синхронизация: %1 из %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Поиск календарей...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Сертификат сервера не является доверенным.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Календари не найдены: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>На сервере пока нет календаря для задач.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>Найден %n календарь для задач.</numerusform>
            <numerusform>Найдено %n календаря для задач.</numerusform>
            <numerusform>Найдено %n календарей для задач.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Новый календарь</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Название календаря:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Создание календаря «%1»...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Ни один центр сертификации, известный системе, не подтверждает сертификат сервера.

Отпечаток SHA-256:
%1

Доверяйте этому сертификату, только если владелец сервера сообщил вам тот же отпечаток. Доверять ему?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Срок:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Важность:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Напомнить:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Время напоминания</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Дата напоминания</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>По будням</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>Каждые N дней</translation>
    </message>
    <message>
        <source>every </source>
        <translation>раз в </translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Дней между повторами</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>На рабочем столе</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[ещё символов: %1, сохранены без изменений]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Особое правило</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Введите название задачи.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Для повторяющейся задачи нужен срок или напоминание.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Изменить категории</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>«%1» не найден. Переустановите программу.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>пароль не найден ни в одной связке ключей; введите его в окне «Синхронизация»</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; введите пароль в окне «Синхронизация»</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick уже запущен с папкой данных «%1» и не отвечает. Закройте его, прежде чем запускать снова.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>Добавлено: «%1»</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, срок %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, напоминание %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>Время напоминания уже прошло: оно появится сразу.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>Текст слишком длинный, чтобы его добавить.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick уже запущен с папкой данных «%1» и не отвечает; задача не добавлена.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкий</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Непонятно в запросе: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Список дел с напоминаниями и заметками на рабочем столе.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Добавляет задачу в запущенную программу или, если она не запущена, в папку данных. День в конце текста (today, tomorrow, friday, in 3 days, 2026-12-18, краткая дата) задаёт срок, а время (9am, 17:30, noon) — напоминание.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Синхронизирует задачи сейчас с учётной записью из окна «Синхронизация» (через запущенную программу, если она запущена); код выхода 0 означает, что синхронизация завершена.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Открывает редактор новой задачи в запущенной программе или запускает программу с ним.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Выводит задачи, найденные запросом СЛОВА (слова, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:ИМЯ, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), по одной в строке: срок, важность, категория и название. Читает папку данных, не мешая запущенной программе.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>С --list: ics выводит задачи одним файлом iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Остальные слова добавляемого текста или запрос для --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[СЛОВА...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync указывается без других параметров.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list указывается без других параметров.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format указывается только вместе с --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category указывается только вместе с --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Неизвестный формат «%1»: поддерживается только ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add указан больше одного раза.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Неизвестный аргумент «%1».</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Попробуйте «taskwick --help».</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(версия неизвестна)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Синхронизация: %1 из %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Нет терминала для ответа: синхронизация остановлена. Запустите её в терминале или в программе.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Продолжить? [д/Н] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>д</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Учётная запись синхронизации не задана: задайте её в окне программы «Синхронизация» (Файл, Синхронизация).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>Связка ключей не выдала пароль (%1): синхронизация без пароля.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick уже запущен с папкой данных «%1» и не отвечает.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 — не дата</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>часовой пояс %2 в %1 неизвестен: прочитано как местное время</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 — не число</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 — не в диапазоне от 0 до 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 — не правило повторения</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 содержит COUNT больше %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>сигнал %1 относительно DUE, которого нет</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>VTODO без SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 «%2»: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>Размер файла %1 МБ; файлы больше %2 МБ (столько занимают 100 000 задач) не читаются.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Файл не является текстом в UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Это не файл iCalendar: он не начинается с BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>Файл обрезан: нет строки END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>В файле нет ни одного полного VCALENDAR.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>Задача не повторяется.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 — не правило повторения.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Для повторяющейся задачи нужен срок или напоминание.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>Серия повторений завершена.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Задача «%1»</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: правило %1 не является правилом повторения</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: для повторяющейся задачи нужен срок или напоминание</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>«%1» слишком велик для файла сохранённых списков.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>«%1» не является файлом сохранённых списков: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>в нём нет элемента &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>В файле задач не указано, в каком региональном формате записаны даты, а в разных форматах они читаются как разные дни. Они прочитаны в текущем формате (%1): %2 прочитано как %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Копия файла в прежнем виде находится в «%1».</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>Даты и время задач остаются в региональном формате, в котором были записаны, так как их не удалось перезаписать в новом: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Напоминание %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>в нём есть значение больше %1 МБ</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>в нём объявлен тип документа, который не читается</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>в нём слишком длинное имя или адрес</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>ответ не является WebDAV multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>в нём больше %1 элементов</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>ответ сервера больше %1 МБ</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>ответ сервера не прочитан: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>сервер перенаправляет на незашифрованный адрес %1: переход не выполнен</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>сервер перенаправляет на %1; введите этот адрес, если доверяете ему</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>сертификат сервера не является доверенным (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>нет ответа от сервера</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>сервер отклонил имя пользователя или пароль (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>сервер не разрешает это действие: возможно, календарь только для чтения (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 нет на сервере (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>сервер ответил %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Синхронизация остановлена: ничего не изменено</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Ошибка синхронизации: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>изменений нет</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>на компьютере: добавлено %1, изменено %2, удалено %3</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>на сервере: добавлено %1, изменено %2, удалено %3</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 задача на сервере не прочитана: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Синхронизировано в %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>синхронизация остановлена</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>«%1» — не адрес сервера</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>служба CalDAV не найдена по адресу %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>сервер не указывает домашний каталог календарей для этого пользователя</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>календарь с именем %1 уже существует</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>done</source>
        <translation>выполнена</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>не выполнена</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Одновременно изменено в другом месте:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>нет разблокированной связки ключей, которая приняла бы пароль (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>ответ сервера не читается: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>элементы календаря вместе занимают больше %1 МБ</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: больше %2 МБ</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>сервер не задан</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>задачи не загружены</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>на сервере нет календаря задач, в который этот пользователь может записывать</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: второй элемент с UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Синхронизация остановлена</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Синхронизировано в %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>Состояние синхронизации «%1» повреждено (%2); при следующей синхронизации задачи будут сопоставлены по UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Нет удалённой задачи с идентификатором «%1».</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>Задача «%1» уже есть: она не восстановлена.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>восстановление «%1»</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Новые категории: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Пропущено:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Новые категории:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Прочитано иначе:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>импорт 1 задачи</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>добавление «%1»</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>изменение «%1»</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>отметку «%1» как выполненной</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>отметку «%1» как невыполненной</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>удаление «%1»</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>Этой задачи больше нет.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Задачу нельзя сделать подзадачей самой себя или своей подзадачи.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>отделение подзадачи «%1»</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>превращение «%1» в подзадачу</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>удаление категории «%1»</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>добавление категории «%1»</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>изменение категории «%1»</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>отключение напоминания «%1»</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>откладывание «%1»</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Нечего добавить: у задачи нет названия.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Нет категории с именем «%1».</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>закрытие заметки «%1»</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>изменение настроек</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>У сохранённого списка должно быть название.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>Название списка — не длиннее %1 символов.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>В строке поиска нет запроса, который можно сохранить как список.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Не удаётся переместить нечитаемый файл «%1», чтобы сохранить список.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Не удалось прочитать сохранённые списки; файл сохранён как «%1».</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>задача «%1»</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>категория «%1»</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Не удаётся отменить %1: с тех пор изменились данные (%2). Ничего не изменено.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Не удаётся повторить %1: с тех пор изменились данные (%2). Ничего не изменено.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Удалённые задачи...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Пароль хранится в связке ключей рабочего стола.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Ни одна связка ключей не приняла пароль: он хранится до завершения программы.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Не удалось сохранить пароль: %1.

Он хранится до завершения программы.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>Файлы iCalendar (*.ics *.ical *.ifb);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Чтение «%1»...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Импорт задач</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Из «%1» ничего не импортировано.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Нечего импортировать из «%1»: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Импорт из «%1»: %2

Импортировать эти задачи?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Экспорт задач</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>Задачи экспортированы, некоторые — без части, которая не читается:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 задача экспортирована в %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Важность: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Категория: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Без напоминания</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Напоминание: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Без срока</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Срок: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Не удалось прочитать напоминание «%1». Измените задачу, чтобы задать его снова.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Задач: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» — недопустимая дата</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» — недопустимое время</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>«%1» — повреждённый файл данных: %2 (байт %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Больше одного корневого элемента</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Текст вне корневого элемента</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>«%1» — недопустимый идентификатор</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>«%1» — не запись из «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln задача изменена с обеих сторон, сохранены обе версии</numerusform>
            <numerusform>%Ln задачи изменены с обеих сторон, сохранены обе версии</numerusform>
            <numerusform>%Ln задач изменено с обеих сторон, сохранены обе версии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln задача изменена с обеих сторон, сохранены обе версии</numerusform>
            <numerusform>%Ln задачи изменены с обеих сторон, сохранены обе версии</numerusform>
            <numerusform>%Ln задач изменено с обеих сторон, сохранены обе версии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln задача на сервере не прочитана: %1</numerusform>
            <numerusform>%Ln задачи на сервере не прочитаны: %1</numerusform>
            <numerusform>%Ln задач на сервере не прочитано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>Не удалось отправить %Ln задачу: </numerusform>
            <numerusform>Не удалось отправить %Ln задачи: </numerusform>
            <numerusform>Не удалось отправить %Ln задач: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>Не удалось отправить %Ln задачу: </numerusform>
            <numerusform>Не удалось отправить %Ln задачи: </numerusform>
            <numerusform>Не удалось отправить %Ln задач: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n задача к добавлению</numerusform>
            <numerusform>%n задачи к добавлению</numerusform>
            <numerusform>%n задач к добавлению</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n задача к добавлению</numerusform>
            <numerusform>%n задачи к добавлению</numerusform>
            <numerusform>%n задач к добавлению</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n уже есть</numerusform>
            <numerusform>%n уже есть</numerusform>
            <numerusform>%n уже есть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n пропущена</numerusform>
            <numerusform>%n пропущены</numerusform>
            <numerusform>%n пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n другой элемент (не задача) пропущен</numerusform>
            <numerusform>%n других элемента (не задачи) пропущены</numerusform>
            <numerusform>%n других элементов (не задач) пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n другой элемент (не задача) пропущен</numerusform>
            <numerusform>%n других элемента (не задачи) пропущены</numerusform>
            <numerusform>%n других элементов (не задач) пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>В календаре «%1» на сервере больше нет синхронизированных с ним задач (%Ln). Эта синхронизация удалит здесь все эти задачи (%Ln).</numerusform>
            <numerusform>В календаре «%1» на сервере больше нет синхронизированных с ним задач (%Ln). Эта синхронизация удалит здесь все эти задачи (%Ln).</numerusform>
            <numerusform>В календаре «%1» на сервере больше нет синхронизированных с ним задач (%Ln). Эта синхронизация удалит здесь все эти задачи (%Ln).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>Здесь удалены все задачи (%Ln). Эта синхронизация удалит все задачи (%Ln) календаря «%1» на сервере.</numerusform>
            <numerusform>Здесь удалены все задачи (%Ln). Эта синхронизация удалит все задачи (%Ln) календаря «%1» на сервере.</numerusform>
            <numerusform>Здесь удалены все задачи (%Ln). Эта синхронизация удалит все задачи (%Ln) календаря «%1» на сервере.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Эта синхронизация удалит %Ln задачу здесь и %1 на сервере.</numerusform>
            <numerusform>Эта синхронизация удалит %Ln задачи здесь и %1 на сервере.</numerusform>
            <numerusform>Эта синхронизация удалит %Ln задач здесь и %1 на сервере.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>импорт %n задачи</numerusform>
            <numerusform>импорт %n задач</numerusform>
            <numerusform>импорт %n задач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n задача экспортирована в %1</numerusform>
            <numerusform>%n задачи экспортированы в %1</numerusform>
            <numerusform>%n задач экспортировано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Из «%1» ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>Экспортировано задач: %1 (в %2)</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>С --add: категория добавляемой задачи; с --export: категория, задачи которой записываются.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Показывает, что сделает импорт файла iCalendar ФАЙЛ (в запущенной программе или в программе, которая будет запущена), и импортирует задачи, если вы согласитесь. Так файлы iCalendar открываются через ярлык (.desktop).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>С --import: импортирует без вопроса (через запущенную программу, если она запущена) и выводит, что импортировано; код выхода 0 означает, что файл прочитан.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Записывает задачи в файл iCalendar ФАЙЛ так же, как команда «Экспорт задач...» меню «Файл»: все задачи или с --category задачи одной категории.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 указывается без других параметров.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указан больше одного раза.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category указывается только вместе с --add или --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes указывается только вместе с --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>Для %1 нужно указать имя файла.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick уже запущен с папкой данных «%1» и не отвечает; ничего не импортировано.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick уже запущен с папкой данных «%1» и не отвечает; файл не записан.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 указывает саму себя как родительскую задачу; она остаётся на верхнем уровне.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>Задачи %1 по кругу являются подзадачами друг друга; %2 остаётся на верхнем уровне.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Родительская задача</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Импорт из «%1»: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>Импортирована %1 задача.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>Импортировано задач: %1.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>синхронизацию</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>Импорт из «%1» отменён; ничего не импортировано.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Из «%1» ничего не импортировано: импорт отклонён.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(нет родительской задачи)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, нет родительской задачи</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, выполнено подзадач: %2 из %3</translation>
    </message>
</context>
</TS>
