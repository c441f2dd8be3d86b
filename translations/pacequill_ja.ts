<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>アクションはパラメーターを受け付けません</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill はファイルを開きません</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill はまだ起動中です</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill は終了処理中です</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>そのようなアクションはありません。使用できるアクション: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>「%1」は現在使用できません</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>以前の要求による「%1」がまだ開いています</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 はセッションバス上で既に使われています</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>セッションバスから名前 %1 を取得できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
       pacequill OPTION
Run &apos;pacequill --help&apos; for the options.
</source>
        <extracomment>What a wrong command line prints after what is wrong with it.</extracomment>
        <translation>使用法: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
        pacequill オプション
オプションについては &apos;pacequill --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>&apos;%1&apos; は不明なオプションです</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>オプションはコマンドラインに単独で指定してください</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill は実行されていません</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>実行中の Pacequill が応答しません</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>実行中の Pacequill の状態を読み取れません</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>セッションバスが応答しません</translation>
    </message>
    <message>
        <source>Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
       pacequill OPTION

A work-and-break timer that lives in the notification area. One copy runs per user
and session: starting it again shows the running copy&apos;s window, and the numbers
given to that start are not applied.

Numbers from 1 to 9999, applied at once (a missing one, or 0, is 1):
  WORK-MINUTES    minutes of each work period
  BREAK-MINUTES   minutes of each break
  REPEATS         work sessions in a cycle

Options, each alone on the command line (an argument that begins with -- is always
an option, never a number):
  --status        print the running copy&apos;s state on one line, as its tray icon&apos;s
                  tooltip says it
  --follow        print that line again at each change, every second while it
                  counts, until ended; for a panel
  --show          show the running copy&apos;s window
  --start-work    start a work period in the running copy
  --start-break   start a break in the running copy
  --pause         pause what the running copy counts, or resume it
  --exit          end the running copy (it asks first)
  --export-history
                  print every period of the history of your days as CSV (a
                  spreadsheet opens it), whether or not a copy runs
  -h, --help      print this help
  --version       print the version

Given by the session manager when it starts Pacequill again at login:
  --sm-client-id ID   the session manager&apos;s name for this copy

Files:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      the numbers, the window&apos;s place and the total of work to date
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      your own break.wav, work.wav and done.wav, played in place of Pacequill&apos;s
  $XDG_DATA_HOME/pacequill/history.sqlite
      the history of your days: every period counted (an SQLite database)

Exit status: 0 done; 1 no copy runs, or it or the session bus did not answer, or
the history cannot be read; 2 the running copy refused the command (not available
now), or the command line is wrong; 3 the settings are in use by another copy.
The running copy is reached on the session bus as org.pacequill.Pacequill.
</source>
        <extracomment>The whole of `pacequill --help`. Keep the options, the file paths, the environment variables and the bus name as they are, and keep lines under 80 characters.</extracomment>
        <translation>使用法: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
        pacequill オプション

通知領域に常駐する作業・休憩タイマーです。ユーザーとセッションごとに 1 つだけ
実行されます。もう一度起動すると実行中の Pacequill のウィンドウが表示され、
その起動時に指定した数値は適用されません。

数値は 1 から 9999 で、すぐに適用されます（省略した数値や 0 は 1 とします）:
  WORK-MINUTES    1 回の作業時間（分）
  BREAK-MINUTES   1 回の休憩時間（分）
  REPEATS         1 サイクルの作業セッション数

オプション（それぞれコマンドラインに単独で指定します。-- で始まる引数は常に
オプションとして扱い、数値とは見なしません）:
  --status        実行中の Pacequill の状態を、トレイアイコンのツールチップと
                  同じ内容で 1 行に出力する
  --follow        その行を、変化するたびに、またカウント中は毎秒、出力し直す
                  （終了させるまで続けます）。デスクトップのパネル向け
  --show          実行中の Pacequill のウィンドウを表示する
  --start-work    実行中の Pacequill で作業を開始する
  --start-break   実行中の Pacequill で休憩を開始する
  --pause         実行中の Pacequill のカウントを一時停止する、または再開する
  --exit          実行中の Pacequill を終了する（先に確認します）
  --export-history
                  日々の履歴のすべての記録を CSV で出力する（表計算
                  ソフトで開けます）。Pacequill の実行中でなくても可
  -h, --help      このヘルプを出力する
  --version       バージョンを出力する

