<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Akcje nie przyjmują parametrów</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill nie otwiera plików</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill jeszcze się uruchamia</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill kończy działanie</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Nie ma takiej akcji; dostępne akcje: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>Polecenie „%1” jest teraz niedostępne</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>Okno polecenia „%1” z wcześniejszego żądania jest wciąż otwarte</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>obiekt %1 jest już zajęty na magistrali sesji</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>magistrala sesji nie przydzieliła nazwy %1: %2</translation>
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
        <translation>Składnia: pacequill [MINUTY-PRACY [MINUTY-PRZERWY [POWTÓRZENIA]]]
          pacequill OPCJA
Listę opcji wyświetli polecenie „pacequill --help”.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>opcja musi występować w wierszu poleceń sama</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill nie jest uruchomiony</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>działająca instancja Pacequill nie odpowiada</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>nie można odczytać stanu działającej instancji Pacequill</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>magistrala sesji nie odpowiada</translation>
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
        <translation>Składnia: pacequill [MINUTY-PRACY [MINUTY-PRZERWY [POWTÓRZENIA]]]
          pacequill OPCJA

Minutnik pracy i przerw, który działa w obszarze powiadamiania. Dla każdego
użytkownika i sesji działa jedna instancja: ponowne uruchomienie pokazuje okno
działającej instancji, a liczby podane przy tym uruchomieniu nie są stosowane.

Liczby od 1 do 9999, stosowane od razu (brakująca liczba lub 0 oznacza 1):
  MINUTY-PRACY    minuty każdego okresu pracy
  MINUTY-PRZERWY  minuty każdej przerwy
  POWTÓRZENIA     liczba sesji pracy w cyklu

Opcje, każda sama w wierszu poleceń (argument zaczynający się od -- jest zawsze
opcją, nigdy liczbą):
  --status        wypisuje w jednym wierszu stan działającej instancji, tak jak
                  podaje go podpowiedź jej ikony w zasobniku
  --follow        wypisuje ten wiersz ponownie przy każdej zmianie, co sekundę
                  podczas odliczania, aż do przerwania; dla panelu pulpitu
  --show          pokazuje okno działającej instancji
  --start-work    rozpoczyna okres pracy w działającej instancji
  --start-break   rozpoczyna przerwę w działającej instancji
  --pause         wstrzymuje lub wznawia odliczanie w działającej instancji
  --exit          kończy działającą instancję (najpierw pyta)
  --export-history
                  wypisuje każdy okres historii Twoich dni jako CSV (otworzy
                  go arkusz kalkulacyjny), bez względu na to, czy działa
                  instancja
  -h, --help      wypisuje tę pomoc
  --version       wypisuje wersję

Podawana przez menedżera sesji przy ponownym uruchomieniu po zalogowaniu:
  --sm-client-id ID   nazwa tej instancji u menedżera sesji

Pliki:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      liczby, położenie okna i łączny czas pracy od początku
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      własne break.wav, work.wav i done.wav, odtwarzane zamiast wbudowanych
  $XDG_DATA_HOME/pacequill/history.sqlite
      historia Twoich dni: każdy policzony okres (baza danych SQLite)

