<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Дії не приймають параметрів</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill не відкриває файлів</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill ще запускається</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill завершує роботу</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Такої дії немає; доступні дії: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>Дія «%1» зараз недоступна</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>Вікно дії «%1» ще відкрите після попереднього запиту</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>немає сеансової шини</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>назву %1 на сеансовій шині вже зайнято</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>сеансова шина не надала назву %1: %2</translation>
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
        <translation>Використання: pacequill [ХВИЛИН-РОБОТИ [ХВИЛИН-ПЕРЕРВИ [ПОВТОРІВ]]]
              pacequill ПАРАМЕТР
Щоб переглянути параметри, виконайте «pacequill --help».
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>параметр має бути єдиним у командному рядку</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill не запущено</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>запущений Pacequill не відповідає</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>не вдається прочитати стан запущеного Pacequill</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>сеансова шина не відповідає</translation>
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
        <translation>Використання: pacequill [ХВИЛИН-РОБОТИ [ХВИЛИН-ПЕРЕРВИ [ПОВТОРІВ]]]
              pacequill ПАРАМЕТР

Таймер роботи й перерв, що живе в області сповіщень. Для кожного користувача
й сеансу працює одна копія: повторний запуск показує вікно запущеної копії,
а числа, передані під час цього запуску, не застосовуються.

Числа від 1 до 9999, застосовуються одразу (пропущене число або 0 — це 1):
  ХВИЛИН-РОБОТИ   тривалість кожного періоду роботи у хвилинах
  ХВИЛИН-ПЕРЕРВИ  тривалість кожної перерви у хвилинах
  ПОВТОРІВ        кількість робочих сеансів у циклі

Параметри, кожен окремо в командному рядку (аргумент, що починається з --,
завжди є параметром, а не числом):
  --status        вивести стан запущеної копії одним рядком, як його показує
                  підказка її значка в лотку
  --follow        виводити цей рядок знову при кожній зміні, а під час відліку
                  щосекунди, доки не перервуть; для панелі стільниці
  --show          показати вікно запущеної копії
  --start-work    почати період роботи в запущеній копії
  --start-break   почати перерву в запущеній копії
  --pause         призупинити відлік у запущеній копії або продовжити його
  --exit          завершити роботу запущеної копії (вона спершу перепитає)
  --export-history
                  вивести всі періоди історії ваших днів у форматі CSV (її
                  відкриє електронна таблиця), чи працює копія, чи ні
  -h, --help      вивести цю довідку
  --version       вивести номер версії

Передає менеджер сеансів, коли знову запускає Pacequill під час входу:
  --sm-client-id ID   назва цієї копії в менеджері сеансів

Файли:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      числа, розташування вікна та загальний час роботи досі
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      ваші власні break.wav, work.wav і done.wav, що звучать замість звуків
      Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      історія ваших днів: кожен зарахований період (база даних SQLite)

