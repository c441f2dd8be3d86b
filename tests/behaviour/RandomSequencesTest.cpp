// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random sequences of what a user can do: the commands that are enabled, from
// the buttons and from the tray menu, typing and applying numbers, Reset with either answer
// (also over a prompt, and a second one over the first), the about window and its links,
// ticks of the running timers, and answers to the windows that open. After every step the
// whole state must agree with itself, and something must always be able to move the
// session on.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "About.h"
#include "BehaviourTest.h"
#include "BreakMsg.h"
#include "DoneMsg.h"
#include "FormState.h"
#include "RecordingUrlOpener.h"
#include "Reset.h"
#include "ResetOrigin.h"
#include "SessionTexts.h"
#include "WindowSnapshot.h"
#include "WorkMsg.h"

namespace {

// What the driver did, over all sequences, so that the test can tell that it went
// everywhere it should.
struct Reached {
  int periodEnds = 0;
  int yes = 0;
  int no = 0;
  int resetOverAPrompt = 0;
  int secondReset = 0;
  int pauseWithNothingRunning = 0;
  int aboutWindows = 0;
  int linksOpened = 0;
  int heldPhases[4] = {};
};

class RandomDriver {
 public:
  RandomDriver(uint32_t seed, int steps, RecordingUrlOpener& opener, Reached& reached)
      : random_(seed), stepsLeft_(steps), opener_(opener), reached_(reached) {}

  // Runs the steps; returns the first broken rule with the steps that led to it.
  std::optional<std::string> Run() {
    expectedRun_ = Session.RunWorkSeconds;
    expectedTotal_ = Session.TotalWorkSeconds;
    QTimer::singleShot(0, [this] { Step(); });
    loop_.exec();
    if (!failure_) {
      return std::nullopt;
    }
    std::ostringstream report;
    report << *failure_ << "\nsteps:";
    for (const std::string& step : log_) {
      report << "\n  " << step;
    }
    return report.str();
  }

 private:
  struct Action {
    std::string name;
    std::function<void()> perform;
    // How often it is chosen against the others: the about window and its links, and a
    // second reset, are rarer than what moves the session on.
    double weight = 1;
  };

