// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The name under which a file that cannot be read is kept for the user: "<path>.bad-" and the
// local time to the second, with "-2", "-3", ... after it when a file of that name is there
// already, so that what was kept aside before is never overwritten.
std::string FreeAsideName(const std::string& path);
