<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>The actions take no parameter</source>
        <translation>لا تقبل الإجراءات أي معامل</translation>
    </message>
    <message>
        <source>Pacequill opens no files</source>
        <translation>لا يفتح Pacequill أي ملفات</translation>
    </message>
</context>
<context>
    <name>BusActions</name>
    <message>
        <source>Pacequill is still starting</source>
        <translation>ما زال Pacequill قيد البدء</translation>
    </message>
    <message>
        <source>Pacequill is ending</source>
        <translation>يجري إنهاء Pacequill</translation>
    </message>
    <message>
        <source>No such action; the actions are: %1</source>
        <translation>لا يوجد إجراء كهذا؛ الإجراءات المتاحة: %1</translation>
    </message>
    <message>
        <source>%1 is not available now</source>
        <translation>الإجراء «%1» غير متاح الآن</translation>
    </message>
    <message>
        <source>%1 is still open from an earlier request</source>
        <translation>نافذة الإجراء «%1» ما زالت مفتوحة من طلب سابق</translation>
    </message>
</context>
<context>
    <name>BusClient</name>
    <message>
        <source>there is no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
</context>
<context>
    <name>BusService</name>
    <message>
        <source>%1 is taken on the session bus</source>
        <translation>الاسم %1 محجوز على ناقل الجلسة</translation>
    </message>
    <message>
        <source>the session bus did not give the name %1: %2</source>
        <translation>لم يمنح ناقل الجلسة الاسم %1: %2</translation>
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
        <translation>الاستخدام: pacequill [دقائق-العمل [دقائق-الاستراحة [التكرارات]]]
           pacequill خيار
لعرض الخيارات شغّل «pacequill --help».
</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار «%1» يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>an option stands alone on the command line</source>
        <translation>يجب أن يأتي الخيار وحده في سطر الأوامر</translation>
    </message>
    <message>
        <source>Pacequill is not running</source>
        <translation>Pacequill ليس قيد التشغيل</translation>
    </message>
    <message>
        <source>the running Pacequill does not answer</source>
        <translation>نسخة Pacequill العاملة لا تستجيب</translation>
    </message>
    <message>
        <source>the running Pacequill&apos;s state cannot be read</source>
        <translation>تعذّرت قراءة حالة نسخة Pacequill العاملة</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>ناقل الجلسة لا يستجيب</translation>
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
        <translation>الاستخدام: pacequill [دقائق-العمل [دقائق-الاستراحة [التكرارات]]]
           pacequill خيار

مؤقت للعمل والاستراحة يقيم في منطقة الإشعارات. تعمل نسخة واحدة لكل مستخدم
وجلسة: تشغيله مرة أخرى يُظهر نافذة النسخة العاملة، ولا تُطبَّق الأعداد
المعطاة في ذلك التشغيل.

أعداد من 1 إلى 9999، تُطبَّق فورًا (العدد المحذوف، أو 0، يُعدّ 1):
  دقائق-العمل       دقائق كل فترة عمل
  دقائق-الاستراحة   دقائق كل استراحة
  التكرارات         عدد جلسات العمل في الدورة

الخيارات، كلٌّ منها وحده في سطر الأوامر (المعامل الذي يبدأ بـ -- خيار دائمًا،
وليس عددًا أبدًا):
  --status        طباعة حالة النسخة العاملة في سطر واحد، كما يعرضها تلميح
                  أيقونتها في صينية النظام
  --follow        إعادة طباعة ذلك السطر عند كل تغيير، وكل ثانية أثناء العدّ،
                  إلى أن يُنهى الأمر؛ مُعَدّ للوحة سطح المكتب
  --show          إظهار نافذة النسخة العاملة
  --start-work    بدء فترة عمل في النسخة العاملة
  --start-break   بدء استراحة في النسخة العاملة
  --pause         إيقاف العدّ في النسخة العاملة مؤقتًا، أو استئنافه
  --exit          إنهاء النسخة العاملة (تسأل أولًا)
  --export-history
                  طباعة كل فترة من سجل أيامك بصيغة CSV (يفتحها أي جدول
                  بيانات)، سواء أكانت هناك نسخة عاملة أم لا
  -h, --help      طباعة هذه المساعدة
  --version       طباعة رقم الإصدار

يمرّره مدير الجلسات عندما يعيد تشغيل Pacequill عند الولوج:
  --sm-client-id ID   اسم هذه النسخة لدى مدير الجلسات

