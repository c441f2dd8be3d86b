<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Die Aktionen nehmen keinen Parameter an</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill öffnet keine Dateien</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill startet noch</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill wird beendet</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Unbekannte Aktion; die Aktionen lauten: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>„%1“ ist gerade nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>„%1“ ist von einer früheren Anfrage noch geöffnet</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 ist auf dem Sitzungsbus bereits belegt</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>der Sitzungsbus hat den Namen %1 nicht vergeben: %2</translation>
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
        <translation>Aufruf: pacequill [ARBEITSMINUTEN [PAUSENMINUTEN [RUNDEN]]]
        pacequill OPTION
„pacequill --help“ zeigt die Optionen an.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ benötigt einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>eine Option steht allein auf der Befehlszeile</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill läuft nicht</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>die laufende Pacequill-Instanz antwortet nicht</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>der Zustand der laufenden Pacequill-Instanz kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>der Sitzungsbus antwortet nicht</translation>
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
        <translation>Aufruf: pacequill [ARBEITSMINUTEN [PAUSENMINUTEN [RUNDEN]]]
        pacequill OPTION

Ein Arbeits- und Pausentimer, der im Benachrichtigungsfeld wohnt. Pro Benutzer
und Sitzung läuft eine Instanz: Ein erneuter Start zeigt das Fenster der
laufenden Instanz, und die dabei angegebenen Zahlen werden nicht angewendet.

Zahlen von 1 bis 9999, sofort angewendet (eine fehlende oder 0 gilt als 1):
  ARBEITSMINUTEN  Minuten jeder Arbeitsphase
  PAUSENMINUTEN   Minuten jeder Pause
  RUNDEN          Arbeitseinheiten pro Zyklus

Optionen, jede allein auf der Befehlszeile (ein Argument, das mit -- beginnt,
ist immer eine Option, nie eine Zahl):
  --status        den Zustand der laufenden Instanz in einer Zeile ausgeben,
                  so wie ihn die Kurzinfo ihres Tray-Symbols angibt
  --follow        diese Zeile bei jeder Änderung erneut ausgeben, sekündlich
                  während des Zählens, bis zum Abbruch; für eine Desktop-Leiste
  --show          das Fenster der laufenden Instanz anzeigen
  --start-work    in der laufenden Instanz eine Arbeitsphase starten
  --start-break   in der laufenden Instanz eine Pause starten
  --pause         das Zählen der laufenden Instanz anhalten oder fortsetzen
  --exit          die laufende Instanz beenden (sie fragt vorher nach)
  --export-history
                  jede Zeit aus dem Verlauf Ihrer Tage als CSV ausgeben (eine
                  Tabellenkalkulation öffnet sie), ob eine Instanz läuft
                  oder nicht
  -h, --help      diese Hilfe ausgeben
  --version       die Version ausgeben

Vom Sitzungsmanager übergeben, wenn er Pacequill beim Anmelden neu startet:
  --sm-client-id ID   der Name des Sitzungsmanagers für diese Instanz

Dateien:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      die Zahlen, die Fensterposition und die bisherige Gesamtarbeitszeit
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      eigene break.wav, work.wav und done.wav statt der Klänge von Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      der Verlauf Ihrer Tage: jede gezählte Zeit (eine SQLite-Datenbank)

