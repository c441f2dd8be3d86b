// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the session bus, met on a bus of the test's own: one owner of the name at a
// time, commands answered at once and run afterwards, refusals with their reasons, calls
// with wrong arguments refused, and a time limit on every call.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "Application.h"
#include "PrivateBus.h"
#include "bus/BusActions.h"
#include "bus/BusClient.h"
#include "bus/BusService.h"
#include "bus/SessionBus.h"
#include "bus/StatusAdaptor.h"
#include "widgets/MenuItem.h"

namespace {

using Kind = BusClient::Answer::Kind;

// Runs service and client in one process on a private bus. The test's thread plays the running
// program and has to turn its event loop for the service to answer; calls from clients are
// therefore made on another thread, through FromAnotherProcess. Each test opens its own
// connections by Connect and TearDown closes them.
class SessionBusTest : public ::testing::Test {
 protected:
  // One daemon serves the whole suite, so what a test leaves on the bus, above all the name, would
  // be met by the next one.
  static void SetUpTestSuite() { bus_ = new PrivateBus; }
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(bus_->Running()) << "dbus-daemon did not start";
    Application->Initialize({"pacequill"});
  }
  void TearDown() override {
    // The services use the connections, so they go first.
    services_.clear();
    for (const QString& name : connections_) {
      PrivateBus::Disconnect(name);
    }
  }

  QDBusConnection Connect() {
    // Connection names hold for the whole process, while the count starts again with each test.
    // That the names can be reused relies on TearDown having closed the earlier ones.
    const QString name = QString("connection-%1").arg(++count_);
    connections_ << name;
    QDBusConnection connection = bus_->Connect(name);
    // ASSERT cannot be used in a function that returns a value, so a failure is noted and the test
    // goes on.
    EXPECT_TRUE(connection.isConnected());
    return connection;
  }

  // The running program: its service on a connection of its own, owning the name.
  BusService& Running() {
    // Held by pointer, so the reference returned stays valid when the list grows.
    services_.push_back(std::make_unique<BusService>(Connect(), nullptr));
    EXPECT_EQ(services_.back()->ClaimName(), BusService::Claim::Owner);
    return *services_.back();
  }

  // A call from another process: made from another thread while this one takes events, as
  // the running program's user-interface thread does.
  template <class Call>
  static auto FromAnotherProcess(Call call) {
    // The policy must be given: a deferred call would not start until get(), the wait below would
    // never report it ready, and the loop would not end.
    auto answer = std::async(std::launch::async, call);
    while (answer.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
      QCoreApplication::processEvents();
    }
    return answer.get();
  }

  // Several turns, because handling one event may post another, such as a command put off until
  // its caller has been answered.
  static void TakeEvents() {
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::processEvents();
    }
  }

  // Shared by all tests of the suite, unlike the members below, which are new for each test.
  static PrivateBus* bus_;
  std::vector<std::unique_ptr<BusService>> services_;
  QStringList connections_;
  int count_ = 0;
};

PrivateBus* SessionBusTest::bus_ = nullptr;

TEST_F(SessionBusTest, OneCopyOwnsTheNameUntilItsConnectionEnds) {
  Running();
  BusService later(Connect(), nullptr);
  EXPECT_EQ(later.ClaimName(), BusService::Claim::TakenByAnother);

  // The first connection was made by Running, so it is the owner's. Ending it is what gives the
  // name back, as when the program's process ends.
  services_.clear();
  PrivateBus::Disconnect(connections_.front());
  BusService next(Connect(), nullptr);
  EXPECT_EQ(next.ClaimName(), BusService::Claim::Owner) << "the name is free once its owner ends";

  // No connection was made under this name, so Qt gives one that is not connected.
  BusService busless(QDBusConnection(QStringLiteral("never-connected")), nullptr);
  EXPECT_EQ(busless.ClaimName(), BusService::Claim::NoBus);
}

