// SPDX-License-Identifier: GPL-3.0-or-later
// The status that panels read: what one handler changes is told in one signal, signals are a
// minimum gap apart, and nothing is told, and no timer runs, while nothing changes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <vector>

#include "bus/StatusAdaptor.h"

namespace {

class StatusAdaptorTest : public ::testing::Test {
 protected:
  static constexpr int kGapMs = 300;

  StatusAdaptorTest()
      : adaptor_(new StatusAdaptor(
            &object_,
            [this](const QVariantMap& changed) {
              told_.push_back(changed);
              toldAt_.push_back(clock_.elapsed());
            },
            kGapMs)) {
    status_.status = QStringLiteral("Ready");
    status_.clock = QStringLiteral("00:00:00");
    adaptor_->SetSource([this] { return status_; });
    clock_.start();
  }

  // Takes events for a while, as the program's loop does.
  static void Wait(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }

  // Whether the adaptor has a timer of its own running now.
  bool TimerRunning() const {
    for (const QTimer* timer : adaptor_->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
      if (timer->isActive()) {
        return true;
      }
    }
    return false;
  }

  QObject object_;
  StatusAdaptor* adaptor_;
  SessionStatus status_;
  std::vector<QVariantMap> told_;
  std::vector<qint64> toldAt_;
  QElapsedTimer clock_;
};

TEST_F(StatusAdaptorTest, WhatOneHandlerChangesIsToldOnceWithTheLastValues) {
  status_.status = QStringLiteral("Working");
  adaptor_->Changed();
  status_.clock = QStringLiteral("00:09:59");
  adaptor_->Changed();
  status_.running = true;
  adaptor_->Changed();
  Wait(50);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_.front(),
            (QVariantMap{{"Status", "Working"}, {"Clock", "00:09:59"}, {"Running", true}}));
}

TEST_F(StatusAdaptorTest, NothingIsToldWhileNothingChanges) {
  adaptor_->Changed();  // a handler that set what was already shown
  Wait(50);
  EXPECT_TRUE(told_.empty());
  EXPECT_FALSE(TimerRunning()) << "a timer runs while nothing changes";
}

TEST_F(StatusAdaptorTest, SignalsAreAtLeastTheGapApartAndTheLastChangeIsNeverLost) {
  // Changes far faster than the gap, as a flood of commands would make them.
  for (int second = 59; second >= 50; --second) {
    status_.clock = QStringLiteral("00:09:%1").arg(second);
    adaptor_->Changed();
    Wait(40);
  }
  Wait(kGapMs + 100);
  ASSERT_GE(told_.size(), 2u);
  EXPECT_LE(told_.size(), 3u);
  for (size_t i = 1; i < toldAt_.size(); ++i) {
    EXPECT_GE(toldAt_[i] - toldAt_[i - 1], kGapMs - 5);
  }
  EXPECT_EQ(told_.back().value("Clock").toString(), "00:09:50");
  EXPECT_FALSE(TimerRunning()) << "a timer still runs once everything is told";
}

}  // namespace
