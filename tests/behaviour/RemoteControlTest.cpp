// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the desktop's launcher, the command line and panels meet it over the
// session bus: each action runs its tray item's command, confirmations included, only while
// that item is enabled; the status that panels read and that `pacequill --status` prints is
// what the window and the tray's tooltip show, in every phase, and it is told at each change.

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "About.h"
#include "Application.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "FormState.h"
#include "RemoteControl.h"
#include "Reset.h"
#include "SessionTexts.h"
#include "WorkMsg.h"
#include "bus/BusActions.h"
#include "bus/StatusAdaptor.h"

namespace {

// Drives the main window through BusActions, as a caller on the bus would, and checks the outcome
// on the form, its timers and its status. StartServing must come first in a test, because it
// starts the window and then hands its tray menu's actions to BusActions. Run asks for a refusal,
// queues the command and lets the event loop carry it out; Refusal asks without running anything.
// Commands that open a box need their answer queued in answers() beforehand. The status tests
// compare CurrentStatus with the labels and the tooltip, and collect what StatusAdaptor reports.
class RemoteControlTest : public BehaviourTest {
 protected:
  // The arguments are work minutes, break minutes and repeats: {"1", "1", "3"} gives a work period
  // of 60 ticks. The notification area is pretended before Start, so the window already finds it
  // when it comes up.
  void StartServing(const std::vector<std::string>& arguments = {}) {
    TCoolTrayIcon::PretendNotificationArea(true);
    Start(arguments);
    actions_ = std::make_unique<BusActions>(nullptr);
    actions_->Serve(TrayMenuActions(*Form1));
  }
  void TearDown() override {
    // The served actions belong to the main window's tray menu, so they are let go before the base
    // class tears down.
    actions_.reset();
    TCoolTrayIcon::PretendNotificationArea(false);
    BehaviourTest::TearDown();
  }

  // As a call over the bus does: answered first, run from the event loop afterwards.
  void Run(const std::string& action) {
    const std::optional<ActionRefusal> refusal = actions_->Refusal(action);
    // A refused action is never queued. The assertion leaves Run alone, so the calling test
    // carries on to its next line.
    ASSERT_FALSE(refusal) << action << ": " << refusal->reason;
    actions_->RunSoon(action);
    // RunSoon has merely queued the command. If it opens a modal box, this call returns after the
    // queued answer has closed it.
    QCoreApplication::processEvents();
  }
  // An empty result means that the action would be accepted.
  std::string Refusal(const std::string& action) const {
    const std::optional<ActionRefusal> refusal = actions_->Refusal(action);
    return refusal ? refusal->reason : "";
  }

  // What `pacequill --status` prints, from what the bus tells, and what the tray's tooltip
  // shows.
  static std::string StatusLineOverTheBus() {
    const SessionStatus status = Form1->CurrentStatus();
    return SessionTexts::TrayHint(status.status, status.clock).toStdString();
  }
  static std::string TrayTooltip() {
    Form1->CoolTrayIcon1->MouseEnter();
    return Form1->CoolTrayIcon1->Hint();
  }

  // Null until StartServing has run, so Run and Refusal must not be called earlier.
  std::unique_ptr<BusActions> actions_;
};

TEST_F(RemoteControlTest, EachActionRunsItsTrayCommandWithItsConfirmation) {
  StartServing({"1", "1", "3"});

  // With a tray to go to, close() returns false and hides the window, which gives "show-window"
  // something to bring back.
  EXPECT_FALSE(Form1->close());
  ASSERT_TRUE(Form1->isHidden());
  Run("show-window");
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);

  Run("start-work");
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_TRUE(Form1->TimerWork->Enabled());
  Tick(Form1->TimerWork);

  Run("pause");
  EXPECT_EQ(StatusWordOf(*Form1), "Paused");
  EXPECT_EQ(RunningPeriodTimers(*Form1), 0);
  Run("pause");  // the item reads Resume now
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  EXPECT_TRUE(Form1->TimerWork->Enabled());

  bool warned = false;
  // Queued before Run("reset"), whose warning blocks until it is answered. "No" lets the held
  // period go on, hence "Working" afterwards.
  answers().Then("answer the warning No", [&](QWidget* warning) {
    warned = true;
    EXPECT_EQ(StatusWordOf(*Form1), "Paused") << "Reset holds the period while it asks";
    ModalAnswers::PressOn(warning, "TResetWarning", "No");
  });
  Run("reset");
  EXPECT_TRUE(warned);
  EXPECT_EQ(StatusWordOf(*Form1), "Working");

