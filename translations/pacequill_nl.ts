<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>De acties accepteren geen parameter</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill opent geen bestanden</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill wordt nog gestart</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill wordt afgesloten</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Onbekende actie; de acties zijn: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>&apos;%1&apos; is nu niet beschikbaar</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>&apos;%1&apos; is nog open van een eerder verzoek</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>er is geen sessiebus</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 is op de sessiebus al bezet</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>de sessiebus heeft de naam %1 niet toegekend: %2</translation>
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
        <translation>Gebruik: pacequill [WERKMINUTEN [PAUZEMINUTEN [HERHALINGEN]]]
         pacequill OPTIE
Voer &apos;pacequill --help&apos; uit voor de opties.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie &apos;%1&apos; vereist een waarde</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>een optie staat alleen op de opdrachtregel</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill draait niet</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>het draaiende Pacequill-exemplaar reageert niet</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>de toestand van het draaiende Pacequill-exemplaar kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>de sessiebus reageert niet</translation>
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
        <translation>Gebruik: pacequill [WERKMINUTEN [PAUZEMINUTEN [HERHALINGEN]]]
         pacequill OPTIE

Een werk-en-pauzetimer die in het systeemvak woont. Er draait één exemplaar per
gebruiker en sessie: opnieuw starten toont het venster van het draaiende
exemplaar, en de getallen die daarbij zijn opgegeven, worden niet toegepast.

Getallen van 1 tot 9999, meteen toegepast (een ontbrekend getal of 0 wordt 1):
  WERKMINUTEN     minuten van elke werkperiode
  PAUZEMINUTEN    minuten van elke pauze
  HERHALINGEN     werksessies per cyclus

Opties, elk alleen op de opdrachtregel (een argument dat met -- begint, is
altijd een optie, nooit een getal):
  --status        de toestand van het draaiende exemplaar op één regel tonen,
                  zoals de tooltip van zijn systeemvakpictogram die weergeeft
  --follow        die regel bij elke wijziging opnieuw tonen, elke seconde
                  zolang het telt, tot het wordt afgebroken; voor een paneel
  --show          het venster van het draaiende exemplaar tonen
  --start-work    een werkperiode starten in het draaiende exemplaar
  --start-break   een pauze starten in het draaiende exemplaar
  --pause         wat het draaiende exemplaar telt onderbreken of hervatten
  --exit          het draaiende exemplaar afsluiten (na bevestiging)
  --export-history
                  elke periode uit de geschiedenis van uw dagen als CSV tonen
                  (een spreadsheet opent het), of er nu een exemplaar draait
                  of niet
  -h, --help      deze hulptekst tonen
  --version       de versie tonen

Meegegeven door de sessiebeheerder als die Pacequill bij aanmelding herstart:
  --sm-client-id ID   de naam die de sessiebeheerder dit exemplaar geeft

Bestanden:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      de getallen, de plaats van het venster en het totale werk tot nu toe
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      eigen break.wav, work.wav en done.wav, in plaats van die van Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      de geschiedenis van uw dagen: elke getelde periode (een SQLite-database)

