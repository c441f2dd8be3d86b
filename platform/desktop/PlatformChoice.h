// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wayland lets no program keep a window above the others, and the prompts must be. Where the
// session offers both Wayland and X (Xwayland: WAYLAND_DISPLAY and DISPLAY are both set), the
// program runs through X, unless its user chose a platform (QT_QPA_PLATFORM, or -platform on
// the command line). Call it before Qt starts. True when it chose X.
bool PreferXWhereBothAreOffered(int argc, char* argv[]);
