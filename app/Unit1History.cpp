// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the user's days: every counted second goes to it, every period's end is
// written with how it ended, and the History window shows it.

#include <QDateTime>
#include <QTimer>

#include "Application.h"
#include "HistoryDatabase.h"
#include "HistoryWindow.h"
#include "StandardError.h"
#include "Unit1.h"
#include "bus/DesktopNotices.h"

void TForm1::EndInHistory(PeriodEnding ending) {
  history_->End(ending);
}

void TForm1::EndsBySignal() {
  if (!endOfRun_) {
    endOfRun_ = PeriodEnding::Signal;
  }
}

void TForm1::TellHistoryTrouble(HistoryWriter::Trouble trouble, const std::string& detail) {
  const QString where = QString::fromStdString(detail);
  QString text;
  switch (trouble) {
    case HistoryWriter::Trouble::SetAside:
      //: %1 is the path of the damaged file, kept under its new name.
      text = tr("The history of your days was damaged. It is kept as %1, and a new one has "
                "begun.")
                 .arg(where);
      break;
    case HistoryWriter::Trouble::CannotWrite:
      //: %1 is the reason, as the system gave it.
      text = tr("The history of your days cannot be written now (%1). Pacequill keeps "
                "counting and tries again.")
                 .arg(where);
      break;
    case HistoryWriter::Trouble::Newer:
      text =
          tr("The history of your days was written by a later Pacequill. It is shown, but "
             "nothing more is added to it.");
      break;
  }
  // A notice, never a box: the trouble must not stand in the way of the period that counts.
  if (DesktopNotices* notices = DesktopNotices::InUse()) {
    notices->Send({text, {}, NoticeUrgency::Normal, false}, nullptr);
  }
}

void TForm1::WantToday() {
  if (todayWanted_) {
    return;
  }
  todayWanted_ = true;
  ShowState();
}

void TForm1::ShowTodayOnBus(SessionStatus& status) {
  if (!todayWanted_) {
    return;
  }
  const DayTotals today = history_->TodaysTotals();
  status.todayWorkSeconds = static_cast<int>(today.work + today.bonus);
  status.todayBreakSeconds = static_cast<int>(today.breakSeconds);
  if (!midnight_->isActive()) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A second late, so that the new day has begun when the figures are read again.
    midnight_->start(static_cast<int>(now.msecsTo(midnight)) + 1000);
  }
}

void TForm1::History1Click() {
  if (historyWindow_ == nullptr) {
    historyWindow_ = new THistoryWindow(*history_, this);
  }
  historyWindow_->show();
  historyWindow_->raise();
  historyWindow_->activateWindow();
}