  // Each step is its own single-shot timer, so that steps go on inside the nested loop of
  // a window that a step opened.
  void Step() {
    ++stepsTaken_;
    QWidget* modal = QApplication::activeModalWidget();
    if (failure_ || stepsLeft_ == 0) {
      // Windows closed here end unanswered, as at the end of the program; nothing after
      // that is checked.
      windingDown_ = true;
      if (modal != nullptr) {
        QTimer::singleShot(0, [this] { Step(); });
        static_cast<QDialog*>(modal)->done(QDialog::Rejected);
      } else {
        loop_.quit();
      }
      return;
    }
    --stepsLeft_;
    QTimer::singleShot(0, [this] { Step(); });
    if (Check("before step " + std::to_string(log_.size() + 1))) {
      return;
    }
    std::vector<Action> actions = PossibleActions(modal);
    std::vector<double> weights;
    for (const Action& action : actions) {
      weights.push_back(action.weight);
    }
    const Action& action =
        actions[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    log_.push_back(action.name);
    action.perform();
    Check("after " + action.name);
  }

  void Fail(const std::string& what) {
    if (!failure_) {
      failure_ = what;
    }
  }

  std::vector<Action> PossibleActions(QWidget* modal) {
    std::vector<Action> actions;
    if (modal != nullptr) {
      AddModalActions(modal, actions);
    } else {
      AddMainWindowActions(actions);
    }
    struct TrayItem {
      TMenuItem* item;
      std::function<void()> perform;
      double weight;
    };
    const TrayItem trayItems[] = {
        {Form1->Work1, {}, 1},
        {Form1->Takeabreak1, {}, 1},
        {Form1->Pause1, [this] { PauseCommand([] { Form1->Pause1->trigger(); }); }, 1},
        {Form1->Reset1, [this] { ResetCommand([] { Form1->Reset1->trigger(); }); }, 0.3},
        {Form1->About1,
         [this] {
           ++reached_.aboutWindows;
           Form1->About1->trigger();
         },
         0.15},
    };
    for (const TrayItem& tray : trayItems) {
      if (tray.item->isEnabled()) {
        TMenuItem* item = tray.item;
        actions.push_back({"tray " + item->text().toStdString(),
                           tray.perform ? tray.perform : [item] { item->trigger(); }, tray.weight});
      }
    }
    AddTicks(actions);
    return actions;
  }

  void AddMainWindowActions(std::vector<Action>& actions) {
    for (TButton* button : {Form1->btnWork, Form1->btnBreak}) {
      if (button->isEnabled()) {
        actions.push_back({"click " + button->text().toStdString(), [button] { button->click(); }});
      }
    }
    if (Form1->btnPause->isEnabled()) {
      actions.push_back({"click " + Form1->btnPause->text().toStdString(),
                         [this] { PauseCommand([] { Form1->btnPause->click(); }); }});
    }
    actions.push_back(
        {"click Reset", [this] { ResetCommand([] { Form1->btnReset->click(); }); }, 0.4});
    // Apply during a running cycle shows "Ready" over the running period by design; only
    // the ready state applies numbers here.
    if (Form1->Edit1->isEnabled()) {
      static const char* const kTexts[] = {"",  "0",  "00",   "1",     "2",
                                           "3", "25", "9999", "35791", "2147483647"};
      TEdit* const boxes[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3};
      const int number = std::uniform_int_distribution<int>(0, 2)(random_);
      TEdit* box = boxes[number];
      const std::string text = kTexts[std::uniform_int_distribution<int>(0, 9)(random_)];
      actions.push_back({"type \"" + text + "\" into box " + std::to_string(number + 1),
                         [box, text] { box->SetText(text); }});
      if (Form1->btnApply->isEnabled()) {
        actions.push_back({"click Apply", [] { Form1->btnApply->click(); }});
      }
    }
  }

  void AddModalActions(QWidget* modal, std::vector<Action>& actions) {
    const std::string on = std::string(" on ") + modal->metaObject()->className();
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (!button->isEnabled()) {
        continue;
      }
      const std::string name = "press \"" + button->text().toStdString() + "\"" + on;
      if (auto* warning = qobject_cast<TResetWarning*>(modal)) {
        if (button == warning->btnYes) {
          actions.push_back({name, [this, button] { AnswerYes(button); }});
          continue;
        }
        actions.push_back({name, [this, button] { AnswerNo(button); }});
        continue;
      }
      actions.push_back({name, [button] { button->click(); }});
    }
    actions.push_back({"press Escape" + on, [this, modal] { PressEscape(modal); }, 0.3});
    if (auto* about = qobject_cast<TAboutBox*>(modal)) {
      for (TLinkLabel* link : {about->Label1, about->Label2, about->Label4}) {
        actions.push_back({"click " + link->Hint + on, [this, link] { ClickLink(link); }, 0.1});
      }
      actions.push_back(
          {"type into the disclaimer", [about] { QTest::keyClicks(about->Memo1, "x y"); }, 0.1});
    }
    if (qobject_cast<TResetWarning*>(modal) != nullptr) {
      // No window can give a second Reset while the warning waits (the warning blocks the
      // main window, and the tray's Reset is taken away); the handler bears one all the same.
      actions.push_back({"a second Reset while the warning waits",
                         [this] {
                           ++reached_.secondReset;
                           ResetCommand([] { Form1->btnReset->Click(); });
                         },
                         0.3});
    }
  }

