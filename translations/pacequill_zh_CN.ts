<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>这些操作不接受参数</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill 不打开文件</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill 仍在启动</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill 正在退出</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>没有这个操作；可用的操作有：%1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>“%1”当前不可用</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>先前的请求打开的“%1”仍未关闭</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>没有会话总线</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>会话总线上的 %1 已被占用</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>未能从会话总线获得名称 %1：%2</translation>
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
        <translation>用法：pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
      pacequill 选项
运行 &apos;pacequill --help&apos; 查看各个选项。
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>选项必须单独出现在命令行中</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill 未在运行</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>运行中的 Pacequill 没有应答</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>无法读取运行中的 Pacequill 的状态</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>会话总线没有应答</translation>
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
        <translation>用法：pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]
      pacequill 选项

一个常驻通知区域的工作与休息计时器。每个用户在每个会话中只运行一个实例：
再次启动会显示运行中实例的窗口，且本次启动时给出的数字不会被应用。

数字范围为 1 到 9999，立即应用（缺少的数字或 0 视为 1）：
  WORK-MINUTES    每个工作时段的分钟数
  BREAK-MINUTES   每次休息的分钟数
  REPEATS         一个周期中的工作时段数

选项，每个都须单独出现在命令行中（以 -- 开头的参数总是被视为选项，
绝不会被当作数字）：
  --status        在一行中输出运行中实例的状态，内容与其托盘图标的工具提示
                  相同
  --follow        每次变化时再次输出该行，计时期间每秒输出一次，直到被终止；
                  供桌面面板使用
  --show          显示运行中实例的窗口
  --start-work    在运行中的实例里开始一个工作时段
  --start-break   在运行中的实例里开始休息
  --pause         暂停运行中实例的计时，或使其继续
  --exit          结束运行中的实例（会先询问）
  --export-history
                  以 CSV 格式输出您每日历史记录中的每个时段（可用
                  电子表格打开），无论是否有实例在运行
  -h, --help      输出此帮助
  --version       输出版本信息

由会话管理器在登录时再次启动 Pacequill 时给出：
  --sm-client-id ID   会话管理器为此实例指定的名称

文件：
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      各项数字、窗口位置和累计工作时间
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      您自己的 break.wav、work.wav 和 done.wav，代替 Pacequill 自带的声音
  $XDG_DATA_HOME/pacequill/history.sqlite
      您的每日历史记录：计过的每个时段（SQLite 数据库）

