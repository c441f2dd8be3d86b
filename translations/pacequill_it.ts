<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Le azioni non accettano parametri</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill non apre file</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill si sta ancora avviando</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill si sta chiudendo</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Azione inesistente; le azioni disponibili sono: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>«%1» non è disponibile al momento</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>«%1» è ancora in corso per una richiesta precedente</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>non c&apos;è un bus di sessione</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 è già occupato sul bus di sessione</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>il bus di sessione non ha assegnato il nome %1: %2</translation>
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
        <translation>Uso: pacequill [MINUTI-LAVORO [MINUTI-PAUSA [RIPETIZIONI]]]
     pacequill OPZIONE
Esegui «pacequill --help» per le opzioni.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione «%1» sconosciuta</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>un&apos;opzione deve stare da sola sulla riga di comando</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill non è in esecuzione</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>l&apos;istanza di Pacequill in esecuzione non risponde</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>impossibile leggere lo stato dell&apos;istanza di Pacequill in esecuzione</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>il bus di sessione non risponde</translation>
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
        <translation>Uso: pacequill [MINUTI-LAVORO [MINUTI-PAUSA [RIPETIZIONI]]]
     pacequill OPZIONE

Un timer per lavoro e pause che risiede nell&apos;area di notifica. Viene eseguita
una sola istanza per utente e per sessione: avviarlo di nuovo mostra la
finestra dell&apos;istanza in esecuzione, senza applicare i numeri dati a quel
nuovo avvio.

Numeri da 1 a 9999, applicati subito (uno mancante, o 0, vale 1):
  MINUTI-LAVORO   minuti di ogni periodo di lavoro
  MINUTI-PAUSA    minuti di ogni pausa
  RIPETIZIONI     sessioni di lavoro in un ciclo

Opzioni, ciascuna da sola sulla riga di comando (un argomento che inizia con --
è sempre un&apos;opzione, mai un numero):
  --status        stampa su una riga lo stato dell&apos;istanza in esecuzione, come
                  lo riporta il suggerimento della sua icona di notifica
  --follow        ristampa quella riga a ogni cambiamento, e ogni secondo
                  durante il conteggio, fino all&apos;interruzione; per un pannello
  --show          mostra la finestra dell&apos;istanza in esecuzione
  --start-work    avvia un periodo di lavoro nell&apos;istanza in esecuzione
  --start-break   avvia una pausa nell&apos;istanza in esecuzione
  --pause         sospende o riprende il conteggio dell&apos;istanza in esecuzione
  --exit          chiude l&apos;istanza in esecuzione (chiedendo prima conferma)
  --export-history
                  stampa ogni periodo della cronologia delle tue giornate in CSV
                  (lo apre un foglio di calcolo), con o senza un&apos;istanza in
                  esecuzione
  -h, --help      stampa questo aiuto
  --version       stampa la versione

Aggiunta dal gestore di sessione quando riavvia Pacequill all&apos;accesso:
  --sm-client-id ID   il nome di questa istanza per il gestore di sessione

File:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      i numeri, la posizione della finestra e il totale di lavoro a oggi
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      i tuoi break.wav, work.wav e done.wav, riprodotti al posto di quelli
      di Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      la cronologia delle tue giornate: ogni periodo contato (un database
      SQLite)