ログイン時にセッションマネージャーが Pacequill を再起動する際に指定するもの:
  --sm-client-id ID   セッションマネージャーがこの Pacequill に付けた名前

ファイル:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      数値、ウィンドウの位置、これまでの累計作業時間
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      独自の break.wav、work.wav、done.wav（Pacequill の音の代わりに再生）
  $XDG_DATA_HOME/pacequill/history.sqlite
      日々の履歴: 計測したすべての期間（SQLite データベース）

終了ステータス: 0 成功。1 Pacequill が実行されていないか、Pacequill または
セッションバスが応答しない、または履歴を読み込めない。2 実行中の Pacequill
がコマンドを拒否した（現在は使用できない）か、コマンドラインが不正。3 設定が
別の Pacequill で使用中。
実行中の Pacequill のセッションバス上の名前は org.pacequill.Pacequill です。
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>履歴を読み込めません: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません。</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>「%1」は %2 から %3 までの数値ではありません。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>作業・休憩タイマー</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>作業時間をカウントダウンして休憩を促し、作業時間の累計を記録します</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;タイマー;ポモドーロ;休憩;作業;仕事;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>作業を開始</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>システムトレイに常駐する作業・休憩タイマー</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill は作業時間を 1 秒ずつカウントダウンし、終了をチャイムと最前面に表示されるダイアログで知らせます。休憩時間もカウントし、超過した作業時間はボーナスタイムとして記録します。一時停止と再開ができ、これまでの作業時間の累計は次回の起動にも引き継がれます。</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>ウィンドウを閉じると通知領域に隠れます。そこにあるアイコンのメニューから、すべてのコマンドを実行できます。</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>work</source>
        <translation>作業</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>ウィンドウを表示できません: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>現れては消えています</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>既に実行中です。そのウィンドウを表示しました。ここで指定した引数は適用されません</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>既に実行中ですが、応答しません</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill は既に実行中ですが、応答しません。</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>セッションバス上の名前 %1 は応答しないプログラムが保持しています（%2）。設定を使用している Pacequill は他にないため、この Pacequill は名前なしで実行します。ランチャーやコマンドのオプションからは操作できません</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A sentence in a box, from a reason that begins in lower case; %1 is the reason.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for languages written from left to right, &quot;RTL&quot; for those written from right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>%1; this one ends without touching it</source>
        <translation>%1。この Pacequill は設定ファイルに手を付けずに終了します</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>置き換え中</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>リンク先のないリンク</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではない</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>%1 をロックできません（%2）。Pacequill を二重に起動しても検出できません</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>実行中の別の Pacequill が設定ファイル %1 を使用しています（%2 を保持しています）</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>ロック %1 を取得できません（%2）。ロックがないと、別の Pacequill が設定ファイル %3 を上書きするおそれがあります</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>「%1」のデータを取得できませんでした。</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が正しくありません。</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>セッションマネージャーとの接続でエラーが発生しました</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>セッションマネージャーがエラーを報告しました</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>%1 にセッションマネージャーがありません: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>セッションマネージャーとの接続が切れました</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>作業中</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>休憩中</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>休憩の時間です！</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>作業の時間です！</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>延長作業中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>「適用」をクリック</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  ボーナス</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - 作業中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - 休憩中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - 一時停止中:作業中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - 一時停止中:休憩中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - 一時停止中 - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>作業セッション %1/%2 - 合計作業時間: %3 - 累計作業時間: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - 残り時間: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>再開(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>設定ファイル %1 を読み込めませんでした。このファイルは %2 として残してあります。Pacequill は初回と同じ状態で起動します。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>設定ファイル %1 を読み込めませんでした。このファイルは %2 として残してあります。設定は新しいファイルに保存されます。</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>設定ファイル %1 に、Pacequill が受け付けない数値があります。
・%2
このファイルは %3 として残してあります。代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>設定ファイル %1 に、Pacequill が受け付けない数値があります。
・%2
このファイルは %3 として残してあります。代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>設定ファイル %1 に、Pacequill が受け付けない数値があります。
・%2
代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>設定ファイル %1 に、Pacequill が受け付けない数値があります。
・%2
代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>
・</translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>設定は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>設定は保存されませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>監視しているクライアントが既に多すぎます</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>免責事項: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  本プログラムは「現状のまま」提供されます。
  ちゃんと動くとも、実行中にコンピューターに迷惑をかけないとも、
  誰も言っていません。</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  表示される 1 分は、見た目より短いことがあります。
  休憩の払い戻しおよび繰り越しはできません。
  コーヒー、椅子、やる気は別売りです。
  重機の操作中は一時停止しないでください。
  過去の生産性は将来の生産性を保証するものではありません。
  効果には個人差があります。</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  このタイマーのせいで昼食を抜き、バスに乗り遅れ、
  猫が愛想を尽かして家出するまでオーブンをつけっぱなしにしても、
  責任はすべてあなた一人にあります。
  ご利用は自己責任で！</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Pacequill について</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill アイコン</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 Pacequill 開発者。フリーソフトウェア: GNU GPL 3 以降。</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Pacequill フォーラムのメンバーの要望に応えて作成されました。</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>このプログラムが気に入ったら、作者への寄付をご検討ください。少額でも歓迎します。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAllDone</name>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>すべて完了！</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>感嘆符</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>休憩しましょう。</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>コーヒーカップ</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>今すぐ休憩(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>もう少し作業(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>休憩をスキップ(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>引数が正しくありません</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Pacequill について</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>作業を開始</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>設定を適用します。</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>作業(&amp;W)</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>作業を始める準備ができたらクリックしてください。</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>休憩(&amp;B)</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>休憩する準備ができたらクリックしてください。</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>タイマーを停止し、すべてをプログラムの既定値に戻します。</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>作業時間（分）</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>何分間作業しますか？</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>休憩時間（分）</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>休憩は何分間にしますか？</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し回数</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>何回繰り返しますか？</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>× 回数</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>休憩時間)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(作業時間 +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>日々の履歴が破損していました。%1 として保管し、新しい履歴を始めました。</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>日々の履歴を今は書き込めません（%1）。Pacequill は計測を続け、あとで再試行します。</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>日々の履歴は新しいバージョンの Pacequill で書き込まれています。表示はしますが、これ以上は追加しません。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>過去 14 日間(&amp;1)</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>過去 12 週間(&amp;2)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>下の表に同じ数値があります。</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>ボーナス時間</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>休憩</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>今日: 作業 %1、ボーナス時間 %2、休憩 %3 回（%4）。</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>履歴を今は読み込めません。前回の起動以降の記録だけを表示しています（%1）。</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>休憩時間</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>週ごとの作業時間のグラフ</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>日ごとの作業時間のグラフ</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>履歴のエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>履歴を %1 にエクスポートできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>警告マーク</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>すべてのタイマーが止まり、この作業セッションの情報がすべて失われます。  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>オプションも作業 %1 分、休憩 %2 分、繰り返し %3 回に戻ります。</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>本当に実行しますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>作業に戻りましょう！</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill アイコン</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>今すぐ作業(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>休憩を延長(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>セッションバスが応答しません。Pacequill は次に起動し直すまでセッションバスなしで実行します（ランチャーやコマンドのオプションからは操作できません）</translation>
    </message>
</context>
</TS>
