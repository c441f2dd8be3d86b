<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Действия не принимают параметров</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill не открывает файлы</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill ещё запускается</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill завершает работу</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Такого действия нет; доступные действия: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>Команда «%1» сейчас недоступна</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>Окно команды «%1» от предыдущего запроса ещё открыто</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>сеансовая шина отсутствует</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>объект %1 на сеансовой шине уже занят</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>сеансовая шина не выдала имя %1: %2</translation>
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
        <translation>Использование: pacequill [МИНУТЫ-РАБОТЫ [МИНУТЫ-ПЕРЕРЫВА [ПОВТОРЫ]]]
               pacequill ПАРАМЕТР
Запустите «pacequill --help», чтобы увидеть список параметров.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» требуется значение</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>параметр должен быть единственным в командной строке</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill не запущен</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>запущенный Pacequill не отвечает</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>не удаётся прочитать состояние запущенного Pacequill</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>сеансовая шина не отвечает</translation>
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
        <translation>Использование: pacequill [МИНУТЫ-РАБОТЫ [МИНУТЫ-ПЕРЕРЫВА [ПОВТОРЫ]]]
               pacequill ПАРАМЕТР

Таймер работы и перерывов, который живёт в области уведомлений. Для каждого
пользователя и сеанса запускается один экземпляр: повторный запуск показывает
окно уже запущенного экземпляра, а переданные при этом числа не применяются.

Числа от 1 до 9999 применяются сразу (пропущенное число или 0 означает 1):
  МИНУТЫ-РАБОТЫ    длительность каждого периода работы в минутах
  МИНУТЫ-ПЕРЕРЫВА  длительность каждого перерыва в минутах
  ПОВТОРЫ          число рабочих сеансов в цикле

Параметры, каждый отдельно в командной строке (аргумент, начинающийся с --,
всегда считается параметром, а не числом):
  --status        вывести одной строкой состояние запущенного экземпляра,
                  как его показывает подсказка значка в лотке
  --follow        выводить эту строку заново при каждом изменении, а во время
                  отсчёта каждую секунду, пока не прервут; для панели
  --show          показать окно запущенного экземпляра
  --start-work    начать период работы в запущенном экземпляре
  --start-break   начать перерыв в запущенном экземпляре
  --pause         приостановить или продолжить отсчёт в запущенном экземпляре
  --exit          завершить запущенный экземпляр (он сначала спросит)
  --export-history
                  вывести все периоды истории ваших дней в формате CSV
                  (её откроет электронная таблица), запущен ли экземпляр
                  или нет
  -h, --help      вывести эту справку
  --version       вывести версию

Передаётся менеджером сеансов, когда он снова запускает Pacequill после входа:
  --sm-client-id ID   имя этого экземпляра у менеджера сеансов

Файлы:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      числа, положение окна и общее время работы за все запуски
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      ваши break.wav, work.wav и done.wav, которые звучат вместо встроенных
  $XDG_DATA_HOME/pacequill/history.sqlite
      история ваших дней: каждый засчитанный период (база данных SQLite)

