// SPDX-License-Identifier: GPL-3.0-or-later
// The status that panels read: what changed is told at once with only the properties that
// changed, nothing is told and no timer runs while nothing changes, a flood of changes is told
// at most once per gap without losing the last state, and the counts of each second are told
// with the next change that everyone sees when nobody watches. (Watchers are followed on the
// bus: tests/unit/platform/bus/SessionBusTest.cpp.)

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
            QDBusConnection(QStringLiteral("no bus")), kGapMs)) {
    status_.status = QStringLiteral("Ready");
    status_.clock = QStringLiteral("00:00:00");
    status_.phase = QStringLiteral("ready");
    adaptor_->Start(status_);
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

TEST_F(StatusAdaptorTest, WhatChangedIsToldAtOnceWithoutATimer) {
  status_.status = QStringLiteral("Working");
  status_.clock = QStringLiteral("00:09:59");
  status_.phase = QStringLiteral("working");
  status_.running = true;
  adaptor_->Publish(status_);
  ASSERT_EQ(told_.size(), 1u) << "not told at once";
  EXPECT_EQ(
      told_.front(),
      (QVariantMap{
          {"Status", "Working"}, {"Clock", "00:09:59"}, {"Phase", "working"}, {"Running", true}}));
  EXPECT_FALSE(TimerRunning());
  EXPECT_EQ(adaptor_->Status(), "Working");
  EXPECT_EQ(adaptor_->Phase(), "working");
}

TEST_F(StatusAdaptorTest, NothingIsToldWhileNothingChanges) {
  adaptor_->Publish(status_);  // the state shown again as it was
  Wait(50);
  EXPECT_TRUE(told_.empty());
  EXPECT_FALSE(TimerRunning()) << "a timer runs while nothing changes";
}

TEST_F(StatusAdaptorTest, SignalsAreAtLeastTheGapApartAndTheLastChangeIsNeverLost) {
  // Changes far faster than the gap, as a flood of commands would make them.
  for (int second = 59; second >= 50; --second) {
    status_.clock = QStringLiteral("00:09:%1").arg(second);
    status_.sessionNumber = second;  // more than the counts, which go to watchers only
    adaptor_->Publish(status_);
    Wait(40);
  }
  Wait(kGapMs + 100);
  ASSERT_GE(told_.size(), 2u);
  EXPECT_LE(told_.size(), 3u);
  for (size_t i = 1; i < toldAt_.size(); ++i) {
    EXPECT_GE(toldAt_[i] - toldAt_[i - 1], kGapMs - 5);
  }
  EXPECT_EQ(told_.back().value("Clock").toString(), "00:09:50");
  EXPECT_EQ(adaptor_->Clock(), "00:09:50") << "a property reads an older state than was published";
  EXPECT_FALSE(TimerRunning()) << "a timer still runs once everything is told";
}

TEST_F(StatusAdaptorTest, WithNobodyWatchingTheCountsGoWithTheNextChangeThatEveryoneSees) {
  status_.status = QStringLiteral("Working");
  status_.running = true;
  adaptor_->Publish(status_);
  ASSERT_EQ(told_.size(), 1u);
  for (int second = 59; second >= 55; --second) {
    Wait(kGapMs + 10);
    status_.clock = QStringLiteral("00:09:%1").arg(second);
    status_.workThisRunSeconds = 60 - second;
    adaptor_->Publish(status_);
  }
  EXPECT_EQ(told_.size(), 1u) << "the counts of each second were told to nobody";
  EXPECT_EQ(adaptor_->Clock(), "00:09:55") << "a property reads what is shown";
  status_.status = QStringLiteral("Paused");
  status_.running = false;
  adaptor_->Publish(status_);
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_.back(), (QVariantMap{{"Status", "Paused"},
                                       {"Running", false},
                                       {"Clock", "00:09:55"},
                                       {"WorkThisRunSeconds", 5}}));
}

TEST_F(StatusAdaptorTest, AfterStopThePropertiesReadDefaultsAndNothingIsTold) {
  adaptor_->Stop();
  status_.status = QStringLiteral("Working");
  adaptor_->Publish(status_);
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(adaptor_->Status(), "");
}

}  // namespace