Stato di uscita: 0 completato; 1 nessuna istanza in esecuzione, oppure
l&apos;istanza o il bus di sessione non ha risposto, oppure la cronologia non può
essere letta; 2 l&apos;istanza in esecuzione ha rifiutato il comando (non
disponibile ora), oppure la riga di comando è errata; 3 le impostazioni sono in
uso da parte di un&apos;altra istanza.
L&apos;istanza in esecuzione è raggiungibile sul bus di sessione come
org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>impossibile leggere la cronologia: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» non è un numero compreso tra %2 e %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Timer per lavoro e pause</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Cronometra il lavoro, fai le pause e tieni il conto del lavoro svolto</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;temporizzatore;contaminuti;pausa;lavoro;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Inizia il lavoro</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Inizia la pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Timer per lavoro e pause che risiede nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill fa il conto alla rovescia del tuo lavoro secondo per secondo, ne annuncia la fine con un rintocco e una finestra che resta in primo piano, cronometra le tue pause, registra gli straordinari come tempo bonus, si sospende e riprende, e conserva da un avvio all&apos;altro il totale del lavoro svolto finora.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Chiudendo la finestra, questa viene nascosta nell&apos;area di notifica, dove il menu dell&apos;icona offre tutti i comandi.</translation>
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
        <translation>pausa</translation>
    </message>
    <message>
        <source>work</source>
        <translation>lavoro</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>impossibile mostrare la sua finestra: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>compare e scompare di continuo</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>già in esecuzione; viene mostrata la sua finestra, e gli argomenti dati qui non vengono applicati</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>già in esecuzione, ma non risponde</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill è già in esecuzione, ma non risponde.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>il nome %1 sul bus di sessione è occupato da un programma che non risponde (%2), e nessun&apos;altra istanza di Pacequill usa le impostazioni; questa funziona senza il nome, quindi il lanciatore e le opzioni della riga di comando non possono raggiungerla</translation>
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
        <translation>%1; questa istanza termina senza toccarlo</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>è in corso di sostituzione</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>è un collegamento che non porta da nessuna parte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>impossibile bloccare %1 (%2); una seconda istanza non verrà rilevata</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>un&apos;altra istanza di Pacequill in esecuzione usa il file delle impostazioni %1 (detiene %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>impossibile acquisire il blocco %1 (%2), e senza di esso un&apos;altra istanza potrebbe sovrascrivere il file delle impostazioni %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile scrivere i dati di «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>la connessione al gestore di sessione ha segnalato un errore</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>il gestore di sessione ha segnalato un errore</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>nessun gestore di sessione all&apos;indirizzo %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>connessione al gestore di sessione persa</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Lavoro in corso</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>È ora della pausa!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Al lavoro!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Straordinario</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sospeso</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Premi Applica</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  bonus</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Lavoro in corso - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - In pausa - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - Lavoro sospeso - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Pausa sospesa - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Sospeso - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Sessione di lavoro %1 di %2 - Lavoro totale: %3 - Totale a oggi: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Tempo rimanente: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Sospendi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>Impossibile leggere il file delle impostazioni %1. È stato conservato come %2, e Pacequill si avvia come alla prima esecuzione.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Impossibile leggere il file delle impostazioni %1. È stato conservato come %2, e le impostazioni vengono salvate in un nuovo file.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>Il file delle impostazioni %1 contiene un numero che Pacequill non accetta (%2). È stato conservato come %3, e al suo posto viene usato il valore predefinito.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>Il file delle impostazioni %1 contiene dei numeri che Pacequill non accetta (%2). È stato conservato come %3, e al loro posto vengono usati i valori predefiniti.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>Il file delle impostazioni %1 contiene un numero che Pacequill non accetta (%2). Al suo posto viene usato il valore predefinito.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>Il file delle impostazioni %1 contiene dei numeri che Pacequill non accetta (%2). Al loro posto vengono usati i valori predefiniti.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Le impostazioni non sono state salvate: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Troppi client stanno già osservando</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>ESCLUSIONE DI RESPONSABILITÀ: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Questo programma è fornito così com&apos;è. Nessuno garantisce che funzioni,
  né che non dia problemi al tuo computer mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  I minuti mostrati potrebbero essere più brevi di quanto sembri. Le pause
  non sono rimborsabili né cumulabili. Caffè, sedia e motivazione non
  inclusi. Non fare pause durante l&apos;uso di macchinari pesanti. La
  produttività passata non è indicativa di quella futura. I risultati
  possono variare.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Se il timer dovesse farti saltare il pranzo, perdere l&apos;autobus e lasciare
  il forno acceso finché il gatto non cambia casa, te ne assumi tu solo
  tutta la responsabilità. Usalo a tuo rischio e pericolo!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Informazioni su Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icona di Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 gli sviluppatori di Pacequill. Software libero: GNU GPL 3 o successiva.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Scritto su richiesta di un membro del forum di Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Se ti piace questo programma, considera una donazione al suo autore. Ogni importo è gradito.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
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
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Tutto fatto!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Punto esclamativo</translation>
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
        <translation>Fai una pausa.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Tazza di caffè</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Pausa adesso</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Lavora ancora un po&apos;</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Salta la pausa</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Argomenti non validi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Inizia il lavoro</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Inizia la pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Applica le impostazioni.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Lavora</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Fai clic qui quando vuoi iniziare a lavorare.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>Fai una &amp;pausa</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Fai clic qui quando vuoi fare una pausa.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Ferma i timer e riporta tutto ai valori predefiniti del programma.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Minuti di lavoro</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Per quanto tempo vuoi lavorare?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Minuti di pausa</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Quanto vuoi che durino le pause?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Quante volte vuoi ripetere il ciclo?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Ripetizioni</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Min. di pausa)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Min. di lavoro +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra la finestra</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>La cronologia delle tue giornate era danneggiata. È conservata come %1, e ne è iniziata una nuova.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Non è possibile scrivere ora la cronologia delle tue giornate (%1). Pacequill continua a contare e riproverà.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>La cronologia delle tue giornate è stata scritta da una versione più recente di Pacequill. Viene mostrata, ma non vi si aggiunge più nulla.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Ultimi &amp;14 giorni</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Ultime 1&amp;2 settimane</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>La tabella qui sotto riporta gli stessi dati.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Tempo bonus</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Pause</translation>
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
        <translation>Oggi: lavoro %1, tempo bonus %2, pause %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Non è possibile leggere ora la cronologia; sono mostrati solo i periodi dall&apos;ultimo avvio (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Tempo di pausa</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Grafico del lavoro per settimana</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Grafico del lavoro per giorno</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Esporta cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Impossibile esportare la cronologia in %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Cartello di pericolo</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Stai per fermare tutti i timer e perdere tutte le informazioni su questa sessione di lavoro.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Anche le opzioni torneranno a %1 minuti di lavoro, %2 minuti di pausa e %3 ripetizioni.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Al lavoro!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icona di Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Lavora adesso</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Prolunga la pausa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>il bus di sessione non risponde; Pacequill funziona senza di esso fino al prossimo avvio (il lanciatore e le opzioni della riga di comando non possono raggiungerlo)</translation>
    </message>
</context>
</TS>
