// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts as notices of the desktop's notification server, the whole way round on a bus
// of the test's own: what each prompt sends, an answer chosen on the notice, a prompt answered
// in its window, a notice that its user closed, signals from a program that is not the server,
// and servers that are missing, show no buttons or do not answer.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <optional>

#include "Application.h"
#include "BehaviourTest.h"
#include "FormState.h"
#include "PrivateBus.h"
#include "PromptNotice.h"
#include "bus/DesktopNotices.h"
#include "widgets/Button.h"
#include "widgets/Form.h"

namespace {

const QString kServerName = QStringLiteral("org.freedesktop.Notifications");
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");

// Bus messages take milliseconds; this is only how long a test waits before it gives up.
constexpr int kPatienceMs = 30'000;

void SendSignal(const QDBusConnection& from, const char* name, const QVariantList& arguments) {
  QDBusMessage signal =
      QDBusMessage::createSignal(kServerPath, kServerName, QString::fromLatin1(name));
  signal.setArguments(arguments);
  EXPECT_TRUE(from.send(signal)) << name;
}

// Returns once `to` has answered a call from `from`. The bus keeps each sender's messages in
// order, so by then `to` has taken in all that `from` sent before, this process has handled
// all that `to` sent before its answer, and what they set off for the next turn of the event
// loop has run.
void RoundTrip(const QDBusConnection& from, const QString& to) {
  QDBusPendingCallWatcher call(
      from.asyncCall(QDBusMessage::createMethodCall(to, QStringLiteral("/"),
                                                    QStringLiteral("org.freedesktop.DBus.Peer"),
                                                    QStringLiteral("Ping")),
                     kPatienceMs));
  bool answered = false;
  QObject::connect(&call, &QDBusPendingCallWatcher::finished, [&answered] { answered = true; });
  ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }, kPatienceMs)) << "no answer";
  EXPECT_FALSE(call.isError()) << call.error().message().toStdString();
  QCoreApplication::processEvents();
}

// A notification server: it records what it is asked, sends the signals that its user's
// doings would send, and can keep its answers back.
class NoticeServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Notified {
    QString appName;
    QString body;
    QStringList actions;
    QVariantMap hints;
    uint id = 0;
  };
  enum class Holds { Nothing, Capabilities, Notify };

  NoticeServer(QDBusConnection bus, QStringList capabilities, Holds holds)
      : bus_(std::move(bus)), capabilities_(std::move(capabilities)), holds_(holds) {
    EXPECT_TRUE(bus_.registerObject(kServerPath, this, QDBusConnection::ExportAllSlots));
    EXPECT_TRUE(bus_.registerService(kServerName));
  }
  ~NoticeServer() override { bus_.unregisterObject(kServerPath); }

  const std::vector<Notified>& notified() const { return notified_; }
  const std::vector<uint>& closed() const { return closed_; }
  size_t held() const { return held_.size(); }
  void Forget() {
    notified_.clear();
    closed_.clear();
  }

  // The notice with this text, once it has come.
  std::optional<Notified> Awaited(const QString& body) const {
    std::optional<Notified> found;
    const bool came = QTest::qWaitFor(
        [&] {
          for (const Notified& notice : notified_) {
            if (notice.body == body) {
              found = notice;
            }
          }
          return found.has_value();
        },
        kPatienceMs);
    EXPECT_TRUE(came) << "no notice \"" << body.toStdString() << "\" came";
    return found;
  }
  int CountOf(const QString& body) const {
    return static_cast<int>(std::count_if(notified_.begin(), notified_.end(),
                                          [&body](const Notified& n) { return n.body == body; }));
  }

  // Its user chose the action of this caption on the notice.
  void Choose(const Notified& notice, const QString& caption) const {
    const qsizetype at = notice.actions.indexOf(caption);
    ASSERT_TRUE(at > 0 && at % 2 == 1) << "no action " << caption.toStdString();
    SendSignal(bus_, "ActionInvoked", {notice.id, notice.actions[at - 1]});
  }
  // Its user closed the notice (reason 2: dismissed).
  void Dismiss(const Notified& notice) const {
    SendSignal(bus_, "NotificationClosed", {notice.id, uint{2}});
  }

  void AnswerHeld() {
    for (const QDBusMessage& reply : held_) {
      EXPECT_TRUE(bus_.send(reply));
    }
    held_.clear();
  }

 public slots:
  QStringList GetCapabilities(const QDBusMessage& call) {
    if (holds_ == Holds::Capabilities) {
      call.setDelayedReply(true);
      held_.push_back(call.createReply(QVariant(capabilities_)));
    }
    return capabilities_;
  }

  uint Notify(const QString& appName, uint, const QString&, const QString&, const QString& body,
              const QStringList& actions, const QVariantMap& hints, int, const QDBusMessage& call) {
    const uint id = nextId_++;
    notified_.push_back({appName, body, actions, hints, id});
    if (holds_ == Holds::Notify) {
      call.setDelayedReply(true);
      held_.push_back(call.createReply(QVariant::fromValue(id)));
    }
    return id;
  }

  void CloseNotification(uint id) { closed_.push_back(id); }

 private:
  QDBusConnection bus_;
  QStringList capabilities_;
  Holds holds_;
  uint nextId_ = 41;  // unlike any count of the program's own
  std::vector<Notified> notified_;
  std::vector<uint> closed_;
  std::vector<QDBusMessage> held_;
};

