<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>路径“%1”无法写入桌面项文件。</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>“%1”不是有效的日期。</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>版权所有 © 2026 Corvalen。保留所有权利。</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>电子邮件</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>添加分类</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>选择图标：</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>图标 %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>请输入分类名称。</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>无法删除或编辑此分类。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>确定要删除此分类吗？此分类中的所有任务也将被删除。</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>已删除的任务</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>最近 %n 天内删除的任务：</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>删除时间</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>清空(&amp;E)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>要彻底清除所有已删除的任务吗？清除后将无法恢复。</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>未显示保存的列表：%1
该文件保持原样；保存列表时，它会保留在新文件旁边。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>“%1”（&apos;%2&apos;）</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>无法读取以下任务的提醒，因此在您编辑任务之前，提醒已关闭：
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick 正在运行</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>确定要删除此任务吗？</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>关键词，due:today，cat:工作，prio:high，is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>保存为列表</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>将此搜索保存为分类选择器中的列表</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>关闭查找栏 (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>未知：%1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>列表名称：</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>名为“%1”的列表已保存。要替换它吗？</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>已保存为列表“%1”。</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>要删除列表“%1”吗？其中的任务保持不变。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>编辑分类</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>添加任务...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>编辑任务</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>导入任务...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>导出任务...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>同步(&amp;Y)...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>主页(&amp;P)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>删除列表“%1”</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>任务数：</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>未来 7 天</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>无截止日期</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>此任务有子任务。是否一并删除？

选择“是”将其一并删除；选择“否”则将其保留为顶层任务。</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>添加子任务</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>设为独立任务</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>便笺</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>截止日期：</translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>提醒日期：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>便笺：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>已完成任务置底</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>主窗口不透明度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>排序方式：</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>桌面显示设置</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>桌面便笺不透明度</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>弹出窗口</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>提醒方式：</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置“%1”的数据</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟后</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟后</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟后</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小时后</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 小时后</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 小时后</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>任务名称：</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>再次提醒：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>提醒：%1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>密码保存在桌面的密钥环中。</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>此地址未加密 (http)：途经网络上的任何人都可能读取密码和任务。
除非您信任所有这些网络，否则请使用 https 地址。</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>查找日历(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>新建日历(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>将任务与此日历同步(&amp;S)</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>立即同步(&amp;W)</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>尚未同步。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>服务器(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>日历(&amp;A)：</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>上次结果：</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>未能创建日历：%1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>已在服务器上创建日历“%1”。</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>正在同步 %1/%2</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>正在查找日历...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>服务器证书不受信任。</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>未找到日历：%1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1（只读）</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>服务器上还没有用于任务的日历。</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>找到 %n 个任务日历。</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新建日历</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>日历名称：</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>正在创建日历“%1”...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>本系统已知的证书颁发机构均未担保该服务器的证书。

SHA-256 指纹：
%1

仅当服务器所有者向您提供了相同的指纹时，才应信任此证书。是否信任？</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>任务：</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>截止日期：</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>优先级：</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>提醒：</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>提醒时间</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>提醒日期</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>重复：</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>每 N 天</translation>
    </message>
    <message>
        <source>every </source>
        <translation>每 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>间隔天数</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>显示在桌面上</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[另有 %1 个字符，保持原样]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>重复的任务需要截止日期或提醒。</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>编辑分类</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>Taskwick</name>
    <message>
        <source>&apos;%1&apos; is not found. Please reinstall this program.</source>
        <translation>找不到“%1”。请重新安装此程序。</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>没有密钥环保存该密码；请在“同步”中输入</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1；请在“同步”中输入密码</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick 已在使用数据文件夹“%1”运行，但没有响应。请先关闭它，再重新启动。</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>已添加“%1”</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>，截止 %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>，提醒 %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>提醒时间已过：将立即显示。</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>文本太长，无法添加。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick 已在使用数据文件夹“%1”运行，但没有响应；任务未添加。</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Unknown in the query: %1</source>
        <translation>查询中有无法识别的内容：%1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>带提醒和桌面便笺的待办事项列表。</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>向正在运行的程序添加任务；若程序未运行，则添加到数据文件夹。末尾的日期（today、tomorrow、friday、in 3 days、2026-12-18、短日期）设置截止日期，时间（9am、17:30、noon）设置提醒。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>使用“同步”对话框中设置的账户立即同步任务；若程序正在运行，则通过该程序同步。同步完成时以 0 退出。</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>在正在运行的程序中打开新任务的编辑器，或启动程序并打开该编辑器。</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>输出 词语 中的查询所找到的任务（词语、due:today、due:overdue、due:next7days、due:&lt;YYYY-MM-DD、due:none、cat:名称、prio:high、is:done、is:open、has:reminder、has:note、is:repeating），每行一个：截止日期、优先级、分类和名称。读取数据文件夹时不会干扰正在运行的程序。</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>与 --list 一起使用：ics 将任务输出为一个 iCalendar 文件。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>要添加的文本的其余词语，或 --list 的查询。</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[词语...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync 只能单独使用。</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list 只能单独使用。</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format 需与 --list 一起使用。</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category 需与 --add 一起使用。</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>未知格式“%1”：格式只能是 ics。</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add 被指定了多次。</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>未知参数“%1”。</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>请尝试执行“taskwick --help”。</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>（版本未知）</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>正在同步 %1/%2</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>没有可供回答的终端：同步已停止。请在终端或程序中运行。</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>是否继续？[y/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>No sync account is set: set one in the program&apos;s Sync dialog (File, Sync).</source>
        <translation>未设置同步账户：请在程序的“同步”对话框（文件 &gt; 同步）中设置。</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>密钥环未提供密码 (%1)：将不使用密码进行同步。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick 已在使用数据文件夹“%1”运行，但没有响应。</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 不是日期</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>%1 的时区 %2 未知：按本地时间读取</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 不是数字</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 不在 0 到 9 之间</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 不是重复规则</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 的 COUNT 超过 %2</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>闹钟 %1 相对于不存在的 DUE</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>缺少 SUMMARY 的 VTODO</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1“%2”：%3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>文件大小为 %1 MB；超过 %2 MB（约 100,000 个任务的大小）的文件不会被读取。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>文件不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>文件不是 iCalendar 文件：它不以 BEGIN:VCALENDAR 开头。</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>文件不完整：缺少 END:VCALENDAR 行。</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>文件中没有完整的 VCALENDAR。</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>此任务不重复。</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 不是重复规则。</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>重复的任务需要截止日期或提醒。</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>重复系列已结束。</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>任务“%1”</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>：规则 %1 不是重复规则</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>：重复的任务需要截止日期或提醒</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>“%1”太大，不可能是已保存列表文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>“%1”不是已保存列表文件：%2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>其中没有 &lt;lists&gt; 元素</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>任务文件未说明其日期以哪种区域格式写入，而这些日期在不同格式下会被读成不同的日子。已按当前格式 (%1) 读取：%2 读作 %3。%4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>文件原样的副本位于“%1”。</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>由于无法按新的区域格式重写，任务的日期和时间仍保留为写入时的区域格式：%1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>提醒 %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>其中有一个值大于 %1 MB</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>其中声明了文档类型，不予读取</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>其中有过长的名称或地址</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>响应不是 WebDAV multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>其中列出的项目超过 %1 个</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>服务器的响应大于 %1 MB</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>未读取服务器的响应：%1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>服务器重定向到未加密的 %1：未跟随</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>服务器重定向到 %1；如果信任该地址，请输入它</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>服务器证书不受信任 (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>服务器拒绝了用户名或密码 (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>服务器不允许此操作：日历可能是只读的 (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>服务器上没有 %1 (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>服务器返回 %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>同步已停止：未做任何更改</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同步失败：%1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>没有需要更改的内容</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>本地：新增 %1，修改 %2，删除 %3</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>服务器：新增 %1，修改 %2，删除 %3</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>服务器上有 1 个任务未能读取：%1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>已于 %1 同步：%2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>同步已停止</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>“%1”不是服务器地址</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>在 %1 未找到 CalDAV 服务</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>服务器未指明此用户的日历主目录</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>已存在名为 %1 的日历</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>同时在别处所做的更改：</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>没有已解锁的密钥环可保存密码 (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>无法读取服务器的响应：%1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>日历项目合计大于 %1 MB</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1：大于 %2 MB</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>未设置服务器</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>任务未加载</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>服务器上没有此用户可写入的任务日历</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1：UID 为 %2 的第二个项目</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>同步已停止</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>已于 %1 同步</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>同步状态“%1”已损坏 (%2)；下次同步将按 UID 比较任务。</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>没有标识符为“%1”的已删除任务。</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>任务“%1”已存在：未恢复。</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>恢复“%1”</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>新分类：%1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>已跳过：</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>新分类：</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>读取方式不同：</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>（无摘要）</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>导入 1 个任务</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>添加“%1”</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>编辑“%1”</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>将“%1”标记为已完成</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>将“%1”标记为未完成</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>删除“%1”</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>该任务已不存在。</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>不能将任务设为其自身或其子任务的子任务。</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>将“%1”设为独立任务</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>将“%1”设为子任务</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>删除分类“%1”</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>添加分类“%1”</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>编辑分类“%1”</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>不再提醒“%1”</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>稍后提醒“%1”</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>没有可添加的内容：任务没有名称。</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>没有名为“%1”的分类。</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>关闭便笺“%1”</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>保存的列表需要名称。</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>列表名称最多 %1 个字符。</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>查找栏中没有可保存为列表的内容。</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>无法移开无法读取的“%1”，因此无法保存列表。</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>无法读取已保存的列表；该文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>任务“%1”</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>分类“%1”</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>无法撤销%1：此后%2已被更改。未做任何更改。</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>无法重做%1：此后%2已被更改。未做任何更改。</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>已删除的任务...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>密码保存在桌面的密钥环中。</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>没有密钥环接受该密码：密码将保留到程序退出。</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>无法存储密码：%1。

密码将保留到程序退出。</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>iCalendar 文件 (*.ics *.ical *.ifb);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>正在读取“%1”...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>未从“%1”导入任何内容。

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>“%1”中没有可导入的内容：%2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>从“%1”导入：%2

要导入这些任务吗？</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>导出任务</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>任务已导出，其中一些未包含无法读取的部分：

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>已将 1 个任务导出到 %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>优先级：%1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>无分类</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>分类：%1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>无提醒</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>提醒：%1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>无截止日期</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>截止日期：%1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>无法读取提醒“%1”。请编辑任务重新设置。</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> 任务数：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>“%1”不是有效的日期</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>“%1”不是有效的时间</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>“%1”不是格式正确的数据文件：%2（位于第 %3 字节）</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>存在多个根元素</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>根元素之外有文本</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>“%1”不是有效的标识符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>“%1”不是“%2”的记录</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln 个任务在两端都被更改，两个版本均已保留</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln 个任务在两端都被更改，两个版本均已保留</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>以及另外 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>服务器上有 %Ln 个任务未能读取：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln 个任务无法发送：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln 个任务无法发送：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>%n 个任务待添加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>%n 个任务待添加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>%n 个已存在</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 个已跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>%n 个其他项目（非任务）已略过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>%n 个其他项目（非任务）已略过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>服务器上的日历“%1”已不再包含与其同步的 %Ln 个任务。此次同步将删除本地全部 %Ln 个任务。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>本地的全部 %Ln 个任务已被删除。此次同步将删除服务器上日历“%1”中的全部 %Ln 个任务。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>此次同步将删除本地 %Ln 个任务和服务器上 %1 个任务。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>导入 %n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>已将 %n 个任务导出到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>未从“%1”导入任何内容。</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>已将 %1 个任务导出到 %2</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>与 --add 一起使用：所添加任务的分类；与 --export 一起使用：要写出其任务的分类。</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>在正在运行的程序（或所启动的程序）中显示导入 文件 所指定的 iCalendar 文件会产生的结果，并在您同意后导入任务。桌面项文件即以此方式打开 iCalendar 文件。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>与 --import 一起使用：不经询问直接导入（若程序正在运行，则通过该程序导入），并输出导入的内容。文件读取成功时以 0 退出。</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>像“文件”菜单中的“导出任务...”一样，将任务写入 文件 所指定的 iCalendar 文件：写入全部任务，或与 --category 一起使用时写入某一分类的任务。</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 只能单独使用。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 被指定了多次。</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category 需与 --add 或 --export 一起使用。</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes 需与 --import 一起使用。</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 需要指定文件名。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick 已在使用数据文件夹“%1”运行，但没有响应；未导入任何内容。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick 已在使用数据文件夹“%1”运行，但没有响应；未写入任何文件。</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 将自身指定为父任务；它位于顶层。</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>任务 %1 互为子任务，形成循环；%2 位于顶层。</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>父任务</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>从“%1”导入：%2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>已导入 %1 个任务。</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>已导入 %1 个任务。</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>已取消从“%1”导入；未导入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>未从“%1”导入任何内容：导入已被拒绝。</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>（缺少父任务）</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1，缺少父任务</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1，已完成 %3 个子任务中的 %2 个</translation>
    </message>
</context>
</TS>