  void AddTicks(std::vector<Action>& actions) {
    struct Period {
      TTimer* timer;
      const char* name;
      bool counts;
      TitlePhase title;
    };
    for (const Period period :
         {Period{Form1->TimerWork, "work", true, TitlePhase::Working},
          Period{Form1->TimerBreak, "break", false, TitlePhase::TakingABreak},
          Period{Form1->TimerWorkLonger, "overtime", true, TitlePhase::Overtime}}) {
      if (!period.timer->Enabled()) {
        continue;
      }
      for (int burst : {1, 1, 1, 10, 61, 600}) {
        actions.push_back(
            {std::to_string(burst) + " " + period.name + " tick(s)", [=, this] {
               for (int i = 0; i < burst && period.timer->Enabled() && !failure_; ++i) {
                 if (period.counts) {
                   ++expectedRun_;
                   ++expectedTotal_;
                 }
                 const int stepsBefore = stepsTaken_;
                 period.timer->DeliverTick();
                 if (stepsTaken_ != stepsBefore) {
                   ++reached_.periodEnds;
                   continue;  // a window opened; its steps were checked
                 }
                 ExpectTitle(period.title, "after a " + std::string(period.name) + " tick");
               }
             }});
      }
    }
  }

  // Pause and Resume: a Resume of a held period puts back that period's title at once.
  void PauseCommand(const std::function<void()>& give) {
    const int32_t held = Session.PausedPhase();
    const bool resuming = Form1->btnPause->text() == "Resume";
    if (!resuming && RunningPeriodTimers(*Form1) == 0) {
      ++reached_.pauseWithNothingRunning;
    }
    give();
    if (!resuming) {
      ++reached_.heldPhases[Session.PausedPhase()];
    }
    if (resuming && held != PausedNothing) {
      ExpectTitle(held == PausedBreak  ? TitlePhase::TakingABreak
                  : held == PausedWork ? TitlePhase::Working
                                       : TitlePhase::Overtime,
                  "after Resume");
    }
  }

  void ResetCommand(const std::function<void()>& give) {
    if (QApplication::activeModalWidget() != nullptr) {
      ++reached_.resetOverAPrompt;
    }
    beforeReset_ = WindowSnapshot::Of(*Form1);
    resetStep_ = stepsTaken_;
    give();
  }

  // "Yes" leaves the reset state at once, whatever it interrupted.
  void AnswerYes(QPushButton* yes) {
    ++reached_.yes;
    yes->click();
    std::string wrong;
    if (StatusWordOf(*Form1) != "Ready" || Form1->Label5->Caption() != "00:00:00") {
      wrong = "the status word or the clock";
    } else if (Application->Title() != "Pacequill") {
      wrong = "the title";
    } else if (RunningPeriodTimers(*Form1) != 0) {
      wrong = "a timer runs";
    } else if (!Form1->btnWork->isEnabled() || Form1->btnBreak->isEnabled() ||
               Form1->btnPause->isEnabled() || Form1->Pause1->isEnabled() ||
               Form1->btnApply->isEnabled() || !Form1->Reset1->isEnabled()) {
      wrong = "the enabled commands";
    } else if (Form1->Edit1->Text() != "10" || Form1->Edit2->Text() != "2" ||
               Form1->Edit3->Text() != "5" || !Form1->Edit1->isEnabled()) {
      wrong = "the edit boxes";
    } else if (Session.WorkMinutes != 10 || Session.BreakMinutes != 2 || Session.RepeatCount != 5 ||
               Session.SessionsDone != 0 || Session.SessionNumber != 0) {
      wrong = "the numbers or counters";
    } else if (Form1->btnPause->text() != "Pause" || Session.PausedPhase() != PausedNothing ||
               Session.ResetOrigin != ResetNotPending) {
      wrong = "the pause or the pending reset";
    } else if (Form1->StatusBar1->PanelText() !=
               SessionTexts::StatusLine(
                   StatusLineFigures{0, 5, Session.RunWorkParts, Session.TotalWorkParts})
                   .toStdString()) {
      wrong = "the status line";
    }
    if (!wrong.empty()) {
      Fail("\"Yes\" did not leave the reset state: " + wrong);
    }
  }

