// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteControl.h"

#include "Unit1.h"
#include "bus/BusService.h"

// Ties the main window to the session bus: fixed action names lead to the form's menu items, and
// its status signal feeds the published state until the form is destroyed.
std::vector<NamedAction> TrayMenuActions(TForm1& form) {
  return {
      {"start-work", form.Work1}, {"start-break", form.Takeabreak1},
      {"pause", form.Pause1},     {"show-window", form.ShowWindow1},
      {"about", form.About1},     {"history", form.History1},
      {"reset", form.Reset1},     {"exit", form.Exit1},
  };
}

void ServeOnBus(BusService& bus, TForm1& form) {
  bus.Actions().Serve(TrayMenuActions(form));
  StatusAdaptor& status = bus.Status();
  status.SetTodayWanted([&form] { form.WantToday(); });
  status.Start(form.CurrentStatus());
  QObject::connect(&form, &TForm1::StatusChanged, &status, &StatusAdaptor::Publish);
  // QObject emits destroyed while the form is being torn down, so the handler touches only the
  // bus.
  QObject::connect(&form, &QObject::destroyed, &status, [&bus] {
    bus.Actions().StopServing();
    bus.Status().Stop();
  });
}