Код виходу: 0 — виконано; 1 — жодна копія не працює або вона чи сеансова шина
не відповіли, або історію не вдається прочитати; 2 — запущена копія відхилила
команду (зараз вона недоступна) або командний рядок неправильний; 3 —
налаштуваннями користується інша копія.
Запущена копія доступна на сеансовій шині як org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>не вдається прочитати історію: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>не вдається записати до стандартного виводу: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є коректним цілим числом</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» не є числом від %2 до %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Таймер роботи й перерв</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Відлічуйте час роботи, робіть перерви й ведіть облік усієї своєї роботи</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;таймер;помодоро;перерва;робота;відпочинок;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Почати роботу</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Почати перерву</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Таймер роботи й перерв, що живе в системному лотку</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill посекундно відлічує час вашої роботи, сповіщає про її завершення сигналом і вікном, що лишається поверх інших, відлічує перерви, зараховує понаднормову роботу як бонусний час, ставиться на паузу й продовжує відлік, а також зберігає загальний час вашої роботи між запусками.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Закрите вікно ховається в області сповіщень, а меню значка там дає доступ до всіх команд.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>таймер</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>помодоро</translation>
    </message>
    <message>
        <source>break</source>
        <translation>перерва</translation>
    </message>
    <message>
        <source>work</source>
        <translation>робота</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>не вдається показати її вікно: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>вона то з’являється, то зникає</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>уже працює; показано вікно запущеної копії, а вказані тут аргументи не застосовано</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>уже працює, але не відповідає</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill уже працює, але не відповідає.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>назву %1 на сеансовій шині утримує програма, яка не відповідає (%2), а інших копій Pacequill, що користуються налаштуваннями, немає; ця копія працює без цієї назви, тож засіб запуску та параметри командного рядка не можуть до неї звернутися</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A sentence in a box, from a reason that begins in lower case; %1 is the reason.</extracomment>
        <translation>%1.</translation>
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
        <translation>%1; ця копія завершує роботу, не торкаючись його</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>його саме замінюють</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>це посилання, що нікуди не веде</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>не вдається заблокувати %1 (%2); другу копію не буде помічено</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>інша запущена копія Pacequill користується файлом налаштувань %1 (вона утримує %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>не вдається захопити файл блокування %1 (%2), а без нього інша копія могла б перезаписати файл налаштувань %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не вдалося записати дані для «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не вдалося прочитати дані для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неправильний тип даних для «%1»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>з’єднання з менеджером сеансів повідомило про помилку</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>менеджер сеансів повідомив про помилку</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>за адресою %1 немає менеджера сеансів: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>втрачено з’єднання з менеджером сеансів</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Перерва</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Час перерви!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>До роботи!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Понаднормово</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Застосуйте зміни</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  бонус</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Робота - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - Перерва - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Призупинено:Робота - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Призупинено:Перерва - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Призупинено - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Робочий сеанс %1 з %2 - Разом: %3 - За весь час: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Залишилося: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>Пр&amp;одовжити</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Не вдалося прочитати файл налаштувань %1. Його збережено як %2, а Pacequill запускається, як уперше.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Не вдалося прочитати файл налаштувань %1. Його збережено як %2, а налаштування буде записано в новий файл.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Файл налаштувань %1 містить число, якого Pacequill не приймає (%2). Файл збережено як %3, а замість числа використано типове значення.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Файл налаштувань %1 містить числа, яких Pacequill не приймає (%2). Файл збережено як %3, а замість них використано типові значення.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Файл налаштувань %1 містить число, якого Pacequill не приймає (%2). Замість нього використано типове значення.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Файл налаштувань %1 містить числа, яких Pacequill не приймає (%2). Замість них використано типові значення.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>налаштування не збережено: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Налаштування не збережено: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Уже стежить забагато клієнтів</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Змінити розмір</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>ЗАСТЕРЕЖЕННЯ: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Ця програма надається «як є». Ніхто не стверджує, що вона працює
  або що під час роботи вона не завдасть вашому комп’ютеру клопоту.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Показані хвилини можуть бути коротшими, ніж здаються. Перерви не
  підлягають поверненню й не переносяться на наступний період. Кава,
  стільці та мотивація до комплекту не входять. Не ставте на паузу
  під час керування важкою технікою. Минула продуктивність не гарантує
  продуктивності в майбутньому. Результати можуть відрізнятися.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Якщо через таймер ви пропустите обід, не встигнете на автобус
  і залишите духовку ввімкненою, аж доки кіт не з’їде від вас,
  уся відповідальність за це лежить лише на вас.
  Користуйтеся на власний ризик!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Про Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Значок Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>© 2026 Розробники Pacequill. Вільна програма: GNU GPL 3 або новіша.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Написано на прохання учасника форуму Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Якщо вам подобається ця програма, будь ласка, підтримайте її автора пожертвою. Автор вдячний за будь-яку суму.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Застереження</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TAllDone</name>
    <message>
        <source>Congratulations!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Усе зроблено!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Знак оклику</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>Зробіть перерву.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Горнятко кави</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Відпочити зараз</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Ще попрацювати</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Пропустити перерву</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>не вдалося зберегти налаштування: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Неправильні параметри</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Почати роботу</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Почати перерву</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Застосувати налаштування.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Робота</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Натисніть, коли будете готові почати роботу.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Перерва</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Натисніть, коли будете готові зробити перерву.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Скинути</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Зупинити таймери й скинути все до типових значень програми.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Хвилини роботи</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Скільки хвилин ви хочете працювати?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Хвилини перерви</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Скільки хвилин мають тривати перерви?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повтори</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Скільки разів це повторити?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Повтори</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Хв перерви)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Хв роботи +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>Історію ваших днів було пошкоджено. Її збережено як %1, розпочато нову.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Історію ваших днів зараз не вдається записати (%1). Pacequill рахує далі й спробує знову.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>Історію ваших днів записала новіша версія Pacequill. Її показано, але нічого нового до неї не додається.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Останні &amp;14 днів</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Останні 1&amp;2 тижнів</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>У таблиці нижче ті самі дані.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Бонусний час</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Перерви</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Сьогодні: робота %1, бонусний час %2, перерви %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Історію зараз не вдається прочитати; показано лише періоди від останнього запуску (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Тиждень</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Час перерв</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Діаграма роботи за тижнями</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Діаграма роботи за днями</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Експорт історії</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Не вдалося експортувати історію до %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Знак попередження</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Ви збираєтеся зупинити всі таймери й втратити всі відомості про цей робочий сеанс.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Також буде відновлено типові параметри: робота — %1 хв, перерва — %2 хв, кількість повторів — %3.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Ви справді хочете це зробити?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>До роботи!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Значок Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Працювати зараз</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>По&amp;довжити перерву</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>сеансова шина не відповідає; Pacequill працюватиме без неї до наступного запуску (засіб запуску та параметри командного рядка не зможуть до нього звернутися)</translation>
    </message>
</context>
</TS>
