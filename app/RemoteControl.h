// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "bus/BusActions.h"
#include "bus/StatusAdaptor.h"

class BusService;
class TForm1;

// What the desktop, the command line and panels may do with the main window over the session
// bus (the tray menu's commands, each by its item) and what they see of it.
std::vector<NamedAction> TrayMenuActions(TForm1& form);

// Once the main window is ready: its commands run, and its state is told, from now on.
void ServeOnBus(BusService& bus, TForm1& form);