الملفات:
  $XDG_CONFIG_HOME/pacequill/user.reg   (~/.config/pacequill/user.reg)
      الأعداد، وموضع النافذة، ومجموع العمل حتى اليوم
  $XDG_DATA_HOME/pacequill/sounds       (~/.local/share/pacequill/sounds)
      ملفاتك الخاصة break.wav وwork.wav وdone.wav، تُشغَّل بدلًا من أصوات
      Pacequill
  $XDG_DATA_HOME/pacequill/history.sqlite
      سجل أيامك: كل فترة محسوبة (قاعدة بيانات SQLite)

حالة الخروج: 0 نجاح؛ 1 لا تعمل أي نسخة، أو لم تُجب هي أو ناقل الجلسة، أو تتعذّر
قراءة السجل؛ 2 رفضت النسخة العاملة الأمر (غير متاح الآن)، أو سطر الأوامر خاطئ؛
3 الإعدادات مستخدمة من نسخة أخرى.
يمكن الوصول إلى النسخة العاملة على ناقل الجلسة باسم org.pacequill.Pacequill.
</translation>
    </message>
    <message>
        <source>the history cannot be read: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>تتعذّر قراءة السجل: %1</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>تتعذّر الكتابة إلى المخرج القياسي: %1</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
</context>
<context>
    <name>EnteredNumbers</name>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>«%1» ليس عددًا من %2 إلى %3</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Work and Break Timer</source>
        <extracomment>The desktop entry&apos;s generic name, under the program&apos;s name in menus.</extracomment>
        <translation>مؤقت العمل والاستراحة</translation>
    </message>
    <message>
        <source>Count work down, take breaks, and keep a total of your work</source>
        <extracomment>The desktop entry&apos;s comment, a menu&apos;s tooltip.</extracomment>
        <translation>عُدّ وقت عملك تنازليًا، وخذ استراحاتك، واحتفظ بمجموع عملك</translation>
    </message>
    <message>
        <source>timer;pomodoro;break;work;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated by semicolons, ending with one. Keep the English words and add your language&apos;s.</extracomment>
        <translation>timer;pomodoro;break;work;مؤقت;بومودورو;استراحة;عمل;</translation>
    </message>
    <message>
        <source>Start Work</source>
        <extracomment>The launcher&apos;s actions, as the tray menu names them.</extracomment>
        <translation>بدء العمل</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>بدء الاستراحة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Work-and-break timer that lives in the system tray</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>مؤقت للعمل والاستراحة يقيم في صينية النظام</translation>
    </message>
    <message>
        <source>Pacequill counts your work down second by second, announces its end with a chime and a prompt that stays on top, counts your breaks, tracks overtime as bonus time, pauses and resumes, and keeps a total of your work to date between runs.</source>
        <extracomment>The software centre&apos;s description.</extracomment>
        <translation>يعدّ Pacequill وقت عملك تنازليًا ثانيةً بثانية، ويعلن انتهاءه برنين ونافذة تبقى فوق النوافذ الأخرى، ويعدّ استراحاتك، ويحتسب الوقت الزائد وقتًا إضافيًا، ويمكن إيقافه مؤقتًا واستئنافه، ويحتفظ بمجموع عملك حتى اليوم بين مرات التشغيل.</translation>
    </message>
    <message>
        <source>Closing the window hides it in the notification area, where the icon&apos;s menu offers every command.</source>
        <translation>إغلاق النافذة يخفيها في منطقة الإشعارات، حيث تقدّم قائمة الأيقونة جميع الأوامر.</translation>
    </message>
    <message>
        <source>timer</source>
        <extracomment>The software centre&apos;s search words, one at a time.</extracomment>
        <translation>مؤقت</translation>
    </message>
    <message>
        <source>pomodoro</source>
        <translation>بومودورو</translation>
    </message>
    <message>
        <source>break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>work</source>
        <translation>عمل</translation>
    </message>