std::vector<std::string> Texts(const QStringList& list) {
  std::vector<std::string> texts;
  for (const QString& text : list) {
    texts.push_back(text.toStdString());
  }
  return texts;
}

const QStringList kFullServer = {QStringLiteral("actions"), QStringLiteral("body")};

// What the program does after a prompt's answer: the status, the commands, and the title
// after the next tick of the period that runs, if one does.
struct Outcome {
  std::string status;
  Commands commands;
  std::string next;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{" << o.status << ", " << o.commands << ", next \"" << o.next << "\"}";
  }
};

Outcome OutcomeNow() {
  Outcome outcome{StatusWordOf(*Form1), CommandsOf(*Form1), ""};
  for (TTimer* timer : {Form1->TimerWork, Form1->TimerBreak, Form1->TimerWorkLonger}) {
    if (timer->Enabled()) {
      timer->DeliverTick();
      outcome.next = Application->Title();
      break;
    }
  }
  return outcome;
}

// A period of a minute, to its end, where its prompt opens: an answer may start another.
void EndPeriod(TTimer* timer) {
  for (int i = 0; i < 60 && timer->Enabled(); ++i) {
    timer->DeliverTick();
  }
}

// An answer that leaves the prompt open fails the test, and the prompt is closed so that its
// loop ends: a notice that never comes must not hang the suite.
ModalAnswers::Action Closing(ModalAnswers::Action act) {
  return [act = std::move(act)](QWidget* prompt) {
    QPointer<QWidget> window(prompt);
    act(prompt);
    if (window != nullptr && window->isVisible()) {
      ADD_FAILURE() << "the prompt was left open";
      static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
    }
  };
}

// Each opens its prompt in a program started with "1 1 3"; `act` answers it.
void OpenBreakPrompt(ModalAnswers& answers, ModalAnswers::Action act) {
  answers.Then("act on the break prompt", Closing(std::move(act)));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
}