Код возврата: 0 выполнено; 1 экземпляр не запущен, либо он или сеансовая шина
не ответили, либо историю не удаётся прочитать; 2 запущенный экземпляр отклонил
команду (сейчас она недоступна) или командная строка неверна; 3 настройки
использует другой экземпляр.
Запущенный экземпляр доступен на сеансовой шине как org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>не удаётся прочитать историю: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» не является числом от %2 до %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Таймер работы и перерывов</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Отсчитывайте время работы, делайте перерывы и ведите учёт своей работы</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;таймер;помодоро;помидор;перерыв;отдых;работа;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Начать работу</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Таймер работы и перерывов, который живёт в системном лотке</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill отсчитывает время работы секунда за секундой, сообщает о его окончании звуковым сигналом и окном поверх остальных окон, отсчитывает перерывы, учитывает переработку как бонусное время, умеет ставить отсчёт на паузу и продолжать его, а также хранит общее время работы между запусками.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Закрытое окно прячется в область уведомлений, где в меню значка доступны все команды.</translation>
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
        <translation>перерыв</translation>
    </message>
    <message>
        <source>work</source>
        <translation>работа</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>её окно не удаётся показать: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>она то появляется, то исчезает</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>уже запущен; его окно показано, а переданные здесь аргументы не применяются</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>уже запущен, но не отвечает</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill уже запущен, но не отвечает.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>имя %1 на сеансовой шине занято программой, которая не отвечает (%2), а других экземпляров Pacequill, использующих настройки, нет; этот экземпляр работает без имени, поэтому ни ярлык запуска, ни параметры командной строки не могут к нему обратиться</translation>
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
        <translation>%1; этот экземпляр завершает работу, не трогая файл настроек</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>он как раз заменяется</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>это ссылка, ведущая в никуда</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>не удаётся заблокировать %1 (%2); второй экземпляр не будет замечен</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>другой запущенный экземпляр Pacequill использует файл настроек %1 (он удерживает %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>не удаётся захватить файл блокировки %1 (%2), а без него другой экземпляр может перезаписать файл настроек %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные для «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось прочитать данные для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>соединение с менеджером сеансов сообщило об ошибке</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>менеджер сеансов сообщил об ошибке</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>по адресу %1 нет менеджера сеансов: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>потеряно соединение с менеджером сеансов</translation>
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
        <translation>Работа</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Пора на перерыв!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Пора за работу!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Переработка</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Нажмите «Применить»</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  бонус</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Работа - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - Перерыв - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Пауза:Работа - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Пауза:Перерыв - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Пауза - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Рабочий сеанс %1 из %2 - Время работы: %3 - За всё время: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Осталось: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>Про&amp;должить</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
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
        <translation>Не удалось прочитать файл настроек %1. Он сохранён как %2, а Pacequill запускается как в первый раз.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Не удалось прочитать файл настроек %1. Он сохранён как %2, а настройки будут записаны в новый файл.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Файл настроек %1 содержит число, которое Pacequill не принимает (%2). Файл сохранён как %3, а вместо этого числа используется значение по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Файл настроек %1 содержит числа, которые Pacequill не принимает (%2). Файл сохранён как %3, а вместо этих чисел используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Файл настроек %1 содержит число, которое Pacequill не принимает (%2). Вместо него используется значение по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Файл настроек %1 содержит числа, которые Pacequill не принимает (%2). Вместо них используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>настройки не сохранены: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Настройки не сохранены: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Слишком много клиентов уже наблюдают</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>ОТКАЗ ОТ ОТВЕТСТВЕННОСТИ: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Программа предоставляется «как есть». Никто не утверждает, что она
  работает или что во время работы не доставит компьютеру хлопот.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Показанные минуты могут быть короче, чем кажутся. Перерывы возврату
  не подлежат и на следующий год не переносятся. Кофе, стулья
  и мотивация в комплект не входят. Не ставьте на паузу при работе
  с тяжёлой техникой. Продуктивность в прошлом не гарантирует
  продуктивности в будущем. Результат индивидуален.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Если из-за таймера вы пропустите обед, опоздаете на автобус и оставите
  духовку включённой, пока кот не съедет, вся ответственность за это
  лежит только на вас. Используйте на свой страх и риск!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>О программе Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Значок Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 разработчики Pacequill. Свободное ПО: GNU GPL 3 или новее.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Написана по просьбе участника форума Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Если вам нравится программа, поддержите автора пожертвованием. Он будет рад любой сумме.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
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
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Всё сделано!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Восклицательный знак</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>Сделайте перерыв.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Кружка кофе</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Сделать перерыв</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>Поработать &amp;ещё</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Пропустить перерыв</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Недопустимые параметры</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Начать работу</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>Пр&amp;именить</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Применить настройки.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Работа</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Нажмите, когда будете готовы начать работу.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Перерыв</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Нажмите, когда будете готовы сделать перерыв.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Остановить отсчёт и сбросить все настройки к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Минуты работы</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Сколько минут вы хотите работать?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Минуты перерыва</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Сколько минут должны длиться перерывы?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Сколько раз это повторить?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Повторы</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Минуты перерыва)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Минуты работы +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>История ваших дней была повреждена. Она сохранена как %1, начата новая.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Историю ваших дней сейчас не удаётся записать (%1). Pacequill продолжает отсчёт и попробует снова.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>История ваших дней записана более новой версией Pacequill. Она показывается, но ничего нового в неё не добавляется.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Последние &amp;14 дней</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Последние 1&amp;2 недель</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>В таблице ниже те же данные.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Бонусное время</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Сегодня: работа %1, бонусное время %2, перерывы %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Историю сейчас не удаётся прочитать; показаны только периоды с последнего запуска (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Время перерывов</translation>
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
        <translation>Диаграмма работы по неделям</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Диаграмма работы по дням</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Не удалось экспортировать историю в %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Предупреждающий знак</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Весь отсчёт будет остановлен, а все сведения об этом рабочем сеансе потеряны.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Настройки тоже вернутся к исходным: работа %1 мин, перерыв %2 мин, повторов: %3.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Вы действительно этого хотите?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Пора за работу!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Значок Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;За работу</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Продлить перерыв</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>сеансовая шина не отвечает; Pacequill работает без неё до следующего запуска (ни ярлык запуска, ни параметры командной строки не могут к нему обратиться)</translation>
    </message>
</context>
</TS>
