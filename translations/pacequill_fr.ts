<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Les actions ne prennent aucun paramètre</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill n&apos;ouvre aucun fichier</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill est encore en cours de démarrage</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill est en train de se fermer</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Action inconnue&#x202f;; les actions possibles sont&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas disponible pour le moment</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>«&#xa0;%1&#xa0;» est toujours en cours suite à une demande précédente</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>il n&apos;y a pas de bus de session</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 est déjà pris sur le bus de session</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>le bus de session n&apos;a pas attribué le nom %1&#xa0;: %2</translation>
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
        <translation>Usage : pacequill [MIN-TRAVAIL [MIN-PAUSE [RÉPÉTITIONS]]]
        pacequill OPTION
Lancez « pacequill --help » pour voir les options.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» nécessite une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>une option doit être seule sur la ligne de commande</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>l&apos;instance de Pacequill en cours ne répond pas</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>impossible de lire l&apos;état de l&apos;instance de Pacequill en cours</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>le bus de session ne répond pas</translation>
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
        <translation>Usage : pacequill [MIN-TRAVAIL [MIN-PAUSE [RÉPÉTITIONS]]]
        pacequill OPTION

Un minuteur de travail et de pause qui se loge dans la zone de notification.
Une seule instance tourne par utilisateur et par session : relancer le
programme affiche la fenêtre de l&apos;instance en cours, et les nombres donnés à
ce lancement ne sont pas appliqués.

Nombres de 1 à 9999, appliqués aussitôt (un nombre absent, ou 0, vaut 1) :
  MIN-TRAVAIL     minutes de chaque période de travail
  MIN-PAUSE       minutes de chaque pause
  RÉPÉTITIONS     sessions de travail par cycle

Options, chacune seule sur la ligne de commande (un argument qui commence par
-- est toujours une option, jamais un nombre) :
  --status        affiche sur une ligne l&apos;état de l&apos;instance en cours, tel que
                  l&apos;indique l&apos;infobulle de son icône de notification
  --follow        réaffiche cette ligne à chaque changement, et chaque seconde
                  pendant le décompte, jusqu&apos;à interruption ; pour un panneau
  --show          affiche la fenêtre de l&apos;instance en cours
  --start-work    démarre une période de travail dans l&apos;instance en cours
  --start-break   démarre une pause dans l&apos;instance en cours
  --pause         suspend ou reprend le décompte de l&apos;instance en cours
  --exit          ferme l&apos;instance en cours (après confirmation)
  --export-history
                  affiche chaque période de l&apos;historique de vos journées en CSV
                  (un tableur l&apos;ouvre), qu&apos;une instance tourne ou non
  -h, --help      affiche cette aide
  --version       affiche la version

Fournie par le gestionnaire de session qui relance Pacequill à la connexion :
  --sm-client-id ID   le nom de cette instance pour le gestionnaire de session

Fichiers :
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      les nombres, la position de la fenêtre et le total de travail à ce jour
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      vos propres break.wav, work.wav et done.wav, joués à la place de ceux
      de Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      l&apos;historique de vos journées : chaque période comptée (une base SQLite)