void OpenBackToWorkPrompt(ModalAnswers& answers, ModalAnswers::Action act) {
  answers.Then("take the break", [](QWidget* prompt) {
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  answers.Then("act on the back-to-work prompt", Closing(std::move(act)));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
  EndPeriod(Form1->TimerBreak);
}

void OpenAllDone(ModalAnswers& answers, ModalAnswers::Action act) {
  Form1->Edit3->SetText("1");
  Form1->btnApply->click();
  answers.Then("act on the all-done window", Closing(std::move(act)));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
}

struct PromptCase {
  const char* name;
  void (*open)(ModalAnswers& answers, ModalAnswers::Action act);
  const char* className;
  const char* message;
  std::vector<const char*> captions;  // its buttons, as the notice offers them
  uchar urgency;
  friend void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }
};

const PromptCase kPrompts[] = {
    {"BreakPrompt",
     OpenBreakPrompt,
     "TBreakTime",
     "Take a break.",
     {"Take a break now", "Work a little longer", "Skip break"},
     1},
    {"BackToWorkPrompt",
     OpenBackToWorkPrompt,
     "TWorkTime",
     "Back to Work!",
     {"Work now", "Longer Break", "Cancel"},
     1},
    {"AllDone", OpenAllDone, "TAllDone", "All Done!", {"OK"}, 0},
};

// Waits until the prompt has closed. One that stays open fails the test and is closed, so
// that its loop ends.
void ExpectCloses(QWidget* prompt) {
  QPointer<QWidget> window(prompt);
  if (!QTest::qWaitFor([&window] { return window.isNull() || !window->isVisible(); },
                       kPatienceMs)) {
    ADD_FAILURE() << "the prompt stays open";
    static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
  }
}

class DesktopNoticesTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    ASSERT_TRUE(bus_.Running()) << "dbus-daemon did not start";
    serverBus_ = bus_.Connect(QStringLiteral("notices-server"));
    clientBus_ = bus_.Connect(QStringLiteral("notices-program"));
    ASSERT_TRUE(serverBus_.isConnected() && clientBus_.isConnected());
    // Patient: a call that a test holds back must still be waited for when it is answered.
    notices_ = std::make_unique<DesktopNotices>(clientBus_, QStringLiteral("Pacequill"), nullptr,
                                                kPatienceMs);
    previous_ = DesktopNotices::Use(notices_.get());
  }

  void TearDown() override {
    BehaviourTest::TearDown();
    DesktopNotices::Use(previous_);
    notices_.reset();
    server_.reset();
    PrivateBus::Disconnect(QStringLiteral("notices-intruder"));
    PrivateBus::Disconnect(QStringLiteral("notices-program"));
    PrivateBus::Disconnect(QStringLiteral("notices-server"));
  }

  NoticeServer& Serve(QStringList capabilities = kFullServer,
                      NoticeServer::Holds holds = NoticeServer::Holds::Nothing) {
    server_ = std::make_unique<NoticeServer>(serverBus_, std::move(capabilities), holds);
    return *server_;
  }

  // Every call of the program's that is on its way has reached the server, and so has what
  // its answer sets off: a notice takes two calls in turn.
  void Settle() {
    RoundTrip(clientBus_, serverBus_.baseService());
    RoundTrip(clientBus_, serverBus_.baseService());
  }

  // Answers the prompt: by its button, or by the notice's action of the same caption.
  enum class By { Click, Notice };
  Outcome Answer(const PromptCase& prompt, const char* caption, By by) {
    Start({"1", "1", "3"});
    prompt.open(answers(), [&](QWidget* window) {
      if (by == By::Click) {
        ModalAnswers::PressOn(window, prompt.className, caption);
        return;
      }
      const auto notice = server_->Awaited(prompt.message);
      if (!notice) {
        return;
      }
      chosenNotice_ = notice->id;
      server_->Choose(*notice, caption);
      ExpectCloses(window);
    });
    EXPECT_TRUE(answers().AllAnswered());
    return OutcomeNow();
  }

  PrivateBus bus_;
  QDBusConnection serverBus_{QString()};
  QDBusConnection clientBus_{QString()};
  std::unique_ptr<DesktopNotices> notices_;
  DesktopNotices* previous_ = nullptr;
  std::unique_ptr<NoticeServer> server_;
  uint chosenNotice_ = 0;
};

class PromptNoticeTest : public DesktopNoticesTest,
                         public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptNoticeTest, EachPromptSendsOneNoticeOfItsMessageWithItsButtonsAsActions) {
  const PromptCase& prompt = GetParam();
  NoticeServer& server = Serve();
  Start({"1", "1", "3"});
  prompt.open(answers(), [&](QWidget* window) {
    const auto notice = server.Awaited(prompt.message);
    ASSERT_TRUE(notice);
    Settle();
    EXPECT_EQ(server.CountOf(prompt.message), 1);
    EXPECT_EQ(notice->appName.toStdString(), "Pacequill");
    QStringList actions;
    for (int i = 0; i < static_cast<int>(prompt.captions.size()); ++i) {
      actions << QStringLiteral("answer-%1").arg(i) << QString::fromUtf8(prompt.captions[i]);
    }
    EXPECT_EQ(Texts(notice->actions), Texts(actions));
    EXPECT_EQ(notice->hints.value("desktop-entry").toString().toStdString(),
              "org.pacequill.Pacequill");
    const QVariant urgency = notice->hints.value("urgency");
    EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>()) << "the urgency is a byte";
    EXPECT_EQ(urgency.value<uchar>(), prompt.urgency);
    EXPECT_TRUE(notice->hints.value("suppress-sound").toBool()) << "the prompt plays its own";
    static_cast<QDialog*>(window)->done(QDialog::Rejected);
  });
  EXPECT_TRUE(answers().AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptNoticeTest, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
  const PromptCase* prompt;
  int answer;
  friend void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.prompt->name << " " << c.prompt->captions[static_cast<size_t>(c.answer)];
  }
};

std::vector<AnswerCase> EveryAnswer() {
  std::vector<AnswerCase> cases;
  for (const PromptCase& prompt : kPrompts) {
    for (int answer = 0; answer < static_cast<int>(prompt.captions.size()); ++answer) {
      cases.push_back({&prompt, answer});
    }
  }
  return cases;
}

