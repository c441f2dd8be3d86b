// SPDX-License-Identifier: GPL-3.0-or-later
// The caret of the focused edit box blinks while the user works in the window, and stops,
// staying shown, a while after the last key press or click, so that an active window that
// nobody types into does not wake the program twice a second; the next key starts it again.

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "BehaviourTest.h"
#include "Unit1.h"
#include "widgets/CaretBlinkTimeout.h"

namespace {

// Counts the timer events of an edit box's text control: its blinking.
class BlinkCounter : public QObject {
 public:
  explicit BlinkCounter(QLineEdit* box) {
    for (QObject* child : box->children()) {
      if (child->inherits("QWidgetLineControl")) {
        child->installEventFilter(this);
        found = true;
      }
    }
  }
  int During(int milliseconds) {
    count_ = 0;
    QTest::qWait(milliseconds);
    return count_;
  }
  bool found = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      ++count_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
};

class CaretBlinkTest : public BehaviourTest {
 protected:
  void SetUp() override {
    BehaviourTest::SetUp();
    desktopFlashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
    // Quick blinking and a short timeout keep the test short; the rule is the same.
    QGuiApplication::styleHints()->setCursorFlashTime(40);
  }
  void TearDown() override {
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
    BehaviourTest::TearDown();
  }
  int desktopFlashTime_ = 0;
};

TEST_F(CaretBlinkTest, TheCaretStopsBlinkingAWhileAfterTheLastInputAndBlinksAgainAtTheNext) {
  constexpr int kTimeoutMs = 300;
  Start();
  CaretBlinkTimeout timeout(nullptr, kTimeoutMs);
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Form1->Edit1->setFocus();
  BlinkCounter blinks(Form1->Edit1);
  ASSERT_TRUE(blinks.found);

  EXPECT_GT(blinks.During(100), 0) << "the focused box's caret blinks at first";
  QTest::qWait(kTimeoutMs);
  EXPECT_EQ(blinks.During(200), 0) << "the caret still blinks after the timeout";
  EXPECT_FALSE(timeout.Blinking());

  QTest::keyClick(Form1->Edit1, Qt::Key_End);
  EXPECT_GT(blinks.During(100), 0) << "a key press does not start the blinking again";
  QTest::qWait(kTimeoutMs + 100);
  EXPECT_EQ(blinks.During(200), 0);
  QTest::mouseClick(Form1->Edit1, Qt::LeftButton);
  EXPECT_GT(blinks.During(100), 0) << "a click does not start the blinking again";
}

}  // namespace