</context>
<context>
    <name>OneCopy</name>
    <message>
        <source>its window cannot be shown: %1</source>
        <translation>تعذّر إظهار نافذتها: %1</translation>
    </message>
    <message>
        <source>it comes and goes</source>
        <translation>يظهر ويختفي</translation>
    </message>
    <message>
        <source>already running; its window is shown, and the arguments given here are not applied</source>
        <translation>يعمل بالفعل؛ أُظهرت نافذته، ولم تُطبَّق المعاملات المعطاة هنا</translation>
    </message>
    <message>
        <source>already running, but it does not answer</source>
        <translation>يعمل بالفعل، لكنه لا يستجيب</translation>
    </message>
    <message>
        <source>Pacequill is already running, but it does not answer.</source>
        <translation>Pacequill يعمل بالفعل، لكنه لا يستجيب.</translation>
    </message>
    <message>
        <source>the name %1 on the session bus is held by a program that does not answer (%2), and no other Pacequill uses the settings; this one runs without the name, so the launcher and the command options cannot reach it</source>
        <translation>الاسم %1 على ناقل الجلسة يحجزه برنامج لا يستجيب (%2)، ولا تستخدم الإعدادات أي نسخة أخرى من Pacequill؛ تعمل هذه النسخة دون الاسم، لذا لا يستطيع مشغّل التطبيقات ولا خيارات سطر الأوامر الوصول إليها</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>%1; this one ends without touching it</source>
        <translation>%1؛ ستُنهى هذه النسخة دون أن تمسّه</translation>
    </message>
    <message>
        <source>it is being replaced</source>
        <translation>يجري استبداله</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>إنه رابط لا يؤدي إلى أي مكان</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2); a second copy is not noticed</source>
        <translation>تعذّر قفل %1 (%2)؛ لن تُلاحَظ أي نسخة ثانية</translation>
    </message>
    <message>
        <source>another running Pacequill uses the settings file %1 (it holds %2)</source>
        <translation>نسخة أخرى عاملة من Pacequill تستخدم ملف الإعدادات %1 (وهي تحتجز %2)</translation>
    </message>
    <message>
        <source>the lock %1 cannot be taken (%2), and without it another copy could overwrite the settings file %3</source>
        <translation>تعذّر أخذ ملف القفل %1 (%2)، ومن دونه قد تكتب نسخة أخرى فوق ملف الإعدادات %3</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>تعذّر تعيين بيانات «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>تعذّر جلب بيانات «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ«%1»</translation>
    </message>
</context>
<context>
    <name>SessionManagerClient</name>
    <message>
        <source>the session manager&apos;s connection reported an error</source>
        <translation>أبلغ اتصال مدير الجلسات عن خطأ</translation>
    </message>
    <message>
        <source>the session manager reported an error</source>
        <translation>أبلغ مدير الجلسات عن خطأ</translation>
    </message>
    <message>
        <source>no session manager at %1: %2</source>
        <translation>لا يوجد مدير جلسات على %1: %2</translation>
    </message>
    <message>
        <source>lost the connection to the session manager</source>
        <translation>انقطع الاتصال بمدير الجلسات</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Ready</source>
        <extracomment>The status words share one line in large letters, about 20 characters wide at most.</extracomment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>جارٍ العمل</translation>
    </message>
    <message>
        <source>Taking a Break</source>
        <translation>في استراحة</translation>
    </message>
    <message>
        <source>Break Time!</source>
        <translation>وقت الاستراحة!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>إلى العمل!</translation>
    </message>
    <message>
        <source>Working Longer</source>
        <translation>عمل إضافي</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Click Apply</source>
        <translation>انقر «تطبيق»</translation>
    </message>
    <message>
        <source>%1  Bonus</source>
        <extracomment>Bonus time: the extra work counted after &quot;Work a little longer&quot;; %1 is &quot;+00:01:05&quot;.</extracomment>
        <translation>⁦%1⁩  إضافي</translation>
    </message>
    <message>
        <source>%1 - Working - Pacequill</source>
        <extracomment>The window&apos;s title, also on the taskbar: %1 is the clock.</extracomment>
        <translation>%1 - جارٍ العمل - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Taking a Break - Pacequill</source>
        <translation>%1 - في استراحة - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Pacequill</source>
        <translation>%1 - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Working - Pacequill</source>
        <translation>%1 - متوقف مؤقتًا:العمل - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused:Taking a Break - Pacequill</source>
        <translation>%1 - متوقف مؤقتًا:الاستراحة - Pacequill</translation>
    </message>
    <message>
        <source>%1 - Paused - Pacequill</source>
        <translation>%1 - متوقف مؤقتًا - Pacequill</translation>
    </message>
    <message>
        <source>Work Session %1 of %2 - Total Work: %3 - Total Work to Date: %4</source>
        <extracomment>The status bar: %1 the work session, %2 the sessions of a cycle, %3 the work of this run (hours:minutes:seconds), %4 the work of all runs (days:hours:minutes:seconds).</extracomment>
        <translation>جلسة العمل %1 من %2 - مجموع العمل: %3 - المجموع حتى الآن: %4</translation>
    </message>
    <message>
        <source>%1 - %2 - Time Left: %3</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the program&apos;s name, %2 the status word, %3 the clock.</extracomment>
        <translation>‏%1 - %2 - الوقت المتبقي: %3</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>The Pause button; &amp; marks the access key (Alt+letter), which must differ from those of Work, Take a Break, Apply and Reset.</extracomment>
        <translation>استئناف (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>إيقاف مؤقت (&amp;P)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and Pacequill starts as on its first run.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1. حُفظ باسم %2، ويبدأ Pacequill كما في أول تشغيل له.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. It has been kept as %2, and the settings are saved in a new one.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %1. حُفظ باسم %2، وستُحفظ الإعدادات في ملف جديد.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). It has been kept as %3, and the default is used in its place.</source>
        <translation>يحتوي ملف الإعدادات %1 على عدد لا يقبله Pacequill (%2). حُفظ الملف باسم %3، وتُستخدم القيمة الافتراضية بدلًا منه.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). It has been kept as %3, and the defaults are used in their place.</source>
        <translation>يحتوي ملف الإعدادات %1 على أعداد لا يقبلها Pacequill (%2). حُفظ الملف باسم %3، وتُستخدم القيم الافتراضية بدلًا منها.</translation>
    </message>
    <message>
        <source>The settings file %1 holds a number that Pacequill does not take (%2). The default is used in its place.</source>
        <translation>يحتوي ملف الإعدادات %1 على عدد لا يقبله Pacequill (%2). تُستخدم القيمة الافتراضية بدلًا منه.</translation>
    </message>
    <message>
        <source>The settings file %1 holds numbers that Pacequill does not take (%2). The defaults are used in their place.</source>
        <translation>يحتوي ملف الإعدادات %1 على أعداد لا يقبلها Pacequill (%2). تُستخدم القيم الافتراضية بدلًا منها.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the reasons why numbers of the settings file are not taken.</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>the settings were not saved: %1</source>
        <translation>لم تُحفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>لم تُحفظ الإعدادات: %1</translation>
    </message>