Kod wyjścia: 0 wykonano; 1 żadna instancja nie działa albo ona lub magistrala
sesji nie odpowiada, albo nie można odczytać historii; 2 działająca instancja
odrzuciła polecenie (jest ono teraz niedostępne) lub wiersz poleceń jest
błędny; 3 ustawień używa inna instancja.
Działająca instancja ma na magistrali sesji nazwę org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>„%1” nie jest liczbą od %2 do %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Minutnik pracy i przerw</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Odliczaj czas pracy, rób przerwy i zliczaj łączny czas pracy</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;minutnik;czasomierz;pomidor;przerwa;praca;odpoczynek;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Rozpocznij pracę</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Minutnik pracy i przerw działający w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill odlicza czas pracy sekunda po sekundzie, ogłasza jego koniec dźwiękiem i oknem, które pozostaje na wierzchu, odmierza przerwy, liczy nadgodziny jako czas dodatkowy, pozwala wstrzymać i wznowić odliczanie oraz przechowuje łączny czas pracy między uruchomieniami.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Zamknięcie okna chowa je do obszaru powiadamiania, gdzie menu ikony udostępnia wszystkie polecenia.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>minutnik</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>break</source>
        <translation>przerwa</translation>
    </message>
    <message>
        <source>work</source>
        <translation>praca</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>nie można pokazać jego okna: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>pojawia się i znika</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>już działa; pokazano jego okno, a podane tu argumenty nie zostaną zastosowane</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>już działa, ale nie odpowiada</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill już działa, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>nazwę %1 na magistrali sesji zajmuje program, który nie odpowiada (%2), a żadna inna instancja Pacequill nie używa ustawień; ta instancja działa bez tej nazwy, więc ani program uruchamiający, ani opcje wiersza poleceń nie mogą się z nią połączyć</translation>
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
        <translation>%1; ta instancja kończy działanie, nie naruszając pliku ustawień</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>jest właśnie zastępowany</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>jest dowiązaniem prowadzącym donikąd</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>nie można zablokować %1 (%2); druga instancja nie zostanie zauważona</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>inna działająca instancja Pacequill używa pliku ustawień %1 (trzyma blokadę %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>nie można przejąć pliku blokady %1 (%2), a bez niego inna instancja mogłaby nadpisać plik ustawień %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych dla „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>połączenie z menedżerem sesji zgłosiło błąd</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>menedżer sesji zgłosił błąd</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>brak menedżera sesji pod adresem %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>utracono połączenie z menedżerem sesji</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Czas na przerwę!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Wracamy do pracy!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Nadgodziny</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Kliknij „Zastosuj”</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  dodatkowo</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Praca - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - Przerwa - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Wstrzymano:Praca - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Wstrzymano:Przerwa - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Wstrzymano - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Sesja pracy %1 z %2 - Czas pracy: %3 - Łącznie od początku: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Pozostało: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>Wz&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Nie udało się odczytać pliku ustawień %1. Zachowano go jako %2, a Pacequill uruchamia się jak za pierwszym razem.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Nie udało się odczytać pliku ustawień %1. Zachowano go jako %2, a ustawienia zostaną zapisane w nowym pliku.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Plik ustawień %1 zawiera liczbę, której Pacequill nie przyjmuje (%2). Zachowano go jako %3, a zamiast niej użyto wartości domyślnej.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Plik ustawień %1 zawiera liczby, których Pacequill nie przyjmuje (%2). Zachowano go jako %3, a zamiast nich użyto wartości domyślnych.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Plik ustawień %1 zawiera liczbę, której Pacequill nie przyjmuje (%2). Zamiast niej użyto wartości domyślnej.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Plik ustawień %1 zawiera liczby, których Pacequill nie przyjmuje (%2). Zamiast nich użyto wartości domyślnych.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>nie zapisano ustawień: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Nie zapisano ustawień: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Zbyt wielu klientów już obserwuje</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>ZASTRZEŻENIE: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Ten program jest dostarczany w stanie, w jakim jest. Nikt nie twierdzi,
  że działa ani że podczas pracy nie przysporzy komputerowi kłopotów.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Wyświetlane minuty mogą być krótsze, niż się wydają. Przerwy nie
  podlegają zwrotowi i nie przechodzą na następny rok. Kawa, krzesła
  i motywacja nie wchodzą w skład zestawu. Nie wstrzymywać podczas
  obsługi ciężkich maszyn. Dotychczasowa wydajność nie gwarantuje
  wydajności w przyszłości. Indywidualne wyniki mogą się różnić.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Jeśli przez ten minutnik opuścisz obiad, spóźnisz się na autobus
  i zostawisz włączony piekarnik, aż kot się wyprowadzi, całą
  odpowiedzialność ponosisz ty i tylko ty. Używasz na własne ryzyko!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>O programie Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Ikona Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 twórcy Pacequill. Wolne oprogramowanie: GNU GPL 3 lub nowsza.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Napisany na prośbę jednego z uczestników forum Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Jeśli podoba ci się ten program, rozważ wsparcie autora darowizną. Każda kwota się przyda.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenie</translation>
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
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Wszystko zrobione!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Wykrzyknik</translation>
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
        <translation>Zrób sobie przerwę.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Kubek kawy</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Zrób przerwę</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>Popracuj &amp;dłużej</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Pomiń przerwę</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>nie udało się zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Nieprawidłowe parametry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Rozpocznij pracę</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Zastosuj ustawienia.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Pracuj</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Kliknij tutaj, gdy zechcesz rozpocząć pracę.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>Zrób p&amp;rzerwę</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Kliknij tutaj, gdy zechcesz zrobić przerwę.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zre&amp;setuj</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Zatrzymaj odliczanie i przywróć wszystkie domyślne ustawienia programu.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Minuty pracy</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Jak długo chcesz pracować?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Minuty przerwy</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Jak długie mają być przerwy?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Powtórzenia</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Ile razy chcesz to powtórzyć?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Powtórzenia</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Minuty przerwy)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Minuty pracy +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>Historia Twoich dni była uszkodzona. Zachowano ją jako %1 i rozpoczęto nową.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Nie można teraz zapisać historii Twoich dni (%1). Pacequill liczy dalej i spróbuje ponownie.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>Historię Twoich dni zapisała nowsza wersja Pacequill. Jest wyświetlana, ale nic więcej nie zostanie do niej dodane.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Ostatnie &amp;14 dni</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Ostatnie 1&amp;2 tygodni</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>Tabela poniżej zawiera te same dane.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Czas dodatkowy</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Dziś: praca %1, czas dodatkowy %2, przerwy %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Nie można teraz odczytać historii; widać tylko okresy od ostatniego uruchomienia (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Czas przerw</translation>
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
        <translation>Wykres pracy tydzień po tygodniu</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Wykres pracy dzień po dniu</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Nie udało się wyeksportować historii do %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Znak ostrzegawczy</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Zatrzymasz całe odliczanie i stracisz wszystkie informacje o tej sesji pracy.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Ustawienia również wrócą do domyślnych: praca %1 min, przerwa %2 min, powtórzenia: %3.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Wracamy do pracy!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Ikona Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Pracuj teraz</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Dłuższa przerwa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>magistrala sesji nie odpowiada; Pacequill działa bez niej do ponownego uruchomienia (ani program uruchamiający, ani opcje wiersza poleceń nie mogą się z nim połączyć)</translation>
    </message>
</context>
</TS>