  // "No" given right after the Reset that opened the warning puts everything back as it
  // was, except that the tray's Pause is enabled. A held period continues, with its
  // running title; a pause given while nothing ran is left to the Pause command's toggle.
  void AnswerNo(QPushButton* no) {
    ++reached_.no;
    const bool rightAfter = resetStep_ == stepsTaken_ - 1 && beforeReset_.has_value();
    const int32_t origin = Session.ResetOrigin;
    no->click();
    if (!rightAfter || origin == ResetNotPending ||
        (origin == ResetFromRunning && beforeReset_->Value("btnPause caption") == "Resume")) {
      return;
    }
    WindowSnapshot expected =
        beforeReset_->With("Pause1", "1").With("Reset1", "1").With("ResetOrigin", "0");
    WindowSnapshot now = WindowSnapshot::Of(*Form1);
    if (origin == ResetFromRunning) {
      expected = expected.With("title", "");
      now = now.With("title", "");
      if (Form1->TimerWork->Enabled()) {
        ExpectTitle(TitlePhase::Working, "after \"No\"");
      } else if (Form1->TimerBreak->Enabled()) {
        ExpectTitle(TitlePhase::TakingABreak, "after \"No\"");
      } else if (Form1->TimerWorkLonger->Enabled()) {
        ExpectTitle(TitlePhase::Overtime, "after \"No\"");
      }
    }
    const std::string differences = now.DifferencesFrom(expected);
    if (!differences.empty()) {
      Fail("\"No\" did not put back the state:" + differences);
    }
  }

  void PressEscape(QWidget* modal) {
    const bool answersNothing =
        qobject_cast<TResetWarning*>(modal) != nullptr || qobject_cast<TAboutBox*>(modal);
    QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_Escape);
    if (answersNothing && !modal->isVisible()) {
      Fail("Escape closed the window");
    }
  }

  void ClickLink(TLinkLabel* link) {
    const size_t before = opener_.opened.size();
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    ++reached_.linksOpened;
    if (opener_.opened.size() != before + 1 || opener_.opened.back() != link->Hint) {
      Fail("the link " + link->Hint + " was not opened as it is");
    }
  }

  void ExpectTitle(TitlePhase phase, const std::string& when) {
    const std::string expected =
        SessionTexts::WindowTitle(TitleShown{Session.Clock, phase}).toStdString();
    if (Application->Title() != expected) {
      Fail("the title is \"" + Application->Title() + "\", expected \"" + expected + "\" " + when);
    }
  }

  // True when a rule is broken; the first broken rule is kept.
  bool Check(const std::string& when) {
    if (failure_ || windingDown_) {
      return true;
    }
    const std::string broken = BrokenRule();
    if (!broken.empty()) {
      failure_ = broken + " (" + when + ")";
    }
    return failure_.has_value();
  }

