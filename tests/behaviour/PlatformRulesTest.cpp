// SPDX-License-Identifier: GPL-3.0-or-later
// The class-library rules that the handlers rely on, shown on the layer's own controls.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "Application.h"
#include "BehaviourTest.h"
#include "Exceptions.h"
#include "Timer.h"
#include "widgets/Button.h"
#include "widgets/Edit.h"
#include "widgets/MenuItem.h"

namespace {

using PlatformRulesTest = BehaviourTest;

// Checks the layer's buttons, edit box, menu item and timer apart from the main window's own
// handlers. Handlers are plain callables assigned to OnClick, OnChange or OnTimer, and the tests
// record how often, how deeply and how far they run. An exception that leaves a click handler ends
// in a message box, so its answer must be queued before the click.
TEST_F(PlatformRulesTest, TheClickOperationRunsTheHandlerOfADisabledButtonOrItem) {
  QWidget window;
  TButton button("Apply", &window);
  TMenuItem item("Start Work", &window);
  int runs = 0;
  button.OnClick = item.OnClick = [&runs] { ++runs; };
  button.setEnabled(false);
  item.setEnabled(false);

  button.click();
  item.trigger();
  EXPECT_EQ(runs, 0) << "a user cannot click a disabled control";
  button.Click();
  item.Click();
  EXPECT_EQ(runs, 2);
}

TEST_F(PlatformRulesTest, TimersStartAFullIntervalOnceAndDeliverNothingWhenStopped) {
  // Real time is needed here, because the test measures the interval against a clock.
  TTimer::SetSimulatedTime(false);
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&ticks] { ++ticks; };
  EXPECT_EQ(timer.IntervalMs(), 1000);

  QElapsedTimer clock;
  clock.start();
  timer.SetEnabled(true);
  EXPECT_GT(timer.RemainingMs(), 900);
  QTest::qWait(300);
  timer.SetEnabled(true);
  // About 700 ms should remain after the wait; a restart would put it back near 1000.
  EXPECT_LE(timer.RemainingMs(), 750) << "enabling a running timer must not restart it";
  ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks == 1; }, 5000));
  EXPECT_GE(clock.elapsed(), 990);

  timer.SetEnabled(false);
  timer.DeliverTick();
  // Longer than one interval, so a tick still pending after the stop would be counted.
  QTest::qWait(1200);
  EXPECT_EQ(ticks, 1);
}

TEST_F(PlatformRulesTest, AChangeThatSetsItsOwnBoxRunsNestedExactlyOnceMore) {
  QWidget window;
  TEdit edit("5", &window);
  int runs = 0;
  int depth = 0;
  int deepest = 0;
  edit.OnChange = [&] {
    ++runs;
    ++depth;
    deepest = std::max(deepest, depth);
    // Emptying the box starts run 1, which sets "1" and so starts run 2 inside itself. Run 2 finds
    // text and sets nothing, which ends the nesting at depth 2.
    if (edit.Text().empty()) {
      edit.SetText("1");
    }
    --depth;
  };

  edit.SetText("");
  EXPECT_EQ(edit.Text(), "1");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(deepest, 2);

  edit.SetText("1");
  EXPECT_EQ(runs, 2) << "setting the text a box already holds runs nothing";
}

TEST_F(PlatformRulesTest, AnErrorEndsItsHandlerIsShownAndTheNextEventIsHandled) {
  Start();
  QWidget window;
  TButton failing("Fail", &window);
  TButton next("Next", &window);
  std::vector<std::string> steps;
  failing.OnClick = [&steps] {
    steps.push_back("before");
    throw EConvertError("'abc' is not a valid integer value");
    steps.push_back("after");
  };
  next.OnClick = [&steps] { steps.push_back("next"); };

  ShownMessage shown;
  answers().AcceptMessage(&shown);
  failing.click();
  next.click();

  EXPECT_EQ(steps, (std::vector<std::string>{"before", "next"}));
  // The box adds a full stop to a message that lacks one; the second error below already has its
  // own and gets no other.
  EXPECT_EQ(shown.text, "'abc' is not a valid integer value.");
  EXPECT_EQ(shown.caption, "Pacequill");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);

  failing.OnClick = [] { throw ERegistryException("Ends in a full stop."); };
  answers().AcceptMessage(&shown);
  failing.click();
  EXPECT_EQ(shown.text, "Ends in a full stop.");
}

TEST_F(PlatformRulesTest, AnErrorInANestedChangeTravelsOnToTheHandlerThatMadeIt) {
  QWidget window;
  TEdit edit("5", &window);
  TButton button("Set", &window);
  edit.OnChange = [] { throw EConvertError("inner"); };
  std::vector<std::string> steps;
  button.OnClick = [&] {
    steps.push_back("set");
    edit.SetText("6");
    steps.push_back("after the change");
  };
  ShownMessage shown;
  answers().AcceptMessage(&shown);
  button.click();
  EXPECT_EQ(steps, (std::vector<std::string>{"set"}));
  EXPECT_EQ(shown.text, "inner.");
  // The new text is in place before OnChange runs, so the error does not undo it.
  EXPECT_EQ(edit.Text(), "6");
}

}  // namespace
