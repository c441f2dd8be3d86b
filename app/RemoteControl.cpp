// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteControl.h"

#include "ClockTexts.h"
#include "SessionState.h"
#include "Unit1.h"
#include "bus/BusService.h"

std::vector<NamedAction> TrayMenuActions(TForm1& form) {
  return {
      {"start-work", form.Work1}, {"start-break", form.Takeabreak1},
      {"pause", form.Pause1},     {"show-window", form.ShowWindow1},
      {"about", form.About1},     {"reset", form.Reset1},
      {"exit", form.Exit1},
  };
}

SessionStatus CurrentSessionStatus(const TForm1& form) {
  SessionStatus status;
  status.status = QString::fromStdString(form.Label4->Caption());
  status.clock = QString::fromStdString(Session.ClockText);
  status.sessionNumber = Session.SessionNumber;
  status.repeatCount = Session.RepeatCount;
  status.workThisRun = QString::fromStdString(ThreePartClock(Session.RunWorkParts));
  status.workToDate = QString::fromStdString(FourPartClock(Session.TotalWorkParts));
  status.workThisRunSeconds = Session.RunWorkSeconds;
  status.workToDateSeconds = Session.TotalWorkSeconds;
  status.running =
      form.TimerWork->Enabled() || form.TimerBreak->Enabled() || form.TimerWorkLonger->Enabled();
  return status;
}

void ServeOnBus(BusService& bus, TForm1& form) {
  bus.Actions().Serve(TrayMenuActions(form));
  StatusAdaptor& status = bus.Status();
  status.SetSource([&form] { return CurrentSessionStatus(form); });
  QObject::connect(&form, &TForm1::StatusChanged, &status, &StatusAdaptor::Changed);
  QObject::connect(&form, &QObject::destroyed, &status, [&bus] {
    bus.Actions().StopServing();
    bus.Status().SetSource({});
  });
}
