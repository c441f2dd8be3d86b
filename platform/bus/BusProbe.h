// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the session bus answers at all, found out before anything connects to it. A bus
// daemon that is stopped, or hung, still takes connections into its socket's queue and then
// never answers; the bus library waits minutes for it while connecting, before any call's
// time limit applies, and Qt's own parts (the tray, the accessibility bridge, the theme)
// connect too. So the program asks the daemon's socket itself, within a time limit, and
// leaves a silent bus alone for the rest of the run.
enum class BusProbe {
  Answers,  // the daemon answered, or the address is of a kind that is not probed
  Absent,   // nothing listens there: connecting fails at once
  Silent,   // something takes the connection and says nothing within the limit
};

// Probes the first address of a session bus address list ("unix:path=...",
// "unix:abstract=..."; other transports are not probed). An empty address is the one that the
// bus library falls back on: $XDG_RUNTIME_DIR/bus when that exists.
BusProbe ProbeSessionBus(const std::string& address, int timeLimitMs);

// The session bus address that this process would use (DBUS_SESSION_BUS_ADDRESS).
std::string SessionBusAddress();