TEST_F(SessionBusTest, ACommandIsAnsweredAtOnceAndRunsAfterwardsAsItsItemDoes) {
  BusService& running = Running();
  // Set on the calling thread and read on this one, hence atomic.
  std::atomic<bool> answered = false;
  bool answeredWhileRunning = false;
  TMenuItem about(QStringLiteral("About"), nullptr);
  // The command waits for its user, as a modal window does, until the caller has its answer.
  about.OnClick = [&] {
    QElapsedTimer waiting;
    waiting.start();
    // Turning the loop in here lets the answer go out while the command is still running. Five
    // seconds end the wait if no answer comes.
    while (!answered && waiting.elapsed() < 5000) {
      QCoreApplication::processEvents();
    }
    answeredWhileRunning = answered;
  };
  running.Actions().Serve({{"about", &about}});

  BusClient client(Connect(), 2000);
  const BusClient::Answer answer = FromAnotherProcess([&] {
    BusClient::Answer got = client.ActivateAction("about");
    answered = true;
    return got;
  });
  // Needed beside the flag: a command run before its answer would use up the client's shorter
  // limit, and the flag would be set after that too.
  EXPECT_EQ(answer.kind, Kind::Done) << answer.reason;
  // The answer may be back before the command has started or finished, so it gets its turns here.
  TakeEvents();
  EXPECT_TRUE(answeredWhileRunning) << "the caller waited for the command to end";
}

TEST_F(SessionBusTest, ACommandThatCannotRunNowIsRefusedWithItsReason) {
  BusService& running = Running();
  BusClient client(Connect(), 2000);
  int clicks = 0;
  TMenuItem startBreak(QStringLiteral("Start Break"), nullptr);
  TMenuItem show(QStringLiteral("Show Window"), nullptr);
  startBreak.OnClick = show.OnClick = [&] { ++clicks; };

  // An empty text stands for Activate, which names no action.
  auto ask = [&](const std::string& action) {
    return FromAnotherProcess(
        [&] { return action.empty() ? client.Activate() : client.ActivateAction(action); });
  };
  BusClient::Answer answer = ask("");
  EXPECT_EQ(answer.kind, Kind::Refused);
  // Refused because Serve has not been called yet: the service is on the bus before its items are
  // ready.
  EXPECT_EQ(answer.reason, "Pacequill is still starting");

  running.Actions().Serve({{"start-break", &startBreak}, {"show-window", &show}});
  // The refusal is worded with the item's caption, "Start Break", not with the name used on the
  // bus.
  startBreak.setEnabled(false);
  answer = ask("start-break");
  EXPECT_EQ(answer.kind, Kind::Refused);
  EXPECT_EQ(answer.reason, "Start Break is not available now");

  EXPECT_EQ(ask("").kind, Kind::Done) << "Activate shows the window";
  TakeEvents();
  // The one click is from Activate, which runs the item served as "show-window". The two refused
  // calls added none.
  EXPECT_EQ(clicks, 1);

  // The item itself is still enabled; the ending program alone is the reason to refuse.
  Application->Terminate();
  answer = ask("show-window");
  EXPECT_EQ(answer.kind, Kind::Refused);
  EXPECT_EQ(answer.reason, "Pacequill is ending");
  TakeEvents();
  EXPECT_EQ(clicks, 1) << "a refused command ran";
}

