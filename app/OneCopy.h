// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class BusService;

// One copy runs per user and session: the one that owns the program's name on the session
// bus. A later start asks the running copy to show its window and ends; the numbers given to
// it are not applied. Returns the exit status when this start is to end; nothing when this
// copy runs (also when there is no session bus: the record's lock then keeps a second copy
// from writing the total).
std::optional<int> ClaimOrShowRunningCopy(BusService& bus);
