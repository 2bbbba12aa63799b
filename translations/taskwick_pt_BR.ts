<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>O caminho &apos;%1&apos; não pode ser escrito em um arquivo .desktop.</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>&apos;%1&apos; não é uma data válida.</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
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
        <translation>Adicionar categoria</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>Escolher ícone:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Ícone %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>Digite o nome da categoria.</translation>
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
        <translation>Ícone</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Alterar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>Não é possível excluir nem editar esta categoria.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>Tem certeza de que deseja excluir esta categoria? Todas as tarefas dela também serão excluídas.</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>Tarefas excluídas</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>Tarefas excluídas no último %n dia:</numerusform>
            <numerusform>Tarefas excluídas nos últimos %n dias:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluída em</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Esvaziar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>Esquecer todas as tarefas excluídas? Depois não será mais possível restaurá-las.</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>As listas salvas não são mostradas: %1
O arquivo fica como está; ao salvar uma lista, ele é mantido ao lado do novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>&quot;%1&quot; (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>Não foi possível ler o lembrete destas tarefas, por isso ele fica desativado até que a tarefa seja editada:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>O Taskwick está aqui</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>Tem certeza de que deseja excluir esta tarefa?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>Palavras, due:today, cat:Trabalho, prio:high, is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>Salvar como lista</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>Guardar esta pesquisa como uma lista do seletor de categorias</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fechar a barra de pesquisa (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de pesquisa</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Desconhecido: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>Nome da lista:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Já existe uma lista salva com o nome &quot;%1&quot;. Substituí-la?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>Salva como a lista &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>Remover a lista &quot;%1&quot;? As tarefas dela continuam como estão.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Editar categorias</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>Adicionar tarefa...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Editar tarefa</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>Importar tarefas...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>Exportar tarefas...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>Si&amp;ncronizar...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>Página &amp;inicial</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>Remover a lista &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>Tarefas:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Atrasadas</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Próximos 7 dias</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sem vencimento</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>Esta tarefa tem subtarefas. Excluí-las também?

&quot;Sim&quot; as exclui junto com ela; &quot;Não&quot; as mantém como tarefas de nível superior.</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Adicionar subtarefa</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>Tornar independente</translation>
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
        <translation>Vencimento: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>Lembrete: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>Iniciar no login</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>Minimizar ao iniciar</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>Concluídas no final</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>Opacidade da janela principal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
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
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>Notas na área de trabalho</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>Opacidade das notas na área de trabalho</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>Lembrar com:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível definir os dados de &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>Não lembrar</translation>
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
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>Nome da tarefa:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>Lembrar em:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Lembrete: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>A senha é guardada no chaveiro do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>Este endereço não é criptografado (http): a senha e as tarefas podem ser
lidas por qualquer pessoa nas redes intermediárias. Use um endereço https,
a menos que confie em todas elas.</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>&amp;Buscar calendários</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>&amp;Novo calendário...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>S&amp;incronizar as tarefas com este calendário</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>Sincronizar &amp;agora</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Ainda não sincronizado.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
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
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>Ca&amp;lendário:</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>Último resultado:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>O calendário não foi criado: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>O calendário &quot;%1&quot; foi criado no servidor.</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizando %1 de %2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>Procurando calendários...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>O certificado do servidor não é confiável.</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>Nenhum calendário encontrado: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (somente leitura)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>O servidor ainda não tem um calendário para tarefas.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>%n calendário para tarefas encontrado.</numerusform>
            <numerusform>%n calendários para tarefas encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Novo calendário</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>Nome do calendário:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>Criando o calendário &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>Nenhuma autoridade conhecida por este sistema garante o certificado do servidor.

Impressão digital SHA-256:
%1

Só confie neste certificado se o responsável pelo servidor tiver lhe passado a mesma impressão digital. Confiar nele?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>Tarefa:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Vencimento:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>Prioridade:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>Lembrete:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Hora do lembrete</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Data do lembrete</translation>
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
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>A cada N dias</translation>
    </message>
    <message>
        <source>every </source>
        <translation>a cada </translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>Dias entre as repetições</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>Na área de trabalho</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[mais %1 caracteres, mantidos como estão]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>Digite o nome da tarefa.</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>Uma tarefa que se repete precisa de uma data de vencimento ou de um lembrete.</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Editar categorias</translation>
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
        <translation>Baixa</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>&apos;%1&apos; não foi encontrado. Reinstale este programa.</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>nenhum chaveiro guarda a senha; digite-a em Sincronizar...</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1; digite a senha em Sincronizar...</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>O Taskwick já está em execução com a pasta de dados &apos;%1&apos; e não responde. Feche-o antes de iniciá-lo novamente.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>Tarefa &quot;%1&quot; adicionada</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>, vencimento %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>, lembrete %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>O lembrete está no passado: ele aparece imediatamente.</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>O texto é longo demais para ser adicionado.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>O Taskwick já está em execução com a pasta de dados &apos;%1&apos; e não responde; a tarefa não foi adicionada.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>Desconhecido na pesquisa: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>Uma lista de tarefas com lembretes e notas na área de trabalho.</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>Adiciona uma tarefa ao programa em execução, ou à pasta de dados quando ele não está em execução. Um dia no final (today, tomorrow, friday, in 3 days, 2026-12-18, a data abreviada) define o vencimento, e uma hora (9am, 17:30, noon), o lembrete.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>Sincroniza as tarefas agora com a conta definida na janela Sincronização, por meio do programa em execução, se houver; sai com 0 quando a sincronização é concluída.</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>Abre o editor de tarefas do programa em execução para uma nova tarefa, ou inicia o programa com ele.</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>Mostra as tarefas encontradas pela pesquisa em PALAVRAS (palavras, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NOME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), uma por linha: vencimento, prioridade, categoria e nome. Lê a pasta de dados sem atrapalhar o programa em execução.</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>Com --list: ics mostra as tarefas como um único arquivo iCalendar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>Mais palavras do texto a adicionar, ou a pesquisa de --list.</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[PALAVRAS...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync deve ser usado sozinho.</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list deve ser usado sozinho.</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format deve ser usado com --list.</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category deve ser usado com --add.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>Formato desconhecido &apos;%1&apos;: o formato é ics.</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconhecido &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>Tente &apos;taskwick --help&apos;.</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(versão desconhecida)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>Sincronizando %1 de %2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>Não há terminal para responder: a sincronização para. Execute-a em um terminal ou no programa.</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>Continuar? [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>Nenhuma conta de sincronização definida: defina uma na janela Sincronização do programa (Arquivo, Sincronizar).</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>O chaveiro não forneceu senha (%1): sincronizando sem senha.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>O Taskwick já está em execução com a pasta de dados &apos;%1&apos; e não responde.</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 não é uma data</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>O fuso horário %2 de %1 é desconhecido: lido como hora local</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 não é um número</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 não está entre 0 e 9</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 não é uma regra de recorrência</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 tem um COUNT acima de %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>um alarme %1 antes ou depois de um DUE inexistente</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>um VTODO sem SUMMARY</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>O arquivo tem %1 MB; arquivos acima de %2 MB (o que ocupam 100.000 tarefas) não são lidos.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>O arquivo não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>O arquivo não é um arquivo iCalendar: ele não começa com BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>O arquivo está incompleto: falta uma linha END:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>O arquivo não contém nenhum VCALENDAR completo.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>Não foi possível ler &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>A tarefa não se repete.</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 não é uma regra de recorrência.</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>Uma tarefa que se repete precisa de uma data de vencimento ou de um lembrete.</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>A série terminou.</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>Tarefa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: a regra %1 não é uma regra de recorrência</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: uma tarefa que se repete precisa de uma data de vencimento ou de um lembrete</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Não foi possível salvar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>&apos;%1&apos; é grande demais para ser um arquivo de listas salvas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>&apos;%1&apos; não é um arquivo de listas salvas: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>ele não contém nenhum elemento &lt;lists&gt;</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>O arquivo de tarefas não informa em que formatos regionais as datas foram escritas, e elas indicam dias diferentes em formatos diferentes. Elas foram lidas nos formatos atuais (%1): %2 lido como %3. %4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>Uma cópia do arquivo como estava fica em &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>As datas e horas das tarefas continuam nos formatos regionais em que foram escritas, pois não foi possível reescrevê-las nos novos: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>Lembrete %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>ele contém um valor maior que %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>ele declara um tipo de documento, o que não é lido</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>ele contém um nome ou endereço longo demais</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>a resposta não é um multistatus WebDAV</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>ele lista mais de %1 itens</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>a resposta do servidor é maior que %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>a resposta do servidor não foi lida: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>o servidor redireciona para %1, que não é criptografado: redirecionamento não seguido</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>o servidor redireciona para %1; digite esse endereço se confiar nele</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>o certificado do servidor não é confiável (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>nenhuma resposta do servidor</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>o servidor recusou o usuário ou a senha (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>o servidor não permite isto: o calendário pode ser somente leitura (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 não está no servidor (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>o servidor respondeu %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>Sincronização interrompida: nada foi alterado</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Falha na sincronização: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nada a alterar</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>%1 adicionadas, %2 alteradas, %3 excluídas aqui</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>%1 adicionadas, %2 alteradas, %3 excluídas no servidor</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>1 tarefa no servidor não foi lida: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>Sincronizado às %1: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>a sincronização foi interrompida</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>&apos;%1&apos; não é um endereço de servidor</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>nenhum serviço CalDAV encontrado em %1</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>o servidor não informa uma coleção de calendários para este usuário</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>já existe um calendário chamado %1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluída</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>não concluída</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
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
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>Alterado em outro lugar ao mesmo tempo:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>nenhum chaveiro desbloqueado aceita a senha (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>a resposta do servidor não pode ser lida: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>os itens do calendário somam mais de %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: maior que %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>nenhum servidor definido</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>as tarefas não estão carregadas</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>o servidor não tem um calendário para tarefas em que este usuário possa gravar</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: um segundo item com o UID %2</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>Sincronização interrompida</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado às %1</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>O estado de sincronização &apos;%1&apos; está danificado (%2); a próxima sincronização compara as tarefas pelo UID.</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>Nenhuma tarefa excluída tem o identificador &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>A tarefa &quot;%1&quot; já está armazenada: ela não foi restaurada.</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>restauração de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>Novas categorias: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignoradas:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>Novas categorias:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>Lidas de outra forma:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(sem resumo)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>importação de 1 tarefa</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>adição de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>edição de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>conclusão de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>reabertura de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>exclusão de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>A tarefa não existe mais.</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>Uma tarefa não pode virar subtarefa de si mesma nem de uma de suas subtarefas.</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>desvinculação de &quot;%1&quot; da tarefa principal</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>conversão de &quot;%1&quot; em subtarefa</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>exclusão da categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>adição da categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>edição da categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>desativação do lembrete de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>adiamento de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>Não há nada a adicionar: a tarefa não tem nome.</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>Não existe categoria chamada &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>fechamento da nota &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>alteração das configurações</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>Uma lista salva precisa de um nome.</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>O nome de uma lista tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>Não há nada na barra de pesquisa para salvar como lista.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>Não foi possível mover o arquivo ilegível &apos;%1&apos; para salvar a lista.</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>Não foi possível ler as listas salvas; o arquivo foi guardado como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>a configuração</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>a tarefa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>a categoria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Não é possível desfazer %1: %2 foi alterada desde então. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>Não é possível refazer %1: %2 foi alterada desde então. Nada foi alterado.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>Tarefas excluídas...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>A senha é guardada no chaveiro do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>Nenhum chaveiro aceitou a senha: ela fica guardada até o programa ser fechado.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>Não foi possível armazenar a senha: %1.

Ela fica guardada até o programa ser fechado.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>Arquivos iCalendar (*.ics *.ical *.ifb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Lendo &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>Importar tarefas</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>Nada foi importado de &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>Nada a importar de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>Importar de &quot;%1&quot;: %2

Importar estas tarefas?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>Exportar tarefas</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>As tarefas foram exportadas, algumas sem uma parte que não pôde ser lida:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 tarefa exportada para %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Prioridade: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoria: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Sem lembrete</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>Lembrete: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>Sem vencimento</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>Vencimento: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>Não foi possível ler o lembrete &apos;%1&apos;. Edite a tarefa para defini-lo novamente.</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> Tarefas: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; não é uma data válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>&apos;%1&apos; não é uma hora válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>&apos;%1&apos; não é um arquivo de dados bem formado: %2 (no byte %3)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>Mais de um elemento raiz</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>Texto fora do elemento raiz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; não é um identificador válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>&apos;%1&apos; não é um registro de &apos;%2&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tarefa alterada nos dois lados, as duas versões foram mantidas</numerusform>
            <numerusform>%Ln tarefas alteradas nos dois lados, as duas versões foram mantidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln tarefa alterada nos dois lados, as duas versões foram mantidas</numerusform>
            <numerusform>%Ln tarefas alteradas nos dois lados, as duas versões foram mantidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>e mais %Ln</numerusform>
            <numerusform>e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>%Ln tarefa no servidor não foi lida: %1</numerusform>
            <numerusform>%Ln tarefas no servidor não foram lidas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln tarefa não pôde ser enviada: </numerusform>
            <numerusform>%Ln tarefas não puderam ser enviadas: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln tarefa não pôde ser enviada: </numerusform>
            <numerusform>%Ln tarefas não puderam ser enviadas: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n tarefa a adicionar</numerusform>
            <numerusform>%n tarefas a adicionar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n tarefa a adicionar</numerusform>
            <numerusform>%n tarefas a adicionar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n já existente</numerusform>
            <numerusform>%n já existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n outro item (não é tarefa) deixado de fora</numerusform>
            <numerusform>%n outros itens (não são tarefas) deixados de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n outro item (não é tarefa) deixado de fora</numerusform>
            <numerusform>%n outros itens (não são tarefas) deixados de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>O calendário &quot;%1&quot; no servidor não contém mais a %Ln tarefa sincronizada com ele. Esta sincronização excluiria aqui essa %Ln tarefa, a única.</numerusform>
            <numerusform>O calendário &quot;%1&quot; no servidor não contém mais as %Ln tarefas sincronizadas com ele. Esta sincronização excluiria aqui todas as %Ln tarefas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>A única tarefa (%Ln) foi excluída aqui. Esta sincronização excluiria todas as tarefas (%Ln) do calendário &quot;%1&quot; no servidor.</numerusform>
            <numerusform>Todas as %Ln tarefas foram excluídas aqui. Esta sincronização excluiria todas as %Ln tarefas do calendário &quot;%1&quot; no servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>Esta sincronização excluiria %Ln tarefa aqui e %1 no servidor.</numerusform>
            <numerusform>Esta sincronização excluiria %Ln tarefas aqui e %1 no servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>importação de %n tarefa</numerusform>
            <numerusform>importação de %n tarefas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n tarefa exportada para %1</numerusform>
            <numerusform>%n tarefas exportadas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>Nada foi importado de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 tarefas exportadas para %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>Com --add: a categoria da tarefa adicionada; com --export: a categoria cujas tarefas são gravadas.</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>Mostra o que a importação do arquivo iCalendar ARQUIVO faria, no programa em execução ou no programa que for iniciado, e importa as tarefas se você concordar. O arquivo .desktop abre arquivos iCalendar dessa forma.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>Com --import: importa sem perguntar, por meio do programa em execução, se houver, e mostra o que foi importado; sai com 0 quando o arquivo foi lido.</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>Grava as tarefas no arquivo iCalendar ARQUIVO como faz &quot;Exportar tarefas...&quot; do menu Arquivo: todas as tarefas ou, com --category, as de uma categoria.</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 deve ser usado sozinho.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category deve ser usado com --add ou --export.</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes deve ser usado com --import.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>O Taskwick já está em execução com a pasta de dados &apos;%1&apos; e não responde; nada foi importado.</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>O Taskwick já está em execução com a pasta de dados &apos;%1&apos; e não responde; nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 indica a si mesma como tarefa principal; ela fica no nível superior.</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>As tarefas %1 são subtarefas umas das outras em círculo; %2 fica no nível superior.</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>Tarefa principal</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>Importar de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 tarefa importada.</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 tarefas importadas.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>sincronização</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>A importação de &quot;%1&quot; foi cancelada; nada foi importado.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>Nada foi importado de &quot;%1&quot;: a importação foi recusada.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(tarefa principal ausente)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1, tarefa principal ausente</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1, subtarefas concluídas: %2 de %3</translation>
    </message>
</context>
</TS>
