// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Root may write to any file whatever its mode, so a test of what a user may not write tests
// nothing when run as root, as CI runs it. Started as root, such a test runs itself once
// more as the unprivileged user nobody and checks that run's result.
// True when it did so (the caller then returns); false when the caller is no root and runs
// the test itself.
bool RanAsUnprivilegedUser();
