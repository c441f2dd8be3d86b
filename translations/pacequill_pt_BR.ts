<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>As ações não aceitam parâmetros</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>Pacequill não abre arquivos</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>Pacequill ainda está iniciando</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>Pacequill está encerrando</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>Ação inexistente; as ações são: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>“%1” não está disponível agora</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>“%1” ainda está aberto por uma solicitação anterior</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>%1 já está em uso no barramento de sessão</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>o barramento de sessão não concedeu o nome %1: %2</translation>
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
        <translation>Uso:   pacequill [MIN-TRABALHO [MIN-DESCANSO [REPETIÇÕES]]]
       pacequill OPÇÃO
Execute &apos;pacequill --help&apos; para ver as opções.
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>uma opção deve vir sozinha na linha de comando</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill não está em execução</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>o Pacequill em execução não responde</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>não é possível ler o estado do Pacequill em execução</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>o barramento de sessão não responde</translation>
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
        <translation>Uso:   pacequill [MIN-TRABALHO [MIN-DESCANSO [REPETIÇÕES]]]
       pacequill OPÇÃO

Temporizador de trabalho e descanso que fica na área de notificação. Roda uma
instância por usuário e sessão: iniciá-lo de novo mostra a janela da instância
em execução, e os números passados nesse início não são aplicados.

Números de 1 a 9999, aplicados na hora (um número ausente, ou 0, vale 1):
  MIN-TRABALHO    minutos de cada período de trabalho
  MIN-DESCANSO    minutos de cada descanso
  REPETIÇÕES      sessões de trabalho em um ciclo

Opções, cada uma sozinha na linha de comando (um argumento que começa com -- é
sempre uma opção, nunca um número):
  --status        mostra em uma linha o estado da instância em execução, como
                  diz a dica do seu ícone na bandeja
  --follow        mostra essa linha de novo a cada mudança, e a cada segundo
                  durante a contagem, até ser interrompido; para um painel
  --show          mostra a janela da instância em execução
  --start-work    inicia um período de trabalho na instância em execução
  --start-break   inicia um descanso na instância em execução
  --pause         pausa ou continua a contagem da instância em execução
  --exit          encerra a instância em execução (ela pergunta antes)
  --export-history
                  escreve cada período do histórico dos seus dias em CSV (uma
                  planilha o abre), haja ou não uma instância em execução
  -h, --help      mostra esta ajuda
  --version       mostra a versão

Opção passada pelo gerenciador de sessão ao reiniciar o Pacequill no login:
  --sm-client-id ID   o nome que o gerenciador de sessão dá a esta instância

Arquivos:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      os números, a posição da janela e o total de trabalho acumulado
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      seus próprios break.wav, work.wav e done.wav, no lugar dos do Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      o histórico dos seus dias: cada período contado (um banco de dados
      SQLite)