Code de sortie : 0 terminé ; 1 aucune instance ne tourne, ou elle ou le bus de
session n&apos;a pas répondu, ou l&apos;historique ne peut pas être lu ; 2 l&apos;instance en
cours a refusé la commande (pas disponible pour le moment), ou la ligne de
commande est incorrecte ; 3 les paramètres sont utilisés par une autre instance.
L&apos;instance en cours est joignable sur le bus de session sous le nom
org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>l&apos;historique ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>la sortie standard ne peut pas être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre compris entre %2 et %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Minuteur de travail et de pause</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Minutez votre travail, faites des pauses et tenez le compte de votre temps de travail</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;minuteur;chronomètre;minuterie;pause;travail;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Commencer le travail</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Minuteur de travail et de pause logé dans la zone de notification</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill décompte votre travail seconde par seconde, en annonce la fin par un carillon et une fenêtre qui reste au premier plan, chronomètre vos pauses, comptabilise les dépassements en temps bonus, se suspend et reprend, et conserve d&apos;un lancement à l&apos;autre le total de votre travail à ce jour.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Fermer la fenêtre la masque dans la zone de notification, où le menu de l&apos;icône propose toutes les commandes.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>minuteur</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>work</source>
        <translation>travail</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>sa fenêtre ne peut pas être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>il apparaît et disparaît sans cesse</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>déjà lancé&#x202f;; sa fenêtre est affichée, et les arguments donnés ici ne sont pas appliqués</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>déjà lancé, mais ne répond pas</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill est déjà lancé, mais ne répond pas.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>le nom %1 sur le bus de session est détenu par un programme qui ne répond pas (%2), et aucune autre instance de Pacequill n&apos;utilise les paramètres&#x202f;; celle-ci tourne sans ce nom, si bien que le lanceur et les options de la ligne de commande ne peuvent pas la joindre</translation>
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
        <translation>%1&#x202f;; cette instance s&apos;arrête sans y toucher</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>il est en cours de remplacement</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>%1 ne peut pas être verrouillé (%2)&#x202f;; une deuxième instance ne sera pas détectée</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>une autre instance de Pacequill utilise le fichier de paramètres %1 (elle détient %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>le verrou %1 ne peut pas être pris (%2), et sans lui une autre instance pourrait écraser le fichier de paramètres %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>la connexion au gestionnaire de session a signalé une erreur</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>le gestionnaire de session a signalé une erreur</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>aucun gestionnaire de session à l&apos;adresse %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>connexion au gestionnaire de session perdue</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Travail en cours</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>C&apos;est la pause&#x202f;!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Au travail&#x202f;!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Travail prolongé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Cliquez sur Appliquer</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  bonus</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Travail en cours - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - En pause - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Travail suspendu - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Pause suspendue - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Suspendu - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Session de travail %1 sur %2 - Travail total&#xa0;: %3 - Total à ce jour&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Temps restant&#xa0;: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Suspendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu. Il a été conservé sous le nom %2, et Pacequill démarre comme au premier lancement.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu. Il a été conservé sous le nom %2, et les paramètres sont enregistrés dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Le fichier de paramètres %1 contient un nombre que Pacequill n&apos;accepte pas (%2). Il a été conservé sous le nom %3, et la valeur par défaut est utilisée à sa place.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Le fichier de paramètres %1 contient des nombres que Pacequill n&apos;accepte pas (%2). Il a été conservé sous le nom %3, et les valeurs par défaut sont utilisées à leur place.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Le fichier de paramètres %1 contient un nombre que Pacequill n&apos;accepte pas (%2). La valeur par défaut est utilisée à sa place.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Le fichier de paramètres %1 contient des nombres que Pacequill n&apos;accepte pas (%2). Les valeurs par défaut sont utilisées à leur place.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>&#x202f;; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>les paramètres n&apos;ont pas été enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Trop de clients observent déjà</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>CLAUSE DE NON-RESPONSABILITÉ&#xa0;: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Ce programme est fourni tel quel. Personne ne prétend qu&apos;il fonctionne,
  ni qu&apos;il ne causera aucun souci à votre ordinateur pendant qu&apos;il tourne.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Les minutes affichées peuvent être plus courtes qu&apos;elles ne le
  paraissent. Les pauses ne sont ni remboursables ni reportables. Café,
  chaises et motivation non fournis. Ne pas faire de pause aux commandes
  d&apos;engins lourds. La productivité passée ne préjuge pas de la
  productivité future. Résultats non contractuels.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Si le minuteur vous fait sauter le déjeuner, rater le bus et oublier le
  four allumé jusqu&apos;à ce que le chat déménage, vous en portez seul
  l&apos;entière responsabilité. À utiliser à vos risques et périls&#x202f;!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>À propos de Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icône de Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 les développeurs de Pacequill. Logiciel libre&#xa0;: GNU GPL 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Écrit à la demande d&apos;un membre du forum de Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Si ce programme vous plaît, pensez à faire un don à son auteur. Tout montant est le bienvenu.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Clause de non-responsabilité</translation>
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
        <translation>Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Point d&apos;exclamation</translation>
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
        <translation>Faites une pause.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Tasse de café</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Pause maintenant</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>Travailler &amp;encore</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Sauter la pause</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Arguments non valides</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Commencer le travail</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Appliquer les paramètres.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Travailler</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Cliquez ici quand vous voulez commencer à travailler.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>Faire une &amp;pause</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Cliquez ici quand vous voulez faire une pause.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réi&amp;nitialiser</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Arrêter les minuteurs et tout remettre aux valeurs par défaut du programme.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Minutes de travail</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Combien de temps voulez-vous travailler&#x202f;?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Minutes de pause</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Combien de temps doivent durer vos pauses&#x202f;?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Combien de fois voulez-vous répéter ce cycle&#x202f;?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Répétitions</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Min. de pause)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Min. de travail +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#x202f;?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>L&apos;historique de vos journées était endommagé. Il est conservé sous le nom %1, et un nouveau a commencé.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>L&apos;historique de vos journées ne peut pas être écrit pour le moment (%1). Pacequill continue de compter et réessaiera.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>L&apos;historique de vos journées a été écrit par une version plus récente de Pacequill. Il est affiché, mais plus rien n&apos;y est ajouté.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>&amp;14 derniers jours</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>1&amp;2 dernières semaines</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>Le tableau ci-dessous contient les mêmes chiffres.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Temps bonus</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>Aujourd&apos;hui&#xa0;: travail %1, temps bonus %2, pauses %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>L&apos;historique ne peut pas être lu pour le moment&#xa0;; seules les périodes depuis le dernier démarrage sont affichées (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Graphique du travail par semaine</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Graphique du travail par jour</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Attention&#x202f;!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Panneau d&apos;avertissement</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Vous allez arrêter tous les minuteurs et perdre toutes les informations sur cette session de travail.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Vos options seront également ramenées à %1 minutes de travail, %2 minutes de pause et %3 répétitions.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Au travail&#x202f;!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icône de Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Travailler</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Prolonger la pause</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>le bus de session ne répond pas&#x202f;; Pacequill fonctionne sans lui jusqu&apos;à son prochain lancement (le lanceur et les options de la ligne de commande ne peuvent pas le joindre)</translation>
    </message>
</context>
</TS>
