<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Platform</name>
    <message>
        <source>The path &apos;%1&apos; cannot be written into a desktop entry.</source>
        <translation>パス「%1」はデスクトップエントリに書き込めません。</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>&apos;%1&apos; is not a valid date.</source>
        <translation>「%1」は有効な日付ではありません。</translation>
    </message>
</context>
<context>
    <name>TFrmAboutForm</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvalen. All rights reserved.</source>
        <translation>Copyright © 2026 Corvalen. All rights reserved.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>メール</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryAddEditForm</name>
    <message>
        <source>Add Category</source>
        <translation>カテゴリの追加</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Select Icon :</source>
        <translation>アイコンの選択:</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>アイコン %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Please input the category name.</source>
        <translation>カテゴリ名を入力してください。</translation>
    </message>
</context>
<context>
    <name>TFrmCategoryForm</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>You can&apos;t delete or edit this category.</source>
        <translation>このカテゴリは削除も編集もできません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? This will cause deletion of all task in this category.</source>
        <translation>このカテゴリを削除しますか? このカテゴリのタスクもすべて削除されます。</translation>
    </message>
</context>
<context>
    <name>TFrmDeletedTasksForm</name>
    <message>
        <source>Deleted Tasks</source>
        <translation>削除したタスク</translation>
    </message>
    <message numerus="yes">
        <source>Tasks deleted in the last %n day(s):</source>
        <translation>
            <numerusform>過去 %n 日間に削除したタスク:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除日時</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>空にする(&amp;E)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Forget every deleted task? They cannot be restored afterwards.</source>
        <translation>削除したタスクをすべて完全に消去しますか? 後から復元することはできません。</translation>
    </message>
</context>
<context>
    <name>TFrmMainForm</name>
    <message>
        <source>The saved lists are not shown: %1
The file is left as it is; saving a list keeps it beside the new one.</source>
        <translation>保存したリストを表示できません: %1