</context>
<context>
    <name>StatusAdaptor</name>
    <message>
        <source>Too many clients watch already</source>
        <translation>عدد العملاء الذين يراقبون كبير جدًا بالفعل</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>DISCLAIMER: </source>
        <extracomment>The heading of the disclaimer, in capitals where the language has them.</extracomment>
        <translation>إخلاء مسؤولية: </translation>
    </message>
    <message>
        <source>  This program is provided as is. Nobody claims that it works, or that it
  will not give your computer any trouble while it runs.</source>
        <extracomment>The disclaimer&apos;s lines begin with two blanks; break them where you like.</extracomment>
        <translation>  يُقدَّم هذا البرنامج كما هو. لا أحد يدّعي أنه يعمل، ولا أنه لن يسبب
  لحاسوبك أي متاعب أثناء تشغيله.</translation>
    </message>
    <message>
        <source>  Minutes shown may be shorter than they appear. Breaks are not refundable
  and cannot be carried over. Coffee, chairs and motivation not included.
  Do not pause while operating heavy machinery. Past productivity is no
  guarantee of future productivity. Your mileage may vary.</source>
        <translation>  قد تكون الدقائق المعروضة أقصر مما تبدو. الاستراحات غير قابلة للاسترداد
  ولا يمكن ترحيلها. القهوة والكراسي والحافز غير مشمولة في العرض.
  لا تستخدم الإيقاف المؤقت أثناء تشغيل الآلات الثقيلة. الإنتاجية السابقة
  لا تضمن الإنتاجية المستقبلية. النتائج قد تختلف من شخص لآخر.</translation>
    </message>
    <message>
        <source>  Should the timer make you skip lunch, miss the bus and leave the oven on
  until the cat moves out, you alone take all responsibility for it.
  Use it at your own risk!</source>
        <translation>  إذا جعلك المؤقت تفوّت الغداء وتفوتك الحافلة وتترك الفرن مشتعلًا حتى
  يهجر القط المنزل، فأنت وحدك تتحمل المسؤولية كاملة.
  استخدمه على مسؤوليتك الخاصة!</translation>
    </message>
    <message>
        <source>About Pacequill</source>
        <translation>عن Pacequill</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>أيقونة Pacequill</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Pacequill developers. Free software: GNU GPL 3 or later.</source>
        <translation>حقوق النشر © 2026 لمطوري Pacequill. برمجية حرة: رخصة GNU GPL 3 أو أحدث.</translation>
    </message>
    <message>
        <source>Written at the request of a member of the Pacequill forum.</source>
        <translation>كُتب بطلب من أحد أعضاء منتدى Pacequill.</translation>
    </message>
    <message>
        <source>If you like this program, please consider making a donation to its author. Any amount is appreciated.</source>
        <translation>إن أعجبك هذا البرنامج، فنرجو أن تفكّر في التبرع لمؤلفه. أي مبلغ موضع تقدير.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>إخلاء المسؤولية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>TAllDone</name>
    <message>
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>أنجزت كل شيء!</translation>
    </message>
    <message>
        <source>Exclamation mark</source>
        <translation>علامة تعجب</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>حسنًا (&amp;O)</translation>
    </message>
