// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The program's names on the desktop's session bus. Owning the application's name there is
// what makes one copy run per user and session; the object answers the desktop's launcher,
// the command line and panels.
inline constexpr const char* ApplicationId = "org.pacequill.Pacequill";
inline constexpr const char* ApplicationObjectPath = "/org/pacequill/Pacequill";
inline constexpr const char* StatusInterface = "org.pacequill.Pacequill1";
// Errors that the program itself answers with start with this.
inline constexpr const char* ApplicationErrorPrefix = "org.pacequill.Pacequill.Error.";

// Connecting to the bus and asking it for the name wait no longer than this: a bus daemon
// that answers does so in milliseconds.
inline constexpr int BusConnectTimeLimitMs = 2000;
// No call to or from another copy waits longer than this: a copy whose user-interface
// thread is busy (a sound plays to its end) answers well within it.
inline constexpr int BusCallTimeLimitMs = 5000;
// What another program on the bus answers is shown at most this long (in bytes).
inline constexpr std::size_t BusTextLimit = 500;