  std::string BrokenRule() {
    int32_t rest = 0;
    const std::string word = Form1->Label4->Caption();
    const auto status = StatusWordShownAs(word);
    const int running = RunningPeriodTimers(*Form1);
    const std::string caption = Form1->btnPause->text().toStdString();
    QWidget* modal = QApplication::activeModalWidget();

    if (running > 1) {
      return "two period timers run";
    }
    if (Session.RunWorkParts != SplitThree(Session.RunWorkSeconds, rest) ||
        Session.TotalWorkParts != SplitFour(Session.TotalWorkSeconds, rest)) {
      return "a split does not match its count";
    }
    if (Session.RunWorkSeconds != expectedRun_ || Session.TotalWorkSeconds != expectedTotal_) {
      return "the totals are " + std::to_string(Session.RunWorkSeconds) + " and " +
             std::to_string(Session.TotalWorkSeconds) + ", expected " +
             std::to_string(expectedRun_) + " and " + std::to_string(expectedTotal_);
    }
    if (!status) {
      return "unknown status word \"" + word + "\"";
    }
    if (const Rgb rgb = StatusWordColour(*status);
        Form1->Label4->FontColour() != QColor(rgb.red, rgb.green, rgb.blue)) {
      return "status word \"" + word + "\" in the wrong colour";
    }
    if (Form1->Label5->Caption() != SessionTexts::ClockText(Session.Clock).toStdString()) {
      return "the clock label is not the clock";
    }

    // Every face shows the code's one table of what the state offers.
    if (const std::string table = TableBroken(); !table.empty()) {
      return "in \"" + word + "\" (" + PhaseName(Session) + "): " + table;
    }

    // The status word names the timer that runs.
    const StatusWord named = Form1->TimerWork->Enabled()         ? StatusWord::Working
                             : Form1->TimerBreak->Enabled()      ? StatusWord::TakingABreak
                             : Form1->TimerWorkLonger->Enabled() ? StatusWord::WorkingLonger
                                                                 : StatusWord::Ready;
    const bool wordNamesAPeriod = *status == StatusWord::Working ||
                                  *status == StatusWord::TakingABreak ||
                                  *status == StatusWord::WorkingLonger;
    if (running == 1 ? *status != named : wordNamesAPeriod) {
      return "status word \"" + word + "\" with " + std::to_string(running) +
             " period timer(s) running";
    }
    // The numbers can be changed only while no period is entered.
    if (Form1->Edit1->isEnabled() && (running != 0 || Session.PausedPhase() != PausedNothing)) {
      return "the numbers can be changed while a period runs or is held";
    }

    // "Resume" shows exactly while a pause is in force: one that holds the phase that
    // PausedPhase names, or one given while nothing ran.
    if (caption != Form1->Pause1->text().toStdString()) {
      return "the Pause button and its tray item disagree";
    }
    if (Session.PausedPhase() != PausedNothing) {
      if (caption != "Resume" || running != 0 || *status != StatusWord::Paused) {
        return "PausedPhase " + std::to_string(Session.PausedPhase()) + " with \"" + caption +
               "\", status word \"" + word + "\" and " + std::to_string(running) +
               " timer(s) running";
      }
      const TitlePhase held = Session.PausedPhase() == PausedBreak  ? TitlePhase::PausedTakingABreak
                              : Session.PausedPhase() == PausedWork ? TitlePhase::PausedWorking
                                                                    : TitlePhase::PausedOvertime;
      if (Application->Title() !=
          SessionTexts::WindowTitle(TitleShown{Session.Clock, held}).toStdString()) {
        return "the title \"" + Application->Title() + "\" does not end as the held phase's";
      }
      // Resume must be at hand. Held in the first second of overtime, where the Pause
      // button is still disabled, it is at hand in the tray, which "No" enabled.
      if (!Form1->btnPause->isEnabled() && !Form1->Pause1->isEnabled() && ResetWarning == nullptr) {
        return "a held period cannot be resumed";
      }
      idlePause_ = false;
    } else if (caption == "Resume") {
      if (!idlePause_ && !(lastCaption_ == "Pause" && lastRunning_ == 0)) {
        return "\"Resume\" shows with nothing held and no pause given while nothing ran";
      }
      idlePause_ = true;
    } else {
      idlePause_ = false;
    }
    lastCaption_ = caption;
    lastRunning_ = running;

    // A pending reset: its warning is open and the tray can give neither Reset nor a
    // second warning; with none open, nothing is pending.
    const bool warningOpen = ResetWarning != nullptr;
    if (!warningOpen && (Session.ResetOrigin != ResetNotPending || !Form1->Reset1->isEnabled())) {
      return "a reset is pending with no warning open (origin " +
             std::to_string(Session.ResetOrigin) + ", tray Reset " +
             (Form1->Reset1->isEnabled() ? "enabled)" : "disabled)");
    }
    if (warningOpen && Session.ResetOrigin != ResetNotPending &&
        (Form1->Reset1->isEnabled() || Form1->Pause1->isEnabled())) {
      return "the tray's Reset or Pause is enabled while the warning waits";
    }

    // Something must always move the session on: a running period's tick, a window's
    // button, the Work or Break command, or Resume of a held period.
    const bool canMoveOn = running != 0 || modal != nullptr || Form1->btnWork->isEnabled() ||
                           Form1->Work1->isEnabled() || Form1->btnBreak->isEnabled() ||
                           Form1->Takeabreak1->isEnabled() ||
                           (caption == "Resume" && Session.PausedPhase() != PausedNothing &&
                            (Form1->btnPause->isEnabled() || Form1->Pause1->isEnabled()));
    if (!canMoveOn) {
      return "nothing can move the session on";
    }
    return "";
  }