  answers().Press<TAboutBox>("OK");
  Run("about");
  EXPECT_TRUE(answers().AllAnswered());

  answers().Then("answer the Exit box No", [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Are you sure you want to exit?");
    box->button(QMessageBox::No)->click();
  });
  Run("exit");
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_FALSE(Application->Terminated());

  answers().Press<TBreakTime>("Work a little longer");
  // One second was ticked before the pause, so the 60-second period ends at the 59th of these
  // ticks and the prompt opens there.
  Ticks(Form1->TimerWork, 60);
  EXPECT_EQ(StatusWordOf(*Form1), "Working Longer");
  Run("start-break");
  EXPECT_EQ(StatusWordOf(*Form1), "Taking a Break");
  EXPECT_TRUE(Form1->TimerBreak->Enabled());

  answers().Then("answer the Exit box Yes", [](QWidget* modal) {
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
  });
  Run("exit");
  EXPECT_TRUE(Application->Terminated());
  // Once the exit is confirmed, even showing the window is refused, with a reason of its own.
  EXPECT_EQ(Refusal("show-window"), "Pacequill is ending");
}

TEST_F(RemoteControlTest, AnActionWhoseItemIsDisabledIsRefusedAndChangesNothing) {
  StartServing();
  EXPECT_EQ(Refusal("start-break"), "Start Break is not available now");
  EXPECT_EQ(Refusal("pause"), "Pause is not available now");
  EXPECT_EQ(Refusal(""),
            "No such action; the actions are: start-work, start-break, pause, "
            "show-window, about, history, reset, exit");

  Run("start-work");
  EXPECT_EQ(Refusal("start-work"), "Start Work is not available now");

  // While the warning waits, its own Pause and Reset are taken away; so are they from outside,
  // and a second About over a first asked for from outside waits until that one closes.
  answers().Then("ask again while the warning waits", [this](QWidget* warning) {
    EXPECT_EQ(Refusal("reset"), "Reset is not available now");
    // The refusal names the item by its present caption: the warning holds the work period, so
    // "pause" is refused as "Resume".
    EXPECT_EQ(Refusal("pause"), "Resume is not available now");
    ModalAnswers::PressOn(warning, "TResetWarning", "No");
  });
  Run("reset");
  answers().Then("ask again while About is open", [this](QWidget* about) {
    EXPECT_EQ(Refusal("about"), "About is still open from an earlier request");
    ModalAnswers::PressOn(about, "TAboutBox", "OK");
  });
  Run("about");
  EXPECT_TRUE(answers().AllAnswered());
  EXPECT_EQ(Refusal("about"), "");
  EXPECT_EQ(StatusWordOf(*Form1), "Working");
  // One running timer shows that "No" released the hold and that the refused requests started
  // nothing.
  EXPECT_EQ(RunningPeriodTimers(*Form1), 1);
}

