// Thousands of random sequences of what a user can do: the commands that are enabled,
// from the buttons and from the tray menu, ticks of the running timers, and answers to the
// prompts that open. After every step the invariants of the session must hold.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "BehaviourTest.h"
#include "FormState.h"

namespace {

class RandomDriver {
 public:
  RandomDriver(uint32_t seed, int steps) : random_(seed), stepsLeft_(steps) {}

  // Runs the steps; returns the first broken invariant with the steps that led to it.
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
  };

  // Each step is its own single-shot timer, so that steps go on inside the nested loop of
  // a prompt that a step opened.
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (failure_ || stepsLeft_ == 0) {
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
    if (CheckInvariants("before step " + std::to_string(log_.size() + 1))) {
      return;
    }
    std::vector<Action> actions = PossibleActions(modal);
    const Action& action =
        actions[std::uniform_int_distribution<size_t>(0, actions.size() - 1)(random_)];
    log_.push_back(action.name);
    action.perform();
    CheckInvariants("after " + action.name);
  }

  std::vector<Action> PossibleActions(QWidget* modal) {
    std::vector<Action> actions;
    if (modal != nullptr) {
      for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->isEnabled()) {
          actions.push_back({"press \"" + button->text().toStdString() + "\" on " +
                                 modal->metaObject()->className(),
                             [button] { button->click(); }});
        }
      }
    } else {
      for (TButton* button : {Form1->btnWork, Form1->btnBreak, Form1->btnPause}) {
        if (button->isEnabled()) {
          actions.push_back(
              {"click " + button->text().toStdString(), [button] { button->click(); }});
        }
      }
    }
    for (TMenuItem* item : {Form1->Work1, Form1->Takeabreak1, Form1->Pause1}) {
      if (item->isEnabled()) {
        actions.push_back({"tray " + item->text().toStdString(), [item] { item->trigger(); }});
      }
    }
    struct Period {
      TTimer* timer;
      const char* name;
      bool counts;
    };
    for (const Period period :
         {Period{Form1->TimerWork, "work", true}, Period{Form1->TimerBreak, "break", false},
          Period{Form1->TimerWorkLonger, "overtime", true}}) {
      if (!period.timer->Enabled()) {
        continue;
      }
      for (int burst : {1, 1, 1, 10, 61}) {
        actions.push_back({std::to_string(burst) + " " + period.name + " tick(s)", [=, this] {
                             for (int i = 0; i < burst && period.timer->Enabled() && !failure_;
                                  ++i) {
                               if (period.counts) {
                                 ++expectedRun_;
                                 ++expectedTotal_;
                               }
                               period.timer->DeliverTick();
                             }
                           }});
      }
    }
    if (actions.empty()) {
      actions.push_back({"wait", [] {}});
    }
    return actions;
  }

  // True when an invariant is broken; the first one is kept.
  bool CheckInvariants(const std::string& when) {
    if (failure_) {
      return true;
    }
    std::string broken;
    int32_t rest = 0;
    const std::string caption = Form1->Label4->Caption();
    const auto word = StatusWordFromText(caption);
    if (RunningPeriodTimers(*Form1) > 1) {
      broken = "two period timers run";
    } else if (Session.RunWorkParts != SplitThree(Session.RunWorkSeconds, rest) ||
               Session.TotalWorkParts != SplitFour(Session.TotalWorkSeconds, rest)) {
      broken = "a split does not match its count";
    } else if (Session.RunWorkSeconds != expectedRun_ ||
               Session.TotalWorkSeconds != expectedTotal_) {
      broken = "the totals are " + std::to_string(Session.RunWorkSeconds) + " and " +
               std::to_string(Session.TotalWorkSeconds) + ", expected " +
               std::to_string(expectedRun_) + " and " + std::to_string(expectedTotal_);
    } else if (!word) {
      broken = "unknown status word \"" + caption + "\"";
    } else if (const Rgb rgb = StatusWordColour(*word);
               Form1->Label4->FontColour() != QColor(rgb.red, rgb.green, rgb.blue)) {
      broken = "status word \"" + caption + "\" in the wrong colour";
    } else if (Form1->btnPause->text() != Form1->Pause1->text()) {
      broken = "the Pause button and its tray item disagree";
    } else if (Form1->btnPause->text() == "Resume" && RunningPeriodTimers(*Form1) != 0) {
      broken = "a pause is in force while a period runs";
    }
    if (broken.empty()) {
      return false;
    }
    failure_ = broken + " (" + when + ")";
    return true;
  }

  std::mt19937 random_;
  int stepsLeft_;
  QEventLoop loop_;
  std::vector<std::string> log_;
  std::optional<std::string> failure_;
  int32_t expectedRun_ = 0;
  int32_t expectedTotal_ = 0;
};

using RandomSequencesTest = BehaviourTest;

TEST_F(RandomSequencesTest, TheSessionsInvariantsHoldAfterEveryStep) {
  answers().StandAside();
  const char* repeats[] = {"1", "2", "3", "5"};
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    Start({"1", seed % 6 == 0 ? "00" : "1", repeats[seed % 4]});
    const std::optional<std::string> failure = RandomDriver(seed, 400).Run();
    if (failure) {
      ADD_FAILURE() << "seed " << seed << ": " << *failure;
    }
    Exit();
    Session = SessionState{};
  }
  EXPECT_TRUE(sounds.played.size() > 24) << "the sequences should reach the ends of periods";
}

}  // namespace