Afsluitwaarde: 0 gelukt; 1 er draait geen exemplaar, of het exemplaar of de
sessiebus reageerde niet, of de geschiedenis kan niet worden gelezen; 2 het
draaiende exemplaar weigerde de opdracht (nu niet beschikbaar), of de
opdrachtregel is onjuist; 3 de instellingen worden door een ander exemplaar
gebruikt.
Op de sessiebus heet het draaiende exemplaar org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>de geschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>de standaarduitvoer kan niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>&apos;%1&apos; is geen getal van %2 tot en met %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Werk- en pauzetimer</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Werktijd aftellen, pauzes nemen en uw totale werktijd bijhouden</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;pauze;werk;werktijd;aftellen;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Werk starten</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Onderbreken</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Werk- en pauzetimer die in het systeemvak woont</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill telt uw werktijd seconde voor seconde af, kondigt het einde aan met een belletje en een venster dat bovenop blijft, telt uw pauzes, houdt overwerk bij als bonustijd, kan worden onderbroken en hervat, en onthoudt het totaal van al uw werk, ook nadat het programma is afgesloten.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Als u het venster sluit, verdwijnt het naar het systeemvak, waar het menu van het pictogram alle opdrachten biedt.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>timer</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>work</source>
        <translation>werk</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>zijn venster kan niet worden getoond: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>het komt en gaat</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>draait al; het venster wordt getoond, en de hier opgegeven argumenten worden niet toegepast</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>draait al, maar reageert niet</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill draait al, maar reageert niet.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>de naam %1 op de sessiebus is bezet door een programma dat niet reageert (%2), en geen ander Pacequill-exemplaar gebruikt de instellingen; dit exemplaar draait zonder de naam, zodat de starter en de opdrachtopties het niet kunnen bereiken</translation>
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
        <translation>%1; dit exemplaar stopt zonder het bestand aan te raken</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>het wordt net vervangen</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>het is een koppeling die nergens heen leidt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>%1 kan niet worden vergrendeld (%2); een tweede exemplaar wordt niet opgemerkt</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>een ander draaiend Pacequill-exemplaar gebruikt het instellingenbestand %1 (het houdt %2 vergrendeld)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>het vergrendelbestand %1 kan niet worden vergrendeld (%2), en zonder die vergrendeling zou een ander exemplaar het instellingenbestand %3 kunnen overschrijven</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor &apos;%1&apos; niet opslaan</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor &apos;%1&apos; niet lezen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>de verbinding met de sessiebeheerder meldde een fout</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>de sessiebeheerder meldde een fout</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>geen sessiebeheerder op %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>de verbinding met de sessiebeheerder is verbroken</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Aan het werk</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Met pauze</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Tijd voor pauze!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Aan de slag!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Overwerk</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Klik op Toepassen</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  bonus</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Aan het werk - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - Met pauze - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Onderbroken:Aan het werk - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Onderbroken:Met pauze - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Onderbroken - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Werksessie %1 van %2 - Werktijd: %3 - Totale werktijd: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Resterende tijd: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Onderbreken</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Onderbreken</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen. Het is bewaard als %2, en Pacequill start zoals de eerste keer.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen. Het is bewaard als %2, en de instellingen worden in een nieuw bestand opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Het instellingenbestand %1 bevat een getal dat Pacequill niet accepteert (%2). Het is bewaard als %3, en in plaats daarvan wordt de standaardwaarde gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Het instellingenbestand %1 bevat getallen die Pacequill niet accepteert (%2). Het is bewaard als %3, en in plaats daarvan worden de standaardwaarden gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Het instellingenbestand %1 bevat een getal dat Pacequill niet accepteert (%2). In plaats daarvan wordt de standaardwaarde gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Het instellingenbestand %1 bevat getallen die Pacequill niet accepteert (%2). In plaats daarvan worden de standaardwaarden gebruikt.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>de instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>De instellingen zijn niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Te veel clients volgen al</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Grootte wijzigen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>DISCLAIMER: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Dit programma wordt geleverd zoals het is. Niemand beweert dat het
  werkt, of dat het uw computer geen problemen bezorgt zolang het draait.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Getoonde minuten kunnen korter zijn dan ze lijken. Pauzes worden niet
  terugbetaald en zijn niet overdraagbaar. Koffie, stoelen en motivatie
  niet inbegrepen. Niet pauzeren tijdens het bedienen van zware machines.
  In het verleden behaalde productiviteit biedt geen garantie voor de
  toekomst. Resultaten kunnen variëren.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Mocht de timer ervoor zorgen dat u de lunch overslaat, de bus mist en de
  oven aan laat staan tot de kat verhuist, dan bent u daar helemaal zelf
  verantwoordelijk voor.
  Gebruik op eigen risico!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Over Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill-pictogram</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 de ontwikkelaars van Pacequill. Vrije software: GNU GPL 3 of later.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Geschreven op verzoek van een lid van het Pacequill-forum.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Als dit programma u bevalt, overweeg dan een donatie aan de auteur. Elk bedrag wordt gewaardeerd.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Disclaimer</translation>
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
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Uitroepteken</translation>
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
        <translation>Neem een pauze.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Koffiemok</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Nu pauze nemen</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Even doorwerken</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Pauze overslaan</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>de instellingen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Ongeldige parameters</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Werk starten</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Instellingen toepassen.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Werken</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Klik hier wanneer u klaar bent om aan het werk te gaan.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Pauze nemen</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Klik hier wanneer u klaar bent voor een pauze.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>He&amp;rstellen</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Timers stoppen en alles terugzetten naar de standaardwaarden van het programma.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Werkminuten</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Hoe lang wilt u werken?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Pauzeminuten</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Hoe lang moeten uw pauzes duren?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhalingen</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Hoe vaak moet dit worden herhaald?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Herhalingen</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Pauzeminuten)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Werkminuten +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u Pacequill wilt afsluiten?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>De geschiedenis van uw dagen was beschadigd. Ze wordt bewaard als %1, en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>De geschiedenis van uw dagen kan nu niet worden geschreven (%1). Pacequill blijft tellen en probeert het opnieuw.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>De geschiedenis van uw dagen is geschreven door een nieuwere Pacequill. Ze wordt getoond, maar er wordt niets meer aan toegevoegd.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Laatste &amp;14 dagen</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Laatste 1&amp;2 weken</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>De tabel hieronder bevat dezelfde cijfers.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Bonustijd</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Vandaag: werk %1, bonustijd %2, pauzes %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>De geschiedenis kan nu niet worden gelezen; alleen de perioden sinds de laatste start worden getoond (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Pauzetijd</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Grafiek van het werk per week</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Grafiek van het werk per dag</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Geschiedenis exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>De geschiedenis kon niet worden geëxporteerd naar %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Waarschuwing!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Waarschuwingsteken</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>U staat op het punt alle timers te stoppen en alle gegevens over deze werksessie kwijt te raken.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Hiermee worden ook uw instellingen teruggezet naar %1 werkminuten, %2 pauzeminuten en %3 herhalingen.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Weet u zeker dat u dit wilt doen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Aan de slag!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Pacequill-pictogram</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Nu werken</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Langere pauze</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>de sessiebus reageert niet; Pacequill draait zonder sessiebus tot het opnieuw wordt gestart (de starter en de opdrachtopties kunnen het niet bereiken)</translation>
    </message>
</context>
</TS>