class NoticeAnswerTest : public DesktopNoticesTest,
                         public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NoticeAnswerTest, AnActionChosenOnTheNoticeDoesWhatItsButtonDoes) {
  const PromptCase& prompt = *GetParam().prompt;
  const char* caption = prompt.captions[static_cast<size_t>(GetParam().answer)];
  NoticeServer& server = Serve();
  const Outcome clicked = Answer(prompt, caption, By::Click);
  Exit();
  Settle();
  server.Forget();
  // The second run starts as the first did.
  QFile::remove(QString::fromStdString(SettingsFile()));
  Session = SessionState{};
  const Outcome chosen = Answer(prompt, caption, By::Notice);
  EXPECT_EQ(chosen, clicked);
  Settle();
  EXPECT_EQ(std::count(server.closed().begin(), server.closed().end(), chosenNotice_), 1)
      << "an answered notice goes, also from a server that would leave it on the screen";
}

INSTANTIATE_TEST_SUITE_P(Answers, NoticeAnswerTest, ::testing::ValuesIn(EveryAnswer()),
                         [](const auto& info) {
                           std::string name =
                               std::string(info.param.prompt->name) + "_" +
                               info.param.prompt->captions[static_cast<size_t>(info.param.answer)];
                           std::erase_if(name, [](char c) {
                             return !std::isalnum(static_cast<unsigned char>(c)) && c != '_';
                           });
                           return name;
                         });

TEST_F(DesktopNoticesTest, APromptAnsweredInItsWindowTakesItsNoticeBack) {
  NoticeServer& server = Serve();
  Start({"1", "1", "3"});
  uint id = 0;
  OpenBreakPrompt(answers(), [&](QWidget* prompt) {
    if (const auto notice = server.Awaited("Take a break.")) {
      id = notice->id;
    }
    RoundTrip(clientBus_, serverBus_.baseService());  // the program has the server's number
    ModalAnswers::PressOn(prompt, "TBreakTime", "Work a little longer");
  });
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  Settle();
  EXPECT_EQ(server.closed(), std::vector<uint>{id});
}

