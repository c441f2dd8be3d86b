<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>Las acciones no admiten parámetros</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill no abre archivos</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill todavía se está iniciando</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill se está cerrando</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>No existe esa acción; las acciones son: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>«%1» no está disponible ahora</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>«%1» sigue abierto por una petición anterior</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 ya está ocupado en el bus de sesión</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>el bus de sesión no concedió el nombre %1: %2</translation>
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
        <translation>Uso:   pacequill [MIN-TRABAJO [MIN-DESCANSO [REPETICIONES]]]
       pacequill OPCIÓN
Ejecute «pacequill --help» para ver las opciones.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>una opción debe ir sola en la línea de comandos</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill no se está ejecutando</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>el Pacequill en ejecución no responde</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>no se puede leer el estado del Pacequill en ejecución</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>el bus de sesión no responde</translation>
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
        <translation>Uso:   pacequill [MIN-TRABAJO [MIN-DESCANSO [REPETICIONES]]]
       pacequill OPCIÓN

Temporizador de trabajo y descanso que reside en el área de notificación. Se
ejecuta una instancia por usuario y sesión: al iniciarlo de nuevo se muestra la
ventana de la instancia en ejecución y no se aplican los números de ese inicio.

Números del 1 al 9999, aplicados al momento (si falta alguno, o es 0, vale 1):
  MIN-TRABAJO     minutos de cada periodo de trabajo
  MIN-DESCANSO    minutos de cada descanso
  REPETICIONES    sesiones de trabajo de un ciclo

Opciones, cada una sola en la línea de comandos (un argumento que empieza por
-- es siempre una opción, nunca un número):
  --status        muestra en una línea el estado de la instancia en ejecución,
                  tal como lo indica la descripción emergente de su icono
  --follow        vuelve a mostrar esa línea en cada cambio, y cada segundo
                  durante la cuenta, hasta que se interrumpa; para un panel
  --show          muestra la ventana de la instancia en ejecución
  --start-work    inicia un periodo de trabajo en la instancia en ejecución
  --start-break   inicia un descanso en la instancia en ejecución
  --pause         pausa o reanuda la cuenta de la instancia en ejecución
  --exit          cierra la instancia en ejecución (antes pide confirmación)
  --export-history
                  escribe cada período del historial de sus días como CSV (una
                  hoja de cálculo lo abre), haya o no una instancia en ejecución
  -h, --help      muestra esta ayuda
  --version       muestra la versión

Opción que pasa el gestor de sesiones al reiniciar Pacequill al iniciar sesión:
  --sm-client-id ID   el nombre que el gestor de sesiones da a esta instancia

Archivos:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      los números, la posición de la ventana y el total de trabajo acumulado
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      sus propios break.wav, work.wav y done.wav, en lugar de los de Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      el historial de sus días: cada período contado (una base de datos SQLite)