Status de saída: 0 sucesso; 1 nenhuma instância, ou ela ou o barramento de
sessão não respondeu, ou o histórico não pode ser lido; 2 a instância recusou o
comando (indisponível agora), ou a linha de comando está errada; 3 outra
instância usa as configurações.
No barramento de sessão, a instância em execução é org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um valor inteiro válido</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>“%1” não é um número de %2 a %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>Temporizador de trabalho e descanso</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>Faça a contagem regressiva do trabalho, descanse e acompanhe o total do seu trabalho</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;temporizador;cronômetro;descanso;pausa;intervalo;trabalho;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>Iniciar trabalho</translation>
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
        <translation>Temporizador de trabalho e descanso na bandeja do sistema</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>O Pacequill faz a contagem regressiva do seu trabalho segundo a segundo, anuncia o fim com um toque de sino e um aviso que fica acima das outras janelas, conta seus descansos, registra como tempo extra o que você trabalha a mais, pausa e continua, e guarda entre uma execução e outra o total do seu trabalho acumulado.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>Ao fechar a janela, ela fica oculta na área de notificação, onde o menu do ícone oferece todos os comandos.</translation>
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
        <translation>trabalho</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>não é possível exibir sua janela: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>ele aparece e desaparece</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>já está em execução; sua janela foi exibida, e os argumentos passados aqui não são aplicados</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>já está em execução, mas não responde</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>O Pacequill já está em execução, mas não responde.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>o nome %1 no barramento de sessão está ocupado por um programa que não responde (%2), e nenhum outro Pacequill usa as configurações; esta instância roda sem o nome, então o lançador e as opções da linha de comando não conseguem alcançá-la</translation>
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
        <translation>%1; esta instância é encerrada sem tocar nele</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>está sendo substituído</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>é um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>não é possível bloquear %1 (%2); uma segunda instância não será percebida</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>outro Pacequill em execução usa o arquivo de configurações %1 (ele detém %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>não é possível obter o bloqueio %1 (%2), e sem ele outra instância poderia sobrescrever o arquivo de configurações %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao definir os dados de “%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao obter os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>a conexão com o gerenciador de sessão relatou um erro</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>o gerenciador de sessão relatou um erro</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>nenhum gerenciador de sessão em %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>a conexão com o gerenciador de sessão foi perdida</translation>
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
        <translation>Trabalhando</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>Descansando</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>Hora do descanso!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>Hora de trabalhar!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>Trabalhando mais</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>Clique em Aplicar</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>%1  extra</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - Trabalhando - Pacequill</translation>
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
        <translation>%1 - Em pausa:Trabalhando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - Em pausa:Descansando - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - Em pausa - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>Sessão de trabalho %1 de %2 - Trabalho total: %3 - Total acumulado: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>%1 - %2 - Tempo restante: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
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
        <translation>Não foi possível ler o arquivo de configurações %1. Ele foi guardado como %2, e o Pacequill inicia como na primeira execução.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>Não foi possível ler o arquivo de configurações %1. Ele foi guardado como %2, e as configurações são salvas em um novo arquivo.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>O arquivo de configurações %1 contém um número que o Pacequill não aceita (%2). Ele foi guardado como %3, e o valor padrão é usado no lugar.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>O arquivo de configurações %1 contém números que o Pacequill não aceita (%2). Ele foi guardado como %3, e os valores padrão são usados no lugar.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>O arquivo de configurações %1 contém um número que o Pacequill não aceita (%2). O valor padrão é usado no lugar.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>O arquivo de configurações %1 contém números que o Pacequill não aceita (%2). Os valores padrão são usados no lugar.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>as configurações não foram salvas: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>As configurações não foram salvas: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>Já há clientes demais observando</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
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
        <translation>  Este programa é fornecido como está. Ninguém garante que ele funcione,
  nem que não vá dar nenhum problema ao seu computador enquanto roda.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  Os minutos exibidos podem ser mais curtos do que parecem. Descansos não
  são reembolsáveis nem transferíveis para o ano que vem. Café, cadeiras e
  motivação não incluídos. Não pause ao operar máquinas pesadas.
  Produtividade passada não é garantia de produtividade futura.
  Os resultados podem variar.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  Se o temporizador fizer você pular o almoço, perder o ônibus e deixar o
  forno ligado até o gato se mudar, a responsabilidade é toda sua.
  Use por sua conta e risco!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>Sobre o Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Ícone do Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 os desenvolvedores do Pacequill. Software livre: GNU GPL 3 ou posterior.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>Escrito a pedido de um membro do fórum do Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>Se você gosta deste programa, considere fazer uma doação ao autor. Qualquer valor é bem-vindo.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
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
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Tudo concluído!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>Ponto de exclamação</translation>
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
        <translation>Descanse um pouco.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>Caneca de café</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>&amp;Descansar agora</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>&amp;Seguir trabalhando</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>&amp;Pular descanso</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>não foi possível salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Parâmetros inválidos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>Iniciar trabalho</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>Aplicar as configurações.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Trabalhar</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>Clique aqui quando quiser começar a trabalhar.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>&amp;Descansar</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>Clique aqui quando quiser fazer um descanso.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>Parar os temporizadores e redefinir tudo para os padrões do programa.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>Minutos de trabalho</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>Quanto tempo você quer trabalhar?</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>Minutos de descanso</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>Quanto tempo devem durar os descansos?</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>Quantas vezes você quer repetir isso?</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* Repetições</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>Min. descanso)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(Min. trabalho +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>O histórico dos seus dias estava danificado. Ele foi guardado como %1, e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>O histórico dos seus dias não pode ser gravado agora (%1). O Pacequill continua contando e tentará de novo.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>O histórico dos seus dias foi gravado por uma versão mais nova do Pacequill. Ele é mostrado, mas nada mais é acrescentado a ele.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>Últimos &amp;14 dias</translation>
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
        <translation>A tabela abaixo traz os mesmos números.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>Tempo extra</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>Pausas</translation>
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
        <translation>Hoje: trabalho %1, tempo extra %2, pausas %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>O histórico não pode ser lido agora; só os períodos desde a última abertura são mostrados (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Tempo de pausa</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>Gráfico do trabalho por semana</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>Gráfico do trabalho por dia</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Não foi possível exportar o histórico para %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>Sinal de aviso</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>Você vai parar todos os temporizadores e perder todas as informações desta sessão de trabalho.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>Isso também vai redefinir as opções para %1 minutos de trabalho, %2 minutos de descanso e %3 repetições.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>Hora de trabalhar!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>Ícone do Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>&amp;Trabalhar agora</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>&amp;Estender descanso</translation>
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
        <translation>o barramento de sessão não responde; o Pacequill roda sem ele até ser iniciado de novo (o lançador e as opções da linha de comando não conseguem alcançá-lo)</translation>
    </message>
</context>
</TS>