TEST_F(DesktopNoticesTest, ANoticeClosedByItsUserLeavesThePromptWaiting) {
  NoticeServer& server = Serve();
  Start({"1", "1", "3"});
  OpenBreakPrompt(answers(), [&](QWidget* prompt) {
    const auto notice = server.Awaited("Take a break.");
    ASSERT_TRUE(notice);
    server.Dismiss(*notice);
    RoundTrip(serverBus_, clientBus_.baseService());
    EXPECT_TRUE(prompt->isVisible()) << "the prompt closed with its notice";
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  Settle();
  EXPECT_TRUE(server.closed().empty()) << "a notice that is gone needs no closing";
}

// Any program on the bus can send the server's signals; only the server's own count.
TEST_F(DesktopNoticesTest, SignalsFromAnotherProgramThanTheServerAreIgnored) {
  NoticeServer& server = Serve();
  const QDBusConnection intruder = bus_.Connect(QStringLiteral("notices-intruder"));
  ASSERT_TRUE(intruder.isConnected());
  Start({"1", "1", "3"});
  OpenBreakPrompt(answers(), [&](QWidget* prompt) {
    const auto notice = server.Awaited("Take a break.");
    ASSERT_TRUE(notice);
    SendSignal(intruder, "ActionInvoked", {notice->id, notice->actions[4]});  // Skip break
    SendSignal(intruder, "NotificationClosed", {notice->id, uint{2}});
    RoundTrip(intruder, clientBus_.baseService());
    EXPECT_TRUE(prompt->isVisible()) << "answered by another program";
    server.Choose(*notice, "Take a break now");
    ExpectCloses(prompt);
  });
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
}

// The server is looked for anew with each notice: one that starts later gets the next prompt's
// notice, and nothing of the prompt that found none.
TEST_F(DesktopNoticesTest, WithoutAServerThePromptIsAnsweredAsBeforeAndALaterServerGetsTheNext) {
  Start({"1", "1", "3"});
  answers().Then("answer the break prompt while no server runs", Closing([this](QWidget* prompt) {
                   // The bus has told the program that nobody serves notices.
                   RoundTrip(clientBus_, QStringLiteral("org.freedesktop.DBus"));
                   ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
                 }));
  Form1->btnWork->click();
  EndPeriod(Form1->TimerWork);
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");

  NoticeServer& server = Serve();
  answers().Then("look at the back-to-work prompt's notice", Closing([&server](QWidget* prompt) {
                   server.Awaited("Back to Work!");
                   ModalAnswers::PressOn(prompt, "TWorkTime", "Work now");
                 }));
  EndPeriod(Form1->TimerBreak);
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  Settle();
  ASSERT_EQ(server.notified().size(), 1u);
  EXPECT_EQ(server.notified().front().body.toStdString(), "Back to Work!");
}

TEST_F(DesktopNoticesTest, AServerWithoutButtonsGetsANoticeWithoutActions) {
  NoticeServer& server = Serve({QStringLiteral("body")});
  Start({"1", "1", "3"});
  uint id = 0;
  OpenBreakPrompt(answers(), [&](QWidget* prompt) {
    if (const auto notice = server.Awaited("Take a break.")) {
      EXPECT_EQ(Texts(notice->actions), Texts({}));
      id = notice->id;
    }
    RoundTrip(clientBus_, serverBus_.baseService());
    ModalAnswers::PressOn(prompt, "TBreakTime", "Skip break");
  });
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  Settle();
  EXPECT_EQ(server.closed(), std::vector<uint>{id});
}

struct SilentServerCase {
  const char* name;
  NoticeServer::Holds holds;
  // Once it answers late: the notice that it shows is taken back at once.
  bool showsLate;
  friend void PrintTo(const SilentServerCase& c, std::ostream* out) { *out << c.name; }
};

class SilentServerTest : public DesktopNoticesTest,
                         public ::testing::WithParamInterface<SilentServerCase> {};

TEST_P(SilentServerTest, ThePromptIsAnsweredWhileTheServerIsSilentAndALateAnswerChangesNothing) {
  NoticeServer& server = Serve(kFullServer, GetParam().holds);
  Start({"1", "1", "3"});
  OpenBreakPrompt(answers(), [&](QWidget* prompt) {
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.held() == 1; }, kPatienceMs))
        << "no call came";
    ModalAnswers::PressOn(prompt, "TBreakTime", "Work a little longer");
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_EQ(server.held(), 1u) << "answered while the call waits";
  });
  const Outcome answered = OutcomeNow();
  EXPECT_EQ(answered.status, "Working Longer");

  server.AnswerHeld();
  Settle();
  if (GetParam().showsLate) {
    ASSERT_EQ(server.notified().size(), 1u);
    const NoticeServer::Notified late = server.notified().front();
    EXPECT_EQ(server.closed(), std::vector<uint>{late.id});
    server.Choose(late, "Skip break");
    RoundTrip(serverBus_, clientBus_.baseService());
  } else {
    EXPECT_TRUE(server.notified().empty()) << "a notice for a prompt that was answered";
    EXPECT_TRUE(server.closed().empty());
  }
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  EXPECT_TRUE(Form1->TimerWorkLonger->Enabled());
  EXPECT_FALSE(Form1->TimerWork->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Silences, SilentServerTest,
    ::testing::Values(SilentServerCase{"Capabilities", NoticeServer::Holds::Capabilities, false},
                      SilentServerCase{"Notify", NoticeServer::Holds::Notify, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A window of the test's own, whose texts carry the characters that the notice's text and the
// button's access-key marks treat specially.
struct MarkupCase {
  const char* name;
  QStringList capabilities;
  const char* body;
  friend void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.name; }
};

class NoticeTextTest : public DesktopNoticesTest,
                       public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(NoticeTextTest, TheTextIsSentAsShownAndTheCaptionsWithoutTheirMarks) {
  NoticeServer& server = Serve(GetParam().capabilities);
  TForm window(nullptr, QStringLiteral("Pacequill"), {200, 80});
  auto* message = new QLabel(QStringLiteral("Tea & <biscuits>?"), &window);
  message->setTextFormat(Qt::PlainText);
  auto* now = new TButton(QStringLiteral("&Tea && biscuits"), &window);
  auto* later = new TButton(QStringLiteral("&Later"), &window);
  int pressed = -1;
  now->OnClick = [&pressed] { pressed = 0; };
  later->OnClick = [&pressed] { pressed = 1; };
  OfferAsNotice(&window, message, {now, later}, NoticeUrgency::Normal);

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&server] { return !server.notified().empty(); }, kPatienceMs));
  const NoticeServer::Notified notice = server.notified().front();
  EXPECT_EQ(notice.body.toStdString(), GetParam().body);
  EXPECT_EQ(Texts(notice.actions), Texts({"answer-0", "Tea & biscuits", "answer-1", "Later"}));
  server.Choose(notice, "Later");
  EXPECT_TRUE(QTest::qWaitFor([&pressed] { return pressed >= 0; }, kPatienceMs));
  EXPECT_EQ(pressed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, NoticeTextTest,
    ::testing::Values(MarkupCase{"PlainText", kFullServer, "Tea & <biscuits>?"},
                      MarkupCase{"Markup",
                                 {QStringLiteral("actions"), QStringLiteral("body-markup")},
                                 "Tea &amp; &lt;biscuits&gt;?"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "DesktopNoticesTest.moc"