Estado de salida: 0 éxito; 1 no hay instancia, o ella o el bus de sesión no
respondió, o no se puede leer el historial; 2 la instancia en ejecución rechazó
la orden (no disponible ahora), o la línea de comandos es incorrecta; 3 otra
instancia usa la configuración.
En el bus de sesión, la instancia en ejecución es org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>no se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» no es un número del %2 al %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>Temporizador de trabajo y descanso</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Haga una cuenta atrás de su trabajo, tome descansos y lleve el total de lo trabajado</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;temporizador;cronómetro;descanso;pausa;trabajo;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Iniciar trabajo</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Temporizador de trabajo y descanso en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>Pacequill hace la cuenta atrás de su trabajo segundo a segundo, anuncia su final con un sonido de campana y un aviso que se queda por encima de las demás ventanas, cuenta sus descansos, registra como tiempo extra lo que trabaja de más, se pausa y se reanuda, y conserva entre ejecuciones el total de su trabajo acumulado.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Al cerrar la ventana, esta se oculta en el área de notificación, donde el menú del icono ofrece todas las órdenes.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>temporizador</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>break</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>work</source>
        <translation>trabajo</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>no se puede mostrar su ventana: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>aparece y desaparece</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>ya está en ejecución; se muestra su ventana y los argumentos dados aquí no se aplican</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>ya está en ejecución, pero no responde</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill ya está en ejecución, pero no responde.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>el nombre %1 del bus de sesión lo tiene un programa que no responde (%2) y ningún otro Pacequill usa la configuración; esta instancia se ejecuta sin el nombre, así que ni el lanzador ni las opciones de la línea de comandos pueden comunicarse con ella</translation>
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
        <translation>%1; esta instancia se cierra sin tocarlo</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>se está sustituyendo</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>no se puede bloquear %1 (%2); no se detectará una segunda instancia</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>otro Pacequill en ejecución usa el archivo de configuración %1 (retiene %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>no se puede obtener el bloqueo %1 (%2) y, sin él, otra instancia podría sobrescribir el archivo de configuración %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Error al establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Error al obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>la conexión con el gestor de sesiones informó de un error</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>el gestor de sesiones informó de un error</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>no hay ningún gestor de sesiones en %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>se perdió la conexión con el gestor de sesiones</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Descansando</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>¡A descansar!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>¡A trabajar!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Trabajando más</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Pulse Aplicar</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  extra</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Trabajando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - Descansando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - En pausa:Trabajando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - En pausa:Descansando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - En pausa - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Sesión de trabajo %1 de %2 - Trabajo total: %3 - Total acumulado: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Tiempo restante: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>No se pudo leer el archivo de configuración %1. Se ha guardado como %2 y Pacequill se inicia como en su primera ejecución.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>No se pudo leer el archivo de configuración %1. Se ha guardado como %2 y la configuración se guarda en uno nuevo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>El archivo de configuración %1 contiene un número que Pacequill no acepta (%2). Se ha guardado como %3 y en su lugar se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>El archivo de configuración %1 contiene números que Pacequill no acepta (%2). Se ha guardado como %3 y en su lugar se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>El archivo de configuración %1 contiene un número que Pacequill no acepta (%2). En su lugar se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>El archivo de configuración %1 contiene números que Pacequill no acepta (%2). En su lugar se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>no se guardó la configuración: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>No se guardó la configuración: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Ya hay demasiados clientes observando</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar el tamaño</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>AVISO LEGAL: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  Este programa se ofrece tal cual. Nadie asegura que funcione, ni que no
  vaya a darle ningún problema a su equipo mientras se ejecuta.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Los minutos mostrados pueden ser más cortos de lo que parecen. Los
  descansos no admiten devolución ni se acumulan para el año que viene.
  Café, sillas y motivación no incluidos. No pausar mientras se maneja
  maquinaria pesada. Productividades pasadas no garantizan productividades
  futuras. Los resultados pueden variar.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Si el temporizador le hace saltarse la comida, perder el autobús y dejar
  el horno encendido hasta que el gato se mude, usted será el único
  responsable. ¡Úselo por su cuenta y riesgo!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Acerca de Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icono de Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 los desarrolladores de Pacequill. Software libre: GNU GPL 3 o posterior.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Escrito a petición de un miembro del foro de Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Si le gusta este programa, considere hacer un donativo a su autor. Se agradece cualquier cantidad.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAllDone</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>Tómese un descanso.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Taza de café</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Descansar ahora</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Seguir trabajando</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Omitir descanso</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>no se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Parámetros no válidos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Iniciar trabajo</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Aplicar la configuración.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabajar</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Pulse aquí cuando quiera empezar a trabajar.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Descansar</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Pulse aquí cuando quiera tomarse un descanso.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Re&amp;stablecer</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Detener los temporizadores y restablecer todo a los valores predeterminados del programa.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Minutos de trabajo</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>¿Cuánto tiempo quiere trabajar?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Minutos de descanso</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>¿Cuánto quiere que duren los descansos?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>¿Cuántas veces quiere que se repita?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Repeticiones</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Min. descanso)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Min. trabajo +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Está seguro de que quiere salir?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>El historial de sus días estaba dañado. Se conserva como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>El historial de sus días no se puede escribir ahora (%1). Pacequill sigue contando y lo volverá a intentar.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>El historial de sus días lo escribió una versión más reciente de Pacequill. Se muestra, pero ya no se le añade nada.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Últimos &amp;14 días</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>Últimas 1&amp;2 semanas</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>La tabla de abajo contiene las mismas cifras.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Tiempo extra</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Descansos</translation>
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
        <translation>Hoy: trabajo %1, tiempo extra %2, descansos %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>El historial no se puede leer ahora; solo se muestran los períodos desde el último inicio (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Tiempo de descanso</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Gráfico del trabajo por semana</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Gráfico del trabajo por día</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>No se pudo exportar el historial a %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Señal de advertencia</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Va a detener todos los temporizadores y perder todos los datos de esta sesión de trabajo.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>También se restablecerán las opciones a %1 minutos de trabajo, %2 minutos de descanso y %3 repeticiones.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>¿Está seguro de que quiere hacerlo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>¡A trabajar!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Icono de Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Trabajar ahora</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Alargar descanso</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>el bus de sesión no responde; Pacequill se ejecuta sin él hasta que se vuelva a iniciar (ni el lanzador ni las opciones de la línea de comandos pueden comunicarse con él)</translation>
    </message>
</context>
</TS>