TEST_F(SessionBusTest, CallsWithWrongArgumentsAreRefusedAndRunNothing) {
  BusService& running = Running();
  int clicks = 0;
  TMenuItem work(QStringLiteral("Start Work"), nullptr);
  work.OnClick = [&] { ++clicks; };
  running.Actions().Serve({{"start-work", &work}});
  QDBusConnection caller = Connect();
  // Builds the message by hand, because BusClient has no way to send wrong arguments.
  auto call = [&](const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(ApplicationId, ApplicationObjectPath, interface, method);
    message.setArguments(arguments);
    return FromAnotherProcess([&] { return caller.call(message, QDBus::Block, 2000); });
  };
  const QString application = QStringLiteral("org.freedesktop.Application");
  const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
  const QVariantMap none;
  struct Case {
    QString interface;
    QString method;
    QVariantList arguments;
    // Only the end of the error's name is compared, whatever prefix stands before it.
    QString error;
  };
  // Arguments of the wrong number or type match no method and give UnknownMethod, as with a lone
  // text or a 7 where the action's name belongs. With the right types the call reaches the method,
  // which refuses an unknown action or an unexpected parameter as InvalidArgs.
  const Case cases[] = {
      {application, "ActivateAction", {QStringLiteral("start-work")}, "UnknownMethod"},
      {application, "ActivateAction", {7, QVariantList(), none}, "UnknownMethod"},
      {application,
       "ActivateAction",
       {QStringLiteral("rm -rf"), QVariantList(), none},
       "InvalidArgs"},
      {application,
       "ActivateAction",
       {QStringLiteral("start-work"), QVariantList{QVariant(1)}, none},
       "InvalidArgs"},
      {application, "Activate", {QStringLiteral("now")}, "UnknownMethod"},
      {application,
       "Open",
       {QStringList{QStringLiteral("file:///etc/passwd")}, none},
       "NotSupported"},
      {properties,
       "Set",
       {QString(StatusInterface), QStringLiteral("Running"),
        QVariant::fromValue(QDBusVariant(true))},
       "PropertyReadOnly"},
      {properties, "Get", {QString(StatusInterface), QStringLiteral("NoSuch")}, "UnknownProperty"},
  };
  for (const Case& wrong : cases) {
    const QDBusMessage reply = call(wrong.interface, wrong.method, wrong.arguments);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << wrong.method.toStdString();
    EXPECT_TRUE(reply.errorName().endsWith(wrong.error))
        << wrong.method.toStdString() << ": " << reply.errorName().toStdString();
  }
  TakeEvents();
  // Each case was refused, including those that named the served item, so its command must not
  // have run.
  EXPECT_EQ(clicks, 0);
}

TEST_F(SessionBusTest, NoCallWaitsLongerThanItsTimeLimitAndNoneStartsACopy) {
  BusClient client(Connect(), 300);
  // Nobody owns the name yet. The answer must say so, not start the program or wait for it.
  BusClient::Answer answer = client.ActivateAction("start-work");
  EXPECT_EQ(answer.kind, Kind::NoCopy) << answer.reason;

  Running();
  // The running program's thread is this one, busy in the call: it cannot answer.
  QElapsedTimer waited;
  waited.start();
  answer = client.Activate();
  EXPECT_EQ(answer.kind, Kind::NoAnswer);
  // Ten times the client's limit: generous for a slow machine, yet far below a call without a
  // limit.
  EXPECT_LT(waited.elapsed(), 3000);
}