退出状态：0 完成；1 没有运行中的实例，或者该实例或会话总线没有应答，或者
无法读取历史记录；2 运行中的实例拒绝了该命令（当前不可用），或者命令行有误；
3 设置正被另一个实例使用。
运行中的实例在会话总线上的名称是 org.pacequill.Pacequill。
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>无法读取历史记录：%1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值。</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的数字。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>工作与休息计时器</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>为工作倒计时、提醒休息，并累计您的工作时间</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;计时器;定时器;番茄钟;休息;工作;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>开始工作</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>常驻系统托盘的工作与休息计时器</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill 逐秒为您的工作倒计时，结束时响起提示音，并弹出始终置顶的提示窗口。它还会为休息计时，把超出的工作时间记为奖励时间，支持暂停和继续，并在每次运行之间保留您的累计工作时间。</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>关闭窗口会将其隐藏到通知区域，那里的图标菜单提供所有命令。</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>work</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>无法显示其窗口：%1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>它时而出现时而消失</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>已在运行；已显示其窗口，此处给出的参数不会被应用</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>已在运行，但没有应答</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill 已在运行，但没有应答。</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>会话总线上的名称 %1 被一个没有应答的程序占用（%2），且没有其他 Pacequill 在使用设置；本实例将在没有该名称的情况下运行，因此启动器和命令选项都无法访问它</translation>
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
        <translation>%1；本实例将退出，不会改动设置文件</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>正在被替换</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>无法锁定 %1（%2）；将无法察觉第二个实例</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>另一个运行中的 Pacequill 正在使用设置文件 %1（它持有 %2）</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>无法获取锁 %1（%2）；没有这个锁，另一个实例可能会覆盖设置文件 %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置“%1”的数据。</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法获取“%1”的数据。</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效。</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>与会话管理器的连接报告了错误</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>会话管理器报告了错误</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>%1 处没有会话管理器：%2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>与会话管理器的连接已断开</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作中</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>休息中</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>该休息了！</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>该工作了！</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>延长工作中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>请点击“应用”</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  奖励时间</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - 工作中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - 休息中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - 已暂停：工作中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - 已暂停：休息中 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - 已暂停 - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>工作时段 %1/%2 - 总工作时间：%3 - 累计工作时间：%4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - 剩余时间：%3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>继续(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>无法读取设置文件 %1。该文件已另存为 %2，Pacequill 将像首次运行时一样启动。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>无法读取设置文件 %1。该文件已另存为 %2，设置将保存到一个新文件中。</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>设置文件 %1 中有一个 Pacequill 不接受的数字：
• %2
该文件已另存为 %3，将改用默认值。</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>设置文件 %1 中有一些 Pacequill 不接受的数字：
• %2
该文件已另存为 %3，将改用默认值。</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>设置文件 %1 中有一个 Pacequill 不接受的数字：
• %2
将改用默认值。</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>设置文件 %1 中有一些 Pacequill 不接受的数字：
• %2
将改用默认值。</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>
• </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>设置未保存：%1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>设置未保存：%1。</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>监视的客户端已过多</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>免责声明: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  本程序按“原样”提供。没有人保证它能正常工作，
  也没有人保证它运行时不会给您的电脑添麻烦。</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  显示的分钟可能比看上去的要短。休息时间概不退款，也不能结转。
  咖啡、椅子和干劲均需另购。操作重型机械时请勿暂停。
  过往的生产力不代表未来的生产力。实际效果因人而异。</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  如果这个计时器害您错过午饭、误了公交车，还让烤箱一直开着，
  开到猫都离家出走，一切责任由您自行承担。
  使用风险自负！</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>关于 Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill 图标</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 Pacequill 开发者。自由软件：GNU GPL 3 或更高版本。</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>应 Pacequill 论坛一位成员的请求而编写。</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>如果您喜欢本程序，请考虑向作者捐款。金额多少都不胜感激。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TAllDone</name>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>全部完成！</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>感叹号</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>休息一下吧。</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>咖啡杯</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>立即休息(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>再工作一会儿(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>跳过休息(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>开始工作</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>应用设置。</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>工作(&amp;W)</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>准备好开始工作时，请点击这里。</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>休息(&amp;B)</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>准备好休息时，请点击这里。</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>停止计时器，并将一切重置为程序默认值。</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>工作分钟数</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>您想工作多少分钟？</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>休息分钟数</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>每次休息多少分钟？</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>您想重复多少次？</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>× 重复次数</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>休息分钟)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(工作分钟 +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>您的每日历史记录已损坏。它已保存为 %1，并已开始新的记录。</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>现在无法写入您的每日历史记录（%1）。Pacequill 会继续计时并稍后重试。</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>您的每日历史记录由更新版本的 Pacequill 写入。可以查看，但不会再向其中添加内容。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>最近 14 天(&amp;1)</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>最近 12 周(&amp;2)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>下表包含相同的数据。</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>奖励时间</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>休息</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>今天：工作 %1，奖励时间 %2，休息 %3 次（%4）。</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>现在无法读取历史记录；仅显示自上次启动以来的时段（%1）。</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>休息时间</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>每周工作时间图表</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>每日工作时间图表</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>无法将历史记录导出到 %1：%2</translation>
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
        <translation>警告标志</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>即将停止所有计时器，并丢失本次工作的所有信息。  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>选项也将恢复为工作 %1 分钟、休息 %2 分钟、重复 %3 次。</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>确定要这样做吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>该工作了！</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill 图标</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>立即工作(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>延长休息(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>会话总线没有应答；在重新启动之前，Pacequill 将在没有会话总线的情况下运行（启动器和命令选项都无法访问它）</translation>
    </message>
</context>
</TS>