</context>
<context>
    <name>TBreakTime</name>
    <message>
        <source>Take a break.</source>
        <translation>خذ استراحة.</translation>
    </message>
    <message>
        <source>Coffee mug</source>
        <translation>كوب قهوة</translation>
    </message>
    <message>
        <source>&amp;Take a break now</source>
        <translation>استراحة الآن (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Work a little longer</source>
        <translation>مواصلة العمل قليلًا (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Skip break</source>
        <translation>تخطي الاستراحة (&amp;S)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <translation>تعذّر حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>معاملات غير صالحة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Start Work</source>
        <translation>بدء العمل</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>بدء الاستراحة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>The main window&apos;s buttons; &amp; marks each one&apos;s access key (Alt+letter), which must differ from the others&apos;: Work, Take a Break, Pause or Resume, Apply, Reset.</extracomment>
        <translation>تطبيق (&amp;A)</translation>
    </message>
    <message>
        <source>Apply settings.</source>
        <translation>تطبيق الإعدادات.</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>عمل (&amp;W)</translation>
    </message>
    <message>
        <source>Click here when you are ready to start working.</source>
        <translation>انقر هنا عندما تكون مستعدًا لبدء العمل.</translation>
    </message>
    <message>
        <source>Take a &amp;Break</source>
        <translation>استراحة (&amp;B)</translation>
    </message>
    <message>
        <source>Click here when you are ready to take a break.</source>
        <translation>انقر هنا عندما تكون مستعدًا لأخذ استراحة.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>إعادة ضبط (&amp;R)</translation>
    </message>
    <message>
        <source>Stop timers and reset everything to program defaults.</source>
        <translation>إيقاف المؤقتات وإعادة كل شيء إلى القيم الافتراضية للبرنامج.</translation>
    </message>
    <message>
        <source>Work minutes</source>
        <extracomment>The name of the box of work minutes, as a screen reader reads it.</extracomment>
        <translation>دقائق العمل</translation>
    </message>
    <message>
        <source>How long do you want to work?</source>
        <translation>كم دقيقة تريد أن تعمل؟</translation>
    </message>
    <message>
        <source>Break minutes</source>
        <translation>دقائق الاستراحة</translation>
    </message>
    <message>
        <source>How long do you want your breaks?</source>
        <translation>كم دقيقة تريد أن تدوم استراحاتك؟</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>التكرارات</translation>
    </message>
    <message>
        <source>How many times do you want this to repeat?</source>
        <translation>كم مرة تريد أن يتكرر هذا؟</translation>
    </message>
    <message>
        <source>* Repeat</source>
        <extracomment>The captions above the three boxes read as one formula: &quot;(Work Minutes + Break Minutes) * Repeat&quot;; this is the part above the repeats box.</extracomment>
        <translation>* التكرارات</translation>
    </message>
    <message>
        <source>Break Minutes)</source>
        <extracomment>The part of the formula above the box of break minutes.</extracomment>
        <translation>دقائق الاستراحة)</translation>
    </message>
    <message>
        <source>(Work Minutes +</source>
        <extracomment>The part of the formula above the box of work minutes.</extracomment>
        <translation>(دقائق العمل +</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل أنت متأكد من أنك تريد الخروج؟</translation>
    </message>
    <message>
        <source>The history of your days was damaged. It is kept as %1, and a new one has begun.</source>
        <extracomment>%1 is the path of the damaged file, kept under its new name.</extracomment>
        <translation>كان سجل أيامك تالفًا. حُفظ باسم %1، وبدأ سجل جديد.</translation>
    </message>
    <message>
        <source>The history of your days cannot be written now (%1). Pacequill keeps counting and tries again.</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>تتعذّر كتابة سجل أيامك الآن (%1). يواصل Pacequill العدّ وسيحاول مجددًا.</translation>
    </message>
    <message>
        <source>The history of your days was written by a later Pacequill. It is shown, but nothing more is added to it.</source>
        <translation>كُتب سجل أيامك بإصدار أحدث من Pacequill. يُعرض، لكن لن يُضاف إليه شيء بعد الآن.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Last &amp;14 days</source>
        <extracomment>The switch between the chart of days and the chart of weeks; &amp; marks the access keys.</extracomment>
        <translation>آخر 14 يومًا (&amp;1)</translation>
    </message>
    <message>
        <source>Last 1&amp;2 weeks</source>
        <translation>آخر 12 أسبوعًا (&amp;2)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>A line of the chart&apos;s scale: %1 is a number of hours.</extracomment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>The table below holds the same figures.</source>
        <translation>يحوي الجدول أدناه الأرقام نفسها.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>تصدير... (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق (&amp;C)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Bonus time</source>
        <translation>الوقت الإضافي</translation>
    </message>
    <message>
        <source>Breaks</source>
        <extracomment>The legend of the dots above the bars: each is a break taken.</extracomment>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A span of time under an hour: %1 is its minutes.</extracomment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A span of time: %1 is its hours, %2 its minutes, two digits.</extracomment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>Today: work %1, bonus time %2, breaks %3 (%4).</source>
        <extracomment>%1 is the work, %2 the bonus time, each as &quot;1 h 05 min&quot; or &quot;25 min&quot;; %3 is the number of breaks, %4 their time in all.</extracomment>
        <translation>اليوم: العمل %1، الوقت الإضافي %2، الاستراحات %3 (%4).</translation>
    </message>
    <message>
        <source>The history cannot be read now; only this run&apos;s periods are shown (%1).</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>تتعذّر قراءة السجل الآن؛ لا تظهر إلا الفترات منذ آخر تشغيل (%1).</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>وقت الاستراحة</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>A week&apos;s label under its bar: the date of its first day, in Qt&apos;s date format (d day, M month, MMM its short name).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A week in the table: its first and its last day.</extracomment>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>Chart of work per week</source>
        <translation>مخطط العمل لكل أسبوع</translation>
    </message>
    <message>
        <source>Chart of work per day</source>
        <translation>مخطط العمل لكل يوم</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>تصدير السجل</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep (*.csv) as it is.</extracomment>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>تعذّر تصدير السجل إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>TResetWarning</name>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Warning sign</source>
        <translation>علامة تحذير</translation>
    </message>
    <message>
        <source>You are about to stop all timers and lose all information about this work session.  </source>
        <translation>أنت على وشك إيقاف جميع المؤقتات وفقدان كل معلومات جلسة العمل هذه.  </translation>
    </message>
    <message>
        <source>This will also reset your options back to %1 work minutes, %2 break minutes, and %3 repeats.</source>
        <translation>سيعيد هذا أيضًا خياراتك إلى قيمها الافتراضية: دقائق العمل %1، ودقائق الاستراحة %2، وعدد التكرارات %3.</translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>هل أنت متأكد من أنك تريد فعل ذلك؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>لا (&amp;N)</translation>
    </message>
</context>
<context>
    <name>TWorkTime</name>
    <message>
        <source>Back to Work!</source>
        <translation>إلى العمل!</translation>
    </message>
    <message>
        <source>Pacequill icon</source>
        <translation>أيقونة Pacequill</translation>
    </message>
    <message>
        <source>&amp;Work now</source>
        <translation>العمل الآن (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Longer Break</source>
        <translation>تمديد الاستراحة (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء (&amp;C)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the session bus does not answer; Pacequill runs without it until it is started again (the launcher and the command options cannot reach it)</source>
        <translation>ناقل الجلسة لا يستجيب؛ سيعمل Pacequill من دونه حتى يُشغَّل مجددًا (لا يستطيع مشغّل التطبيقات ولا خيارات سطر الأوامر الوصول إليه)</translation>
    </message>
</context>
</TS>