TEST_F(SessionBusTest, TwoCallsHandledInOneTurnRunOnceAndTheSecondIsRefused) {
  BusService& running = Running();
  int clicks = 0;
  TMenuItem about(QStringLiteral("About"), nullptr);
  about.OnClick = [&] { ++clicks; };
  running.Actions().Serve({{"about", &about}});
  QDBusConnection caller = Connect();
  QDBusMessage call = QDBusMessage::createMethodCall(ApplicationId, ApplicationObjectPath,
                                                     QStringLiteral("org.freedesktop.Application"),
                                                     QStringLiteral("ActivateAction"));
  call.setArguments({QStringLiteral("about"), QVariantList(), QVariantMap()});
  QDBusPendingCall first = caller.asyncCall(call, 2000);
  QDBusPendingCall second = caller.asyncCall(call, 2000);
  // Both arrive while this thread is busy, and are handled in the next turn of its loop.
  QThread::msleep(300);
  QElapsedTimer waiting;
  waiting.start();
  while (!(first.isFinished() && second.isFinished()) && waiting.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
  // The first answer comes before its command runs, so the click is counted after a few more
  // turns.
  TakeEvents();
  EXPECT_FALSE(first.isError()) << first.error().message().toStdString();
  ASSERT_TRUE(second.isError());
  EXPECT_EQ(second.error().name(), QString(ApplicationErrorPrefix) + "NotAvailable");
  // The item was never really opened at this point: a command accepted and still waiting already
  // counts as open.
  EXPECT_EQ(second.error().message(), "About is still open from an earlier request");
  EXPECT_EQ(clicks, 1);
}

TEST(BusClientTest, WhatComesFromTheBusIsPrintedCleanAndShort) {
  // The escape and the line feed each become a question mark. The characters "[31m" are printable
  // and stay, harmless without the escape before them.
  EXPECT_EQ(BusClient::Printable(QStringLiteral("Ready\x1b[31m\n")), "Ready?[31m?");
  const QString longText = QString(BusTextLimit, QChar(0x00e9));  // two bytes each
  const std::string printed = BusClient::Printable(longText);
  // The text takes twice the limit in bytes and is cut to the limit, with three dots added. As
  // each character has two bytes, this exact size needs an even limit.
  EXPECT_EQ(printed.size(), BusTextLimit + 3);
  EXPECT_EQ(printed.substr(printed.size() - 3), "...");
  // Half a character would decode to a replacement character and come back as other bytes, so the
  // two texts are equal only if the cut lies between characters.
  EXPECT_TRUE(QString::fromStdString(printed.substr(0, BusTextLimit)).toStdString() ==
              printed.substr(0, BusTextLimit))
      << "cut inside a character";
  // A text of exactly the limit is not cut and gets no dots.
  EXPECT_EQ(BusClient::Printable(QString(BusTextLimit, QLatin1Char('x'))),
            std::string(BusTextLimit, 'x'));
}

// Listens as a panel does to what the program says has changed.
class Panel : public QObject {
  Q_OBJECT

 public:
  // One map for each signal, so its size tells how often the program spoke, and each entry which
  // properties it named.
  std::vector<QVariantMap> told;

 public slots:
  // The parameter types must match the text given to SLOT in the tests, or connecting fails.
  void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated) {
    EXPECT_EQ(interface, StatusInterface);
    EXPECT_TRUE(invalidated.isEmpty());
    told.push_back(changed);
  }
};

TEST_F(SessionBusTest, PanelsReadTheStatusAndAreToldWhatChanged) {
  BusService& running = Running();
  SessionStatus status;
  status.status = QStringLiteral("Ready");
  status.clock = QStringLiteral("00:00:00");
  status.phase = QStringLiteral("ready");
  status.repeatCount = 5;
  running.Status().Start(status);
  // Today's figures are read from the record only once somebody asks for them, and the
  // asker is answered with them.
  int todayAsked = 0;
  running.Status().SetTodayWanted([&] {
    // Publishing from inside the callback answers the request that caused it. It is done the first
    // time only, while further requests are just counted.
    if (todayAsked++ == 0) {
      SessionStatus withToday = status;
      withToday.todayWorkSeconds = 5400;
      withToday.todayBreakSeconds = 600;
      running.Status().Publish(withToday);
    }
  });

  BusClient reader(Connect(), 2000);
  const BusClient::Answer answer = FromAnotherProcess([&] { return reader.ReadStatus(); });
  ASSERT_EQ(answer.kind, Kind::Done) << answer.reason;
  // A reader gets all twelve properties, including those not set above, which come as zero or
  // empty text. The seconds of today are those from the callback, 5400 and 600, so the answer
  // waited for them.
  EXPECT_EQ(answer.properties, (QVariantMap{{"Status", "Ready"},
                                            {"Clock", "00:00:00"},
                                            {"Phase", "ready"},
                                            {"SessionNumber", 0},
                                            {"RepeatCount", 5},
                                            {"WorkThisRun", ""},
                                            {"WorkToDate", ""},
                                            {"WorkThisRunSeconds", 0},
                                            {"WorkToDateSeconds", 0},
                                            {"TodayWorkSeconds", 5400},
                                            {"TodayBreakSeconds", 600},
                                            {"Running", false}}));
  // At least once, since one read may ask more than once.
  EXPECT_GE(todayAsked, 1);

  Panel panel;
  ASSERT_TRUE(Connect().connect(ApplicationId, ApplicationObjectPath,
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), &panel,
                                SLOT(PropertiesChanged(QString, QVariantMap, QStringList))));
  status.status = QStringLiteral("Working");
  status.clock = QStringLiteral("00:09:59");
  status.phase = QStringLiteral("working");
  status.running = true;
  running.Status().Publish(status);
  QElapsedTimer waiting;
  waiting.start();
  while (panel.told.empty() && waiting.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
  // Four fields changed in one Publish make one signal, and the repeat count, which stayed at 5,
  // is not repeated in it.
  ASSERT_EQ(panel.told.size(), 1u);
  EXPECT_EQ(
      panel.told.front(),
      (QVariantMap{
          {"Status", "Working"}, {"Clock", "00:09:59"}, {"Phase", "working"}, {"Running", true}}));
}