  // The controls, the tray items and the timers against the code's table of the state.
  static std::string TableBroken() {
    const AvailableCommands table = CommandsOf(Session);
    const Period counting = CountingPeriod(Session);
    std::ostringstream wrong;
    auto expect = [&wrong](const char* name, bool shown, bool expected) {
      if (shown != expected) {
        wrong << " " << name << " " << shown;
      }
    };
    expect("btnWork", Form1->btnWork->isEnabled(), table.work);
    expect("Work1", Form1->Work1->isEnabled(), table.work);
    expect("btnBreak", Form1->btnBreak->isEnabled(), table.takeBreak);
    expect("Takeabreak1", Form1->Takeabreak1->isEnabled(), table.takeBreak);
    expect("btnPause", Form1->btnPause->isEnabled(), table.pauseButton);
    expect("Pause1", Form1->Pause1->isEnabled(), table.pauseItem);
    expect("Reset1", Form1->Reset1->isEnabled(), table.resetItem);
    expect("btnApply", Form1->btnApply->isEnabled(), table.apply);
    for (TEdit* box : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
      expect("edit box", box->isEnabled(), table.editBoxes);
    }
    expect("TimerWork", Form1->TimerWork->Enabled(), counting == Period::Work);
    expect("TimerBreak", Form1->TimerBreak->Enabled(), counting == Period::Break);
    expect("TimerWorkLonger", Form1->TimerWorkLonger->Enabled(), counting == Period::Overtime);
    return wrong.str().empty() ? "" : "faces off the table:" + wrong.str();
  }

  std::mt19937 random_;
  int stepsLeft_;
  RecordingUrlOpener& opener_;
  Reached& reached_;
  QEventLoop loop_;
  std::vector<std::string> log_;
  std::optional<std::string> failure_;
  int stepsTaken_ = 0;
  int32_t expectedRun_ = 0;
  int32_t expectedTotal_ = 0;
  std::optional<WindowSnapshot> beforeReset_;
  int resetStep_ = -10;
  bool idlePause_ = false;
  bool windingDown_ = false;
  std::string lastCaption_ = "Pause";
  int lastRunning_ = 0;
};

class RandomSequencesTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    previousOpener_ = SetUrlOpener(&opener);
  }
  void TearDown() override {
    BehaviourTest::TearDown();
    SetUrlOpener(previousOpener_);
  }

  RecordingUrlOpener opener;

 private:
  UrlOpener* previousOpener_ = nullptr;
};

TEST_F(RandomSequencesTest, TheWholeStateHoldsTogetherAfterEveryStep) {
  answers().StandAside();
  const char* const work[] = {"1", "1", "2", "3", "9999"};
  const char* const breaks[] = {"1", "2", "1", "7", "9999"};
  const char* const repeats[] = {"1", "2", "3", "5", "9999", "1000"};
  Reached reached;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Start({work[seed % 5], breaks[seed % 7 % 5], repeats[seed % 6]});
    const std::optional<std::string> failure = RandomDriver(seed, 400, opener, reached).Run();
    if (failure) {
      ADD_FAILURE() << "seed " << seed << ": " << *failure;
    }
    Exit();
    Session = SessionState{};
  }
  // The sequences must have reached what they are meant to try.
  EXPECT_GT(reached.periodEnds, 0);
  EXPECT_GT(reached.yes, 0);
  EXPECT_GT(reached.no, 0);
  EXPECT_GT(reached.resetOverAPrompt, 0);
  EXPECT_GT(reached.secondReset, 0);
  EXPECT_GT(reached.pauseWithNothingRunning, 0);
  EXPECT_GT(reached.aboutWindows, 0);
  EXPECT_GT(reached.linksOpened, 0);
  for (const int phase : {PausedBreak, PausedWork, PausedOvertime}) {
    EXPECT_GT(reached.heldPhases[phase], 0) << "no pause held phase " << phase;
  }
}

}  // namespace