ファイルはそのままです。リストを保存すると、そのファイルは新しいファイルの横に残ります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (&apos;%2&apos;)</source>
        <translation>「%1」(&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>The reminder of these tasks could not be read, so it is switched off until you edit the task:
%1</source>
        <translation>次のタスクのリマインダーを読み取れなかったため、タスクを編集するまでリマインダーをオフにしました:
%1</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Taskwick is here</source>
        <translation>Taskwick を実行しています</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this task ?</source>
        <translation>このタスクを削除しますか?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Words, due:today, cat:Work, prio:high, is:open...</source>
        <translation>キーワード、due:today、cat:仕事、prio:high、is:open...</translation>
    </message>
    <message>
        <source>Save as list</source>
        <translation>リストとして保存</translation>
    </message>
    <message>
        <source>Keep this search as a list of the category selector</source>
        <translation>この検索をカテゴリ選択のリストとして保存します</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>検索バーを閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>検索バーを閉じる</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>不明: %1</translation>
    </message>
    <message>
        <source>Name of the list:</source>
        <translation>リスト名:</translation>
    </message>
    <message>
        <source>A list named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>「%1」という名前のリストは既に保存されています。置き換えますか?</translation>
    </message>
    <message>
        <source>Saved as the list &quot;%1&quot;.</source>
        <translation>リスト「%1」として保存しました。</translation>
    </message>
    <message>
        <source>Remove the list &quot;%1&quot;? Its tasks stay as they are.</source>
        <translation>リスト「%1」を削除しますか? リストのタスクはそのまま残ります。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>カテゴリの編集</translation>
    </message>
    <message>
        <source>Add Task ...</source>
        <translation>タスクの追加...</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクの追加</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>タスクの編集</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクの削除</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Import Tasks...</source>
        <translation>タスクのインポート...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Export Tasks...</source>
        <translation>タスクのエクスポート...</translation>
    </message>
    <message>
        <source>S&amp;ync...</source>
        <translation>同期(&amp;Y)...</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>メール(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Home&amp;Page</source>
        <translation>ホームページ(&amp;P)</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Remove the List &quot;%1&quot;</source>
        <translation>リスト「%1」を削除</translation>
    </message>
    <message>
        <source>Task Count :</source>
        <translation>タスク数:</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1 を削除できません。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>今後 7 日間</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>期限なし</translation>
    </message>
    <message>
        <source>This task has subtasks. Delete them too?

Yes deletes them with it; No keeps them as top-level tasks.</source>
        <translation>このタスクにはサブタスクがあります。サブタスクも削除しますか?

[はい] を選ぶとサブタスクも一緒に削除し、[いいえ] を選ぶとサブタスクを最上位のタスクとして残します。</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>サブタスクの追加</translation>
    </message>
    <message>
        <source>Make Independent</source>
        <translation>独立したタスクにする</translation>
    </message>
</context>
<context>
    <name>TFrmMarkInfoForm</name>
    <message>
        <source>Mark</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Due Date : </source>
        <translation>期限: </translation>
    </message>
    <message>
        <source>Reminder Date : </source>
        <translation>リマインダー: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>メモ: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>TFrmSettingForm</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Start with windows</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Minimize on start</source>
        <translation>起動時に最小化</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Done Task put in bottom</source>
        <translation>完了したタスクを下に表示</translation>
    </message>
    <message>
        <source>Alphablend</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Main window opacity</source>
        <translation>メインウィンドウの不透明度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Sort by :</source>
        <translation>並べ替え:</translation>
    </message>
    <message>
        <source>Display on desktop Setting</source>
        <translation>デスクトップ表示の設定</translation>
    </message>
    <message>
        <source>Desktop note opacity</source>
        <translation>デスクトップメモの不透明度</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Remind with :</source>
        <translation>通知方法:</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>TFrmShowTaskForm</name>
    <message>
        <source>Don&apos;t Remind</source>
        <translation>再通知しない</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分後</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分後</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分後</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分後</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 時間後</translation>
    </message>
    <message>
        <source>5 hours</source>
        <translation>5 時間後</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 時間後</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Task Name :</source>
        <translation>タスク名:</translation>
    </message>
    <message>
        <source>Content :</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Remind in :</source>
        <translation>再通知:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>リマインダー: %1</translation>
    </message>
</context>
<context>
    <name>TFrmSyncForm</name>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>パスワードはデスクトップのキーリングに保存されます。</translation>
    </message>
    <message>
        <source>This address is not encrypted (http): the password and the tasks can
be read by anyone on the networks in between. Use an https address
unless you trust them all.</source>
        <translation>このアドレスは暗号化されていません (http)。パスワードとタスクは途中の
ネットワーク上の誰にでも読み取られるおそれがあります。そのすべてを
信頼できる場合を除き、https のアドレスを使用してください。</translation>
    </message>
    <message>
        <source>&amp;Find Calendars</source>
        <translation>カレンダーを検索(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Calendar...</source>
        <translation>新しいカレンダー(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Sync the tasks with this calendar</source>
        <translation>このカレンダーとタスクを同期する(&amp;S)</translation>
    </message>
    <message>
        <source>Sync No&amp;w</source>
        <translation>今すぐ同期(&amp;W)</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>まだ同期していません。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation>サーバー URL(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>C&amp;alendar:</source>
        <translation>カレンダー(&amp;A):</translation>
    </message>
    <message>
        <source>Last result:</source>
        <translation>前回の結果:</translation>
    </message>
    <message>
        <source>The calendar was not made: %1</source>
        <translation>カレンダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>The calendar &quot;%1&quot; was made on the server.</source>
        <translation>カレンダー「%1」をサーバーに作成しました。</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>同期中 (%1/%2)</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>カレンダーを検索しています...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>サーバーの証明書は信頼されていません。</translation>
    </message>
    <message>
        <source>No calendars found: %1</source>
        <translation>カレンダーが見つかりません: %1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (読み取り専用)</translation>
    </message>
    <message>
        <source>The server has no calendar for tasks yet.</source>
        <translation>サーバーにはまだタスク用のカレンダーがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n calendar(s) for tasks found.</source>
        <translation>
            <numerusform>タスク用のカレンダーが %n 個見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新しいカレンダー</translation>
    </message>
    <message>
        <source>Name of the calendar:</source>
        <translation>カレンダー名:</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Making the calendar &quot;%1&quot;...</source>
        <translation>カレンダー「%1」を作成しています...</translation>
    </message>
    <message>
        <source>No authority this system knows vouches for the server&apos;s certificate.

SHA-256 fingerprint:
%1

Trust this certificate only if the server&apos;s owner gave you the same fingerprint. Trust it?</source>
        <translation>このシステムが認める認証局はどれも、サーバーの証明書を保証していません。

SHA-256 フィンガープリント:
%1

サーバーの管理者から同じフィンガープリントを伝えられた場合にのみ、この証明書を信頼してください。信頼しますか?</translation>
    </message>
</context>
<context>
    <name>TFrmTaskAddEditForm</name>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Task :</source>
        <translation>タスク:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>期限:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Priority :</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Reminder :</source>
        <translation>リマインダー:</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>リマインダーの時刻</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>リマインダーの日付</translation>
    </message>
    <message>
        <source>Repeat :</source>
        <translation>繰り返し:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Every N days</source>
        <translation>N 日ごと</translation>
    </message>
    <message>
        <source>every </source>
        <translation>間隔 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>Days between occurrences</source>
        <translation>繰り返しの間隔 (日数)</translation>
    </message>
    <message>
        <source>Display On Desktop</source>
        <translation>デスクトップに表示</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>[%1 more characters, kept as they are]</source>
        <translation>[残りの %1 文字はそのまま保持されます]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Please input the Task name.</source>
        <translation>タスク名を入力してください。</translation>
    </message>
    <message>
        <source>A task that repeats needs a due date or a reminder.</source>
        <translation>繰り返すタスクには期限またはリマインダーが必要です。</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>カテゴリの編集</translation>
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
        <translation>「%1」が見つかりません。このプログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>no keyring holds the password; enter it in Sync...</source>
        <translation>パスワードを保持しているキーリングがありません。[同期] で入力してください</translation>
    </message>
    <message>
        <source>%1; enter the password in Sync...</source>
        <translation>%1。[同期] でパスワードを入力してください</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer. Close it before starting it again.</source>
        <translation>Taskwick はデータフォルダー「%1」で既に実行中ですが、応答がありません。終了してから起動し直してください。</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;</source>
        <translation>「%1」を追加しました</translation>
    </message>
    <message>
        <source>, due %1</source>
        <translation>、期限 %1</translation>
    </message>
    <message>
        <source>, reminder %1 %2</source>
        <translation>、リマインダー %1 %2</translation>
    </message>
    <message>
        <source>The reminder is in the past: it shows at once.</source>
        <translation>リマインダーの時刻は過ぎています。すぐに表示されます。</translation>
    </message>
    <message>
        <source>The text is too long to add.</source>
        <translation>テキストが長すぎるため追加できません。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; the task was not added.</source>
        <translation>Taskwick はデータフォルダー「%1」で既に実行中ですが、応答がありません。タスクは追加されませんでした。</translation>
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
        <translation>クエリの不明な語: %1</translation>
    </message>
    <message>
        <source>A to-do list with reminders and desktop notes.</source>
        <translation>リマインダーとデスクトップメモを備えた ToDo リスト。</translation>
    </message>
    <message>
        <source>Adds a task to the running program, or to the data folder when none runs. A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short date) sets the due date and a time (9am, 17:30, noon) the reminder.</source>
        <translation>実行中のプログラムに (実行中でなければデータフォルダーに) タスクを追加します。末尾の日 (today、tomorrow、friday、in 3 days、2026-12-18、短い形式の日付) で期限を、時刻 (9am、17:30、noon) でリマインダーを設定します。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Syncs the tasks now with the account set in the Sync dialog, through the running program when one runs; exits with 0 when the sync completed.</source>
        <translation>[同期] ダイアログで設定したアカウントで、今すぐタスクを同期します。プログラムが実行中ならそのプログラムを通じて同期します。同期が完了すると終了コード 0 で終了します。</translation>
    </message>
    <message>
        <source>Opens the task editor of the running program for a new task, or starts the program with it.</source>
        <translation>実行中のプログラムで新しいタスクのエディターを開きます。実行中でなければ、エディターを開いた状態でプログラムを起動します。</translation>
    </message>
    <message>
        <source>Prints the tasks the query in WORDS finds (words, due:today, due:overdue, due:next7days, due:&lt;YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, has:reminder, has:note, is:repeating), one a line: due date, priority, category and name. Reads the data folder without disturbing the running program.</source>
        <translation>クエリ 語句 に一致するタスクを、1 行に 1 件ずつ期限、優先度、カテゴリ、名前の順に出力します (語句、due:today、due:overdue、due:next7days、due:&lt;YYYY-MM-DD、due:none、cat:名前、prio:high、is:done、is:open、has:reminder、has:note、is:repeating)。実行中のプログラムを妨げずにデータフォルダーを読み取ります。</translation>
    </message>
    <message>
        <source>With --list: ics prints the tasks as one iCalendar file.</source>
        <translation>--list と共に使用: ics を指定すると、タスクを 1 つの iCalendar ファイルとして出力します。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>More words of the text to add, or the query of --list.</source>
        <translation>追加するテキストの続きの語句、または --list のクエリ。</translation>
    </message>
    <message>
        <source>[WORDS...]</source>
        <translation>[語句...]</translation>
    </message>
    <message>
        <source>--sync goes alone.</source>
        <translation>--sync は単独で指定してください。</translation>
    </message>
    <message>
        <source>--list goes alone.</source>
        <translation>--list は単独で指定してください。</translation>
    </message>
    <message>
        <source>--format goes with --list.</source>
        <translation>--format は --list と共に指定してください。</translation>
    </message>
    <message>
        <source>--category goes with --add.</source>
        <translation>--category は --add と共に指定してください。</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: the format is ics.</source>
        <translation>不明な形式「%1」: 形式には ics を指定してください。</translation>
    </message>
    <message>
        <source>--add is given more than once.</source>
        <translation>--add が複数回指定されています。</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>不明な引数「%1」。</translation>
    </message>
    <message>
        <source>Try &apos;taskwick --help&apos;.</source>
        <translation>&apos;taskwick --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>(version unknown)</source>
        <translation>(バージョン不明)</translation>
    </message>
    <message>
        <source>Syncing %1 of %2</source>
        <translation>同期中 (%1/%2)</translation>
    </message>
    <message>
        <source>No terminal to answer: the sync stops. Run it at a terminal or in the program.</source>
        <translation>応答できる端末がないため、同期を中止します。端末またはプログラムで実行してください。</translation>
    </message>
    <message>
        <source>Go on? [y/N] </source>
        <translation>続行しますか? [y/N] </translation>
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
        <translation>同期アカウントが設定されていません。プログラムの [同期] ダイアログ (ファイル &gt; 同期) で設定してください。</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1): syncing without one.</source>
        <translation>キーリングからパスワードを取得できませんでした (%1)。パスワードなしで同期します。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer.</source>
        <translation>Taskwick はデータフォルダー「%1」で既に実行中ですが、応答がありません。</translation>
    </message>
    <message>
        <source>%1 %2 is not a date</source>
        <translation>%1 %2 は日付ではありません</translation>
    </message>
    <message>
        <source>%1&apos;s time zone %2 is unknown: read as local time</source>
        <translation>%1 のタイムゾーン %2 は不明です: ローカル時刻として読み取りました</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not a number</source>
        <translation>PRIORITY %1 は数値ではありません</translation>
    </message>
    <message>
        <source>PRIORITY %1 is not between 0 and 9</source>
        <translation>PRIORITY %1 が 0 から 9 の範囲外です</translation>
    </message>
    <message>
        <source>RRULE %1 is not a recurrence rule</source>
        <translation>RRULE %1 は繰り返しルールではありません</translation>
    </message>
    <message>
        <source>RRULE %1 has a COUNT above %2</source>
        <translation>RRULE %1 の COUNT が %2 を超えています</translation>
    </message>
    <message>
        <source>an alarm %1 before or after no DUE</source>
        <translation>DUE がないのに DUE を基準とするアラーム %1 があります</translation>
    </message>
    <message>
        <source>a VTODO without SUMMARY</source>
        <translation>SUMMARY のない VTODO</translation>
    </message>
    <message>
        <source>VTODO %1 &quot;%2&quot;: %3</source>
        <translation>VTODO %1「%2」: %3</translation>
    </message>
    <message>
        <source>The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.</source>
        <translation>ファイルのサイズは %1 MB です。%2 MB (タスク 100,000 件分) を超えるファイルは読み込みません。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>ファイルが UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>iCalendar ファイルではありません: BEGIN:VCALENDAR で始まっていません。</translation>
    </message>
    <message>
        <source>The file is cut short: an END:VCALENDAR line is missing.</source>
        <translation>ファイルが途中で切れています: END:VCALENDAR の行がありません。</translation>
    </message>
    <message>
        <source>The file holds no complete VCALENDAR.</source>
        <translation>ファイルに完全な VCALENDAR がありません。</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The task does not repeat.</source>
        <translation>このタスクは繰り返しません。</translation>
    </message>
    <message>
        <source>%1 is not a recurrence rule.</source>
        <translation>%1 は繰り返しルールではありません。</translation>
    </message>
    <message>
        <source>A repeating task needs a due date or a reminder.</source>
        <translation>繰り返すタスクには期限またはリマインダーが必要です。</translation>
    </message>
    <message>
        <source>The series has ended.</source>
        <translation>繰り返しは終了しています。</translation>
    </message>
    <message>
        <source>Task &quot;%1&quot;</source>
        <translation>タスク「%1」</translation>
    </message>
    <message>
        <source>: the rule %1 is not a recurrence rule</source>
        <translation>: ルール %1 は繰り返しルールではありません</translation>
    </message>
    <message>
        <source>: a repeating task needs a due date or a reminder</source>
        <translation>: 繰り返すタスクには期限またはリマインダーが必要です</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>「%1」を保存できません: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a file of saved lists.</source>
        <translation>「%1」は保存済みリストのファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file of saved lists: %2</source>
        <translation>「%1」は保存済みリストのファイルではありません: %2</translation>
    </message>
    <message>
        <source>it holds no &lt;lists&gt; element</source>
        <translation>&lt;lists&gt; 要素がありません</translation>
    </message>
    <message>
        <source>Cannot create the folder &apos;%1&apos;.</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>The task file does not say in which regional formats its dates were written, and they read as different days in different ones. They were read in the current formats (%1): %2 read as %3. %4</source>
        <translation>タスクファイルには日付がどの地域形式で書かれたかが記録されておらず、形式によって別の日として読み取れます。現在の形式 (%1) で読み取りました: %2 は %3 と読み取られます。%4</translation>
    </message>
    <message>
        <source>A copy of the file as it was is in &apos;%1&apos;.</source>
        <translation>元のファイルのコピーは「%1」にあります。</translation>
    </message>
    <message>
        <source>The dates and times of the tasks stay in the regional formats they were written in, since they could not be rewritten in the new ones: %1</source>
        <translation>新しい地域形式で書き直せなかったため、タスクの日付と時刻は書かれたときの地域形式のままです: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Reminder %1 %2</source>
        <translation>リマインダー %1 %2</translation>
    </message>
    <message>
        <source>it holds one value larger than %1 MB</source>
        <translation>%1 MB を超える値が含まれています</translation>
    </message>
    <message>
        <source>it declares a document type, which is not read</source>
        <translation>文書型宣言が含まれています (読み込みません)</translation>
    </message>
    <message>
        <source>it holds an overlong name or address</source>
        <translation>長すぎる名前またはアドレスが含まれています</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>応答が WebDAV の multistatus ではありません</translation>
    </message>
    <message>
        <source>it lists more than %1 items</source>
        <translation>項目が %1 個を超えています</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>サーバーの応答が %1 MB を超えています</translation>
    </message>
    <message>
        <source>the server&apos;s answer was not read: %1</source>
        <translation>サーバーの応答を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>the server sends to %1, which is not encrypted: not followed</source>
        <translation>サーバーは暗号化されていない %1 へ転送しようとしています: 転送しませんでした</translation>
    </message>
    <message>
        <source>the server sends to %1; enter that address if you trust it</source>
        <translation>サーバーは %1 へ転送しようとしています。信頼できる場合はそのアドレスを入力してください</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted (SHA-256 %1)</source>
        <translation>サーバーの証明書は信頼されていません (SHA-256 %1)</translation>
    </message>
    <message>
        <source>no answer from the server</source>
        <translation>サーバーから応答がありません</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>サーバーがユーザー名またはパスワードを拒否しました (401)</translation>
    </message>
    <message>
        <source>the server does not allow this: the calendar may be read-only (403)</source>
        <translation>サーバーがこの操作を許可していません: カレンダーが読み取り専用の可能性があります (403)</translation>
    </message>
    <message>
        <source>%1 is not on the server (404)</source>
        <translation>%1 はサーバー上にありません (404)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>サーバーの応答: %1</translation>
    </message>
    <message>
        <source>Sync stopped: nothing was changed</source>
        <translation>同期を中止しました: 何も変更されていません</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同期に失敗しました: %1</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted here</source>
        <translation>このコンピューター: 追加 %1、変更 %2、削除 %3</translation>
    </message>
    <message>
        <source>%1 added, %2 changed, %3 deleted on the server</source>
        <translation>サーバー: 追加 %1、変更 %2、削除 %3</translation>
    </message>
    <message>
        <source>1 task on the server was not read: %1</source>
        <translation>サーバー上の 1 件のタスクを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Synced %1: %2</source>
        <translation>%1 に同期しました: %2</translation>
    </message>
    <message>
        <source>the sync was stopped</source>
        <translation>同期は中止されました</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address</source>
        <translation>「%1」はサーバーのアドレスではありません</translation>
    </message>
    <message>
        <source>no CalDAV service found at %1</source>
        <translation>%1 に CalDAV サービスが見つかりません</translation>
    </message>
    <message>
        <source>the server names no calendar home for this user</source>
        <translation>サーバーがこのユーザーのカレンダーホームを示していません</translation>
    </message>
    <message>
        <source>a calendar named %1 is already there</source>
        <translation>%1 という名前のカレンダーは既にあります</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Changed elsewhere at the same time:</source>
        <translation>同時に他の場所で変更された内容:</translation>
    </message>
    <message>
        <source>no unlocked keyring takes the password (%1)</source>
        <translation>パスワードを受け付けるロック解除済みのキーリングがありません (%1)</translation>
    </message>
    <message>
        <source>the server&apos;s answer does not read: %1</source>
        <translation>サーバーの応答を読み取れません: %1</translation>
    </message>
    <message>
        <source>the calendar&apos;s items are larger than %1 MB together</source>
        <translation>カレンダーの項目の合計が %1 MB を超えています</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB</source>
        <translation>%1: %2 MB を超えています</translation>
    </message>
    <message>
        <source>no server is set</source>
        <translation>サーバーが設定されていません</translation>
    </message>
    <message>
        <source>the tasks are not loaded</source>
        <translation>タスクが読み込まれていません</translation>
    </message>
    <message>
        <source>the server has no calendar for tasks that this user may write to</source>
        <translation>このユーザーが書き込めるタスク用カレンダーがサーバーにありません</translation>
    </message>
    <message>
        <source>%1: a second item with the UID %2</source>
        <translation>%1: UID %2 の項目が 2 つあります</translation>
    </message>
    <message>
        <source>Do you want to go on?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation>同期を中止しました</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>%1 に同期しました</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>The sync state &apos;%1&apos; is damaged (%2); the next sync compares the tasks by UID.</source>
        <translation>同期状態「%1」が壊れています (%2)。次回の同期では UID でタスクを照合します。</translation>
    </message>
    <message>
        <source>No deleted task has the identifier &apos;%1&apos;.</source>
        <translation>識別子「%1」の削除済みタスクはありません。</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is stored already: it was not restored.</source>
        <translation>タスク「%1」は既に保存されているため、復元しませんでした。</translation>
    </message>
    <message>
        <source>Restore &quot;%1&quot;</source>
        <translation>「%1」の復元</translation>
    </message>
    <message>
        <source>New categories: %1</source>
        <translation>新しいカテゴリ: %1</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>スキップ:</translation>
    </message>
    <message>
        <source>New categories:</source>
        <translation>新しいカテゴリ:</translation>
    </message>
    <message>
        <source>Read differently:</source>
        <translation>異なる解釈で読み込み:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(件名なし)</translation>
    </message>
    <message>
        <source>Import of 1 Task</source>
        <translation>1 件のタスクのインポート</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>「%1」の追加</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>「%1」の編集</translation>
    </message>
    <message>
        <source>Mark Done &quot;%1&quot;</source>
        <translation>「%1」を完了にする</translation>
    </message>
    <message>
        <source>Mark Not Done &quot;%1&quot;</source>
        <translation>「%1」を未完了にする</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>「%1」の削除</translation>
    </message>
    <message>
        <source>The task is no longer there.</source>
        <translation>このタスクはもうありません。</translation>
    </message>
    <message>
        <source>A task cannot be made a subtask of itself or of one of its subtasks.</source>
        <translation>タスクを、それ自身やそのサブタスクのサブタスクにすることはできません。</translation>
    </message>
    <message>
        <source>Make Independent &quot;%1&quot;</source>
        <translation>「%1」をサブタスクから外す</translation>
    </message>
    <message>
        <source>Make Subtask &quot;%1&quot;</source>
        <translation>「%1」をサブタスクにする</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>カテゴリ「%1」の削除</translation>
    </message>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>カテゴリ「%1」の追加</translation>
    </message>
    <message>
        <source>Edit Category &quot;%1&quot;</source>
        <translation>カテゴリ「%1」の編集</translation>
    </message>
    <message>
        <source>Don&apos;t Remind &quot;%1&quot;</source>
        <translation>「%1」を再通知しない</translation>
    </message>
    <message>
        <source>Snooze &quot;%1&quot;</source>
        <translation>「%1」のスヌーズ</translation>
    </message>
    <message>
        <source>There is nothing to add: the task has no name.</source>
        <translation>追加するものがありません: タスクに名前がありません。</translation>
    </message>
    <message>
        <source>There is no category named &apos;%1&apos;.</source>
        <translation>「%1」という名前のカテゴリはありません。</translation>
    </message>
    <message>
        <source>Close Note &quot;%1&quot;</source>
        <translation>メモ「%1」を閉じる</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定の変更</translation>
    </message>
    <message>
        <source>A saved list needs a name.</source>
        <translation>保存するリストには名前が必要です。</translation>
    </message>
    <message>
        <source>The name of a list is at most %1 characters long.</source>
        <translation>リスト名は %1 文字以内にしてください。</translation>
    </message>
    <message>
        <source>There is nothing to find in the find bar to save as a list.</source>
        <translation>検索バーに、リストとして保存する検索語がありません。</translation>
    </message>
    <message>
        <source>Cannot move the unreadable &apos;%1&apos; aside to save the list.</source>
        <translation>読み取れない「%1」を移動できないため、リストを保存できません。</translation>
    </message>
    <message>
        <source>The saved lists could not be read; that file was kept as &apos;%1&apos;.</source>
        <translation>保存したリストを読み込めませんでした。そのファイルは「%1」として残してあります。</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>the task &quot;%1&quot;</source>
        <translation>タスク「%1」</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot;</source>
        <translation>カテゴリ「%1」</translation>
    </message>
    <message>
        <source>Cannot undo %1: %2 has changed since. Nothing was changed.</source>
        <translation>元に戻せません (%1): その後 %2 が変更されています。何も変更しませんでした。</translation>
    </message>
    <message>
        <source>Cannot redo %1: %2 has changed since. Nothing was changed.</source>
        <translation>やり直せません (%1): その後 %2 が変更されています。何も変更しませんでした。</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Deleted Tasks...</source>
        <translation>削除したタスク...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>パスワードはデスクトップのキーリングに保存されます。</translation>
    </message>
    <message>
        <source>No keyring took the password: it is kept until the program ends.</source>
        <translation>パスワードを受け付けるキーリングがありません: プログラムの終了まで保持します。</translation>
    </message>
    <message>
        <source>The password could not be stored: %1.

It is kept until the program ends.</source>
        <translation>パスワードを保存できませんでした: %1。

プログラムの終了まで保持します。</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ical *.ifb);;All files (*)</source>
        <translation>iCalendar ファイル (*.ics *.ical *.ifb);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>「%1」を読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import Tasks</source>
        <translation>タスクのインポート</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.

%2</source>
        <translation>「%1」からは何もインポートされませんでした。

%2</translation>
    </message>
    <message>
        <source>Nothing to import from &quot;%1&quot;: %2</source>
        <translation>「%1」からインポートするものはありません: %2</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2

Import these tasks?</source>
        <translation>「%1」からのインポート: %2

これらのタスクをインポートしますか?</translation>
    </message>
    <message>
        <source>Export Tasks</source>
        <translation>タスクのエクスポート</translation>
    </message>
    <message>
        <source>The tasks were exported, some without a part that does not read:

%1</source>
        <translation>タスクをエクスポートしました。一部のタスクは、読み取れない部分を除いてエクスポートしました:

%1</translation>
    </message>
    <message>
        <source>1 task exported to %1</source>
        <translation>1 件のタスクを %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Catetory</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>優先度: %1</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>カテゴリなし</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>カテゴリ: %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>リマインダーなし</translation>
    </message>
    <message>
        <source>Reminder: %1 %2</source>
        <translation>リマインダー: %1 %2</translation>
    </message>
    <message>
        <source>No due date</source>
        <translation>期限なし</translation>
    </message>
    <message>
        <source>Due Date: %1</source>
        <translation>期限: %1</translation>
    </message>
    <message>
        <source>The reminder &apos;%1&apos; could not be read. Edit the task to set it again.</source>
        <translation>リマインダー「%1」を読み取れませんでした。タスクを編集して設定し直してください。</translation>
    </message>
    <message>
        <source> Task Count : %1</source>
        <translation> タスク数: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>「%1」は有効な日付ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>「%1」は有効な時刻ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a well-formed data file: %2 (at byte %3)</source>
        <translation>「%1」は正しい形式のデータファイルではありません: %2 (%3 バイト目)</translation>
    </message>
    <message>
        <source>More than one root element</source>
        <translation>ルート要素が複数あります</translation>
    </message>
    <message>
        <source>Text outside the root element</source>
        <translation>ルート要素の外にテキストがあります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>「%1」は有効な識別子ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a record of &apos;%2&apos;</source>
        <translation>「%1」は「%2」のレコードではありません</translation>
    </message>
    <message numerus="yes">
        <source>%Ln task changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln 件のタスクが両側で変更されたため、両方のバージョンを残しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks changed on both sides, both versions kept</source>
        <translation>
            <numerusform>%Ln 件のタスクが両側で変更されたため、両方のバージョンを残しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks on the server were not read: %1</source>
        <translation>
            <numerusform>サーバー上の %Ln 件のタスクを読み込めませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln task could not be sent: </source>
        <translation>
            <numerusform>%Ln 件のタスクを送信できませんでした: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tasks could not be sent: </source>
        <translation>
            <numerusform>%Ln 件のタスクを送信できませんでした: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task to add</source>
        <translation>
            <numerusform>追加するタスク %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks to add</source>
        <translation>
            <numerusform>追加するタスク %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already here</source>
        <translation>
            <numerusform>既存 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other item (not a task) left out</source>
        <translation>
            <numerusform>タスク以外の項目 %n 件を除外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other items (not tasks) left out</source>
        <translation>
            <numerusform>タスク以外の項目 %n 件を除外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The calendar &quot;%1&quot; on the server no longer holds the %Ln tasks synced with it. This sync would delete all %Ln tasks here.</source>
        <translation>
            <numerusform>サーバー上のカレンダー「%1」には、同期した %Ln 件のタスクがもうありません。この同期を行うと、ここにある %Ln 件のタスクがすべて削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %Ln tasks were deleted here. This sync would delete all %Ln tasks of the calendar &quot;%1&quot; on the server.</source>
        <translation>
            <numerusform>ここで %Ln 件のタスクがすべて削除されました。この同期を行うと、サーバー上のカレンダー「%1」の %Ln 件のタスクがすべて削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %Ln tasks here and %1 on the server.</source>
        <translation>
            <numerusform>この同期を行うと、ここで %Ln 件、サーバー上で %1 件のタスクが削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Tasks</source>
        <translation>
            <numerusform>%n 件のタスクのインポート</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks exported to %1</source>
        <translation>
            <numerusform>%n 件のタスクを %1 にエクスポートしました</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.</source>
        <translation>「%1」からは何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>%1 tasks exported to %2</source>
        <translation>%1 件のタスクを %2 にエクスポートしました</translation>
    </message>
    <message>
        <source>With --add: the category of the task added; with --export: the category whose tasks are written.</source>
        <translation>--add と共に使用: 追加するタスクのカテゴリ。--export と共に使用: 書き出すタスクのカテゴリ。</translation>
    </message>
    <message>
        <source>Shows what importing the iCalendar file FILE would do, in the running program or in the program it starts, and imports the tasks when you agree. The desktop entry opens iCalendar files this way.</source>
        <translation>ファイル で指定した iCalendar ファイルをインポートするとどうなるかを、実行中のプログラム (または起動するプログラム) で表示し、同意するとタスクをインポートします。デスクトップエントリはこの方法で iCalendar ファイルを開きます。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>With --import: imports without asking, through the running program when one runs, and prints what was imported; exits with 0 when the file was read.</source>
        <translation>--import と共に使用: 確認せずにインポートし (プログラムが実行中ならそのプログラムを通じて)、インポートした内容を出力します。ファイルを読み込めた場合は終了コード 0 で終了します。</translation>
    </message>
    <message>
        <source>Writes the tasks to the iCalendar file FILE as the File menu&apos;s Export Tasks... writes them: every task, or with --category those of one category.</source>
        <translation>タスクを ファイル で指定した iCalendar ファイルに、[ファイル] メニューの [タスクのエクスポート...] と同じように書き出します。すべてのタスク、または --category を指定した場合は 1 つのカテゴリのタスクを書き出します。</translation>
    </message>
    <message>
        <source>%1 goes alone.</source>
        <translation>%1 は単独で指定してください。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 が複数回指定されています。</translation>
    </message>
    <message>
        <source>--category goes with --add or --export.</source>
        <translation>--category は --add または --export と共に指定してください。</translation>
    </message>
    <message>
        <source>--yes goes with --import.</source>
        <translation>--yes は --import と共に指定してください。</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 にはファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; nothing was imported.</source>
        <translation>Taskwick はデータフォルダー「%1」で既に実行中ですが、応答がありません。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Taskwick is already running with the data folder &apos;%1&apos; and does not answer; no file was written.</source>
        <translation>Taskwick はデータフォルダー「%1」で既に実行中ですが、応答がありません。ファイルは書き出されませんでした。</translation>
    </message>
    <message>
        <source>%1 names itself as its parent task; it stands at the top level.</source>
        <translation>%1 は自身を親タスクとして指定しています。最上位に置かれます。</translation>
    </message>
    <message>
        <source>The tasks %1 are subtasks of each other in a circle; %2 stands at the top level.</source>
        <translation>タスク %1 は互いのサブタスクとして循環しています。%2 は最上位に置かれます。</translation>
    </message>
    <message>
        <source>Parent task</source>
        <translation>親タスク</translation>
    </message>
    <message>
        <source>Import from &quot;%1&quot;: %2</source>
        <translation>「%1」からのインポート: %2</translation>
    </message>
    <message>
        <source>%1 task imported.</source>
        <translation>%1 件のタスクをインポートしました。</translation>
    </message>
    <message>
        <source>%1 tasks imported.</source>
        <translation>%1 件のタスクをインポートしました。</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>The import of &quot;%1&quot; was cancelled; nothing was imported.</source>
        <translation>「%1」のインポートはキャンセルされました。何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;: the import was declined.</source>
        <translation>「%1」からは何もインポートされませんでした: インポートは拒否されました。</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>(parent missing)</source>
        <translation>(親タスクなし)</translation>
    </message>
    <message>
        <source>%1, parent missing</source>
        <translation>%1、親タスクなし</translation>
    </message>
    <message>
        <source>%1, %2 of %3 subtasks done</source>
        <translation>%1、サブタスク %3 件中 %2 件完了</translation>
    </message>
</context>
</TS>