// The counts of each second go to the bus while a client watches, and stop once it has gone.
TEST_F(SessionBusTest, TheCountsOfEachSecondAreToldWhileAWatcherStaysOnTheBus) {
  BusService& running = Running();
  SessionStatus status;
  status.status = QStringLiteral("Working");
  status.running = true;
  running.Status().Start(status);
  Panel panel;
  ASSERT_TRUE(Connect().connect(ApplicationId, ApplicationObjectPath,
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), &panel,
                                SLOT(PropertiesChanged(QString, QVariantMap, QStringList))));
  // Plays one second of a running countdown: the clock falls and the work grows, so second 58
  // gives 60 - 58 = 2 seconds worked. The loop then turns for a little over a second, time enough
  // for a signal to arrive and for the checks that none did.
  auto tick = [&](int second) {
    status.clock = QStringLiteral("00:09:%1").arg(second);
    status.workThisRunSeconds = 60 - second;
    running.Status().Publish(status);
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < 1100) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  };

  tick(59);
  EXPECT_TRUE(panel.told.empty()) << "told while nobody watches";
  // Not made through Connect, because the test closes this connection itself halfway.
  const QString watcherName = QStringLiteral("watcher");
  {
    BusClient client(bus_->Connect(watcherName), 2000);
    const BusClient::Answer watching = FromAnotherProcess([&] { return client.Watch(); });
    ASSERT_EQ(watching.kind, Kind::Done) << watching.reason;
  }
  // The client object is gone by now but its connection is still open, and it is the connection
  // that counts as the watcher.
  EXPECT_EQ(running.Status().Watchers(), 1);
  tick(58);
  tick(57);
  ASSERT_EQ(panel.told.size(), 2u);
  // The first signal is for second 58, so second 59, published before anyone watched, was not sent
  // on later. The status and the running state did not change and are left out.
  EXPECT_EQ(panel.told.front(), (QVariantMap{{"Clock", "00:09:58"}, {"WorkThisRunSeconds", 2}}));

  PrivateBus::Disconnect(watcherName);
  QElapsedTimer waiting;
  waiting.start();
  // The service learns from the bus that a connection has ended, which takes turns of this loop.
  while (running.Status().Watchers() > 0 && waiting.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(running.Status().Watchers(), 0) << "a watcher that left is still counted";
  tick(56);
  // The two signals from before, and none for second 56: the counts stop with the last watcher.
  EXPECT_EQ(panel.told.size(), 2u) << "told after the watcher left";
}

}  // namespace

#include "SessionBusTest.moc"