TEST_F(RemoteControlTest, TheStatusIsWhatTheWindowAndTheTooltipShowInEveryPhase) {
  StartServing({"1", "1", "3"});
  struct Seen {
    std::string line;
    bool running;
    int sessionNumber;
  };
  std::vector<Seen> seen;
  // Takes one sample and checks it at that moment, also from inside an open prompt. The order of
  // the calls must match the expected list below.
  auto look = [&seen] {
    const SessionStatus status = Form1->CurrentStatus();
    EXPECT_EQ(status.status.toStdString(), Form1->Label4->Caption());
    EXPECT_EQ(status.clock.toStdString(), Form1->Label5->Caption());
    EXPECT_EQ(StatusLineOverTheBus(), TrayTooltip());
    EXPECT_EQ(status.running, RunningPeriodTimers(*Form1) == 1);
    seen.push_back({StatusLineOverTheBus(), status.running, status.sessionNumber});
  };
  look();
  // A number typed but not applied yields "Click Apply". Applying it makes the break two minutes,
  // which the break ticks below rely on.
  Form1->Edit2->SetText("2");
  look();
  Form1->btnApply->click();
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 3);
  look();
  Form1->btnPause->click();
  look();
  Form1->btnPause->click();
  answers().Then("look at the break prompt's time", [&](QWidget* prompt) {
    look();
    ModalAnswers::PressOn(prompt, "TBreakTime", "Take a break now");
  });
  // Three seconds are already worked, so the period ends after 57 of these ticks; the surplus adds
  // nothing to the totals.
  Ticks(Form1->TimerWork, 60);
  Tick(Form1->TimerBreak);
  look();
  answers().Then("look at the back-to-work prompt's time", [&](QWidget* prompt) {
    look();
    ModalAnswers::PressOn(prompt, "TWorkTime", "Cancel");
  });
  // One of the 120 break seconds has gone, so the back-to-work prompt opens at the 119th tick.
  Ticks(Form1->TimerBreak, 120);
  answers().Press<TBreakTime>("Work a little longer");
  Form1->btnWork->click();
  Ticks(Form1->TimerWork, 60);
  Tick(Form1->TimerWorkLonger);
  look();

  const std::vector<std::string> expected = {
      "Pacequill - Ready - Time Left: 00:00:00",
      "Pacequill - Click Apply - Time Left: 00:00:00",
      "Pacequill - Working - Time Left: 00:00:57",
      "Pacequill - Paused - Time Left: 00:00:57",
      "Pacequill - Break Time! - Time Left: 00:00:00",
      "Pacequill - Taking a Break - Time Left: 00:01:59",
      "Pacequill - Back to Work! - Time Left: 00:00:00",
      "Pacequill - Working Longer - Time Left: +00:00:01  Bonus",
  };
  // Stops the test on a missing sample, since the lines below index into both lists.
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].line, expected[i]);
  }
  EXPECT_TRUE(seen[2].running);
  EXPECT_FALSE(seen[3].running) << "paused";
  EXPECT_EQ(seen[2].sessionNumber, 1);
  EXPECT_EQ(seen[7].sessionNumber, 2);
  const SessionStatus last = Form1->CurrentStatus();
  // Two full work periods and one second of overtime: 60 + 60 + 1 = 121. Paused and break time do
  // not count.
  EXPECT_EQ(last.workThisRunSeconds, 121);
  EXPECT_EQ(last.workThisRun.toStdString(), "00:02:01");
  EXPECT_EQ(last.workToDate.toStdString(), "0000:00:02:01");
  EXPECT_EQ(last.repeatCount, 3);
}

TEST_F(RemoteControlTest, PanelsAreToldOfEachTickAndOfNothingWhileNothingRuns) {
  StartServing({"1", "1", "2"});
  QObject object;
  std::vector<QVariantMap> told;
  // The adaptor goes with its parent object at the end of the test, which also drops the
  // connection from Form1, so nothing writes to the local list later.
  auto* status = new StatusAdaptor(
      &object, [&told](const QVariantMap& changed) { told.push_back(changed); },
      QDBusConnection(QStringLiteral("no bus")), 0);
  // Gives the adaptor its baseline before it is connected. This is not itself told, so the first
  // entry comes from starting work.
  status->Start(Form1->CurrentStatus());
  QObject::connect(Form1, &TForm1::StatusChanged, status, &StatusAdaptor::Publish);
  auto takeEvents = [] {
    // Several passes, so that work posted during one pass is still handled in a later one.
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
    }
  };

  Form1->btnWork->click();
  takeEvents();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back().value("Status").toString(), "Working");
  EXPECT_EQ(told.back().value("Running").toBool(), true);
  Tick(Form1->TimerWork);
  takeEvents();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told.back().value("Clock").toString(), "00:00:59");
  EXPECT_EQ(told.back().value("WorkThisRunSeconds").toInt(), 1);
  // A key absent from the map would read as 0, so this also proves that the session number arrived
  // with the first tick.
  EXPECT_EQ(told.back().value("SessionNumber").toInt(), 1);
  // With nobody watching, a tick that changes only the counts goes with the next change.
  Tick(Form1->TimerWork);
  takeEvents();
  EXPECT_EQ(told.size(), 2u);

  Form1->btnPause->click();
  takeEvents();
  ASSERT_EQ(told.size(), 3u);
  // The whole map is compared: it holds what changed since the last telling, including the untold
  // second tick (58 seconds left, 2 worked). The session number and repeat count are unchanged and
  // so absent.
  EXPECT_EQ(told.back(), (QVariantMap{{"Status", "Paused"},
                                      {"Phase", "paused-working"},
                                      {"Running", false},
                                      {"Clock", "00:00:58"},
                                      {"WorkThisRun", "00:00:02"},
                                      {"WorkThisRunSeconds", 2},
                                      {"WorkToDate", "0000:00:00:02"},
                                      {"WorkToDateSeconds", 2}}));
  Form1->ShowState();
  takeEvents();
  EXPECT_EQ(told.size(), 3u) << "told while nothing changed";
}

}  // namespace