Exit-Status: 0 erledigt; 1 keine Instanz läuft, oder sie oder der Sitzungsbus
hat nicht geantwortet, oder der Verlauf kann nicht gelesen werden; 2 die
laufende Instanz hat den Befehl abgelehnt (gerade nicht verfügbar), oder die
Befehlszeile ist falsch; 3 die Einstellungen werden von einer anderen Instanz
verwendet.
Die laufende Instanz heißt auf dem Sitzungsbus org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>„%1“ ist keine Zahl von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Arbeits- und Pausentimer</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Arbeitszeit herunterzählen, Pausen machen und die gesamte Arbeitszeit festhalten</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;Zeitmesser;Pause;Arbeit;Arbeitszeit;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Arbeit starten</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pause starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Arbeits- und Pausentimer, der im Benachrichtigungsfeld wohnt</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill zählt Ihre Arbeitszeit sekundengenau herunter, kündigt ihr Ende mit einem Glockenton und einer Aufforderung an, die im Vordergrund bleibt, zählt Ihre Pausen, erfasst Mehrarbeit als Bonuszeit, lässt sich anhalten und fortsetzen und führt über alle Programmstarts hinweg die Summe Ihrer bisherigen Arbeitszeit.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Wenn Sie das Fenster schließen, wird es im Benachrichtigungsfeld abgelegt, wo das Menü des Symbols alle Befehle anbietet.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>sein Fenster kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>es kommt und geht</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>läuft bereits; das Fenster wird angezeigt, und die hier angegebenen Argumente werden nicht angewendet</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>läuft bereits, antwortet aber nicht</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>der Name %1 auf dem Sitzungsbus ist von einem Programm belegt, das nicht antwortet (%2), und keine andere Pacequill-Instanz verwendet die Einstellungen; diese Instanz läuft ohne den Namen, daher können der Starter und die Befehlsoptionen sie nicht erreichen</translation>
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
        <translation>%1; diese Instanz wird beendet, ohne die Datei anzurühren</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>sie wird gerade ersetzt</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>sie ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>%1 lässt sich nicht sperren (%2); eine zweite Instanz wird nicht bemerkt</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>eine andere laufende Pacequill-Instanz verwendet die Einstellungsdatei %1 (sie hält %2 gesperrt)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>die Sperrdatei %1 lässt sich nicht sperren (%2), und ohne diese Sperre könnte eine andere Instanz die Einstellungsdatei %3 überschreiben</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>die Verbindung zum Sitzungsmanager hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>der Sitzungsmanager hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>kein Sitzungsmanager unter %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>die Verbindung zum Sitzungsmanager ist abgebrochen</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Bei der Arbeit</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>In der Pause</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Pausenzeit!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>An die Arbeit!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Anwenden klicken</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  Bonus</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Bei der Arbeit - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - In der Pause - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Angehalten:Bei der Arbeit - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Angehalten:In der Pause - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Angehalten - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Arbeitseinheit %1 von %2 - Arbeitszeit: %3 - Bisher insgesamt: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Restzeit: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>A&amp;nhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden. Sie wurde als %2 aufbewahrt, und Pacequill startet wie beim ersten Mal.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden. Sie wurde als %2 aufbewahrt, und die Einstellungen werden in einer neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Die Einstellungsdatei %1 enthält eine Zahl, die Pacequill nicht annimmt (%2). Sie wurde als %3 aufbewahrt, und stattdessen wird der Standardwert verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Die Einstellungsdatei %1 enthält Zahlen, die Pacequill nicht annimmt (%2). Sie wurde als %3 aufbewahrt, und stattdessen werden die Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Die Einstellungsdatei %1 enthält eine Zahl, die Pacequill nicht annimmt (%2). Stattdessen wird der Standardwert verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Die Einstellungsdatei %1 enthält Zahlen, die Pacequill nicht annimmt (%2). Stattdessen werden die Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Es beobachten bereits zu viele Clients</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>HAFTUNGSAUSSCHLUSS: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Dieses Programm wird ohne jede Gewähr bereitgestellt. Niemand behauptet,
  dass es funktioniert oder dass es Ihrem Computer keinen Ärger macht,
  während es läuft.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Angezeigte Minuten sind möglicherweise kürzer, als sie erscheinen.
  Pausen sind vom Umtausch ausgeschlossen und nicht übertragbar. Kaffee,
  Stühle und Motivation sind nicht im Lieferumfang enthalten. Nicht
  während der Bedienung schwerer Maschinen pausieren. Die Produktivität
  der Vergangenheit ist kein verlässlicher Indikator für die künftige
  Produktivität. Tatsächliche Werte können abweichen.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Sollte der Timer Sie dazu bringen, das Mittagessen auszulassen, den Bus
  zu verpassen und den Backofen anzulassen, bis die Katze auszieht, tragen
  Sie allein die volle Verantwortung dafür.
  Benutzung auf eigene Gefahr!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Über Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill-Symbol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 die Entwickler von Pacequill. Freie Software: GNU GPL 3 oder neuer.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Geschrieben auf Wunsch eines Mitglieds des Pacequill-Forums.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Wenn Ihnen dieses Programm gefällt, freut sich sein Autor über eine Spende. Jeder Betrag ist willkommen.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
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
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Ausrufezeichen</translation>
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
        <translation>Machen Sie Pause.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Kaffeebecher</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Jetzt Pause machen</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Noch etwas arbeiten</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Pause überspringen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Ungültige Parameter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Arbeit starten</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pause starten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Einstellungen anwenden.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Arbeiten</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Klicken Sie hier, wenn Sie bereit sind, mit der Arbeit zu beginnen.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Pause machen</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Klicken Sie hier, wenn Sie bereit für eine Pause sind.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Timer stoppen und alles auf die Standardwerte des Programms zurücksetzen.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Arbeitsminuten</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Wie lange möchten Sie arbeiten?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Pausenminuten</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Wie lang sollen Ihre Pausen sein?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Wie oft soll sich das wiederholen?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Runden</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Min. Pause)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Min. Arbeit +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie Pacequill wirklich beenden?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>Der Verlauf Ihrer Tage war beschädigt. Er wird als %1 aufbewahrt, und ein neuer hat begonnen.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Der Verlauf Ihrer Tage kann gerade nicht geschrieben werden (%1). Pacequill zählt weiter und versucht es erneut.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>Der Verlauf Ihrer Tage stammt von einer neueren Version von Pacequill. Er wird angezeigt, aber es wird nichts mehr hinzugefügt.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Letzte &amp;14 Tage</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Letzte 1&amp;2 Wochen</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>Die Tabelle darunter enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Bonuszeit</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Heute: Arbeit %1, Bonuszeit %2, Pausen %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Der Verlauf kann gerade nicht gelesen werden; nur die Zeiten seit dem letzten Start werden angezeigt (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Pausenzeit</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Diagramm der Arbeit pro Woche</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Diagramm der Arbeit pro Tag</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Warnzeichen</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Sie sind dabei, alle Timer zu stoppen und alle Angaben zu dieser Arbeitseinheit zu verlieren.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Außerdem werden Ihre Einstellungen auf %1 Arbeitsminuten, %2 Pausenminuten und %3 Runden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>An die Arbeit!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill-Symbol</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Jetzt arbeiten</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Längere Pause</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>der Sitzungsbus antwortet nicht; Pacequill läuft bis zum nächsten Start ohne ihn (der Starter und die Befehlsoptionen können es nicht erreichen)</translation>
    </message>
</context>
</TS>
