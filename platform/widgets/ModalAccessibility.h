// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells a screen reader what Qt leaves out of its description of the program's modal windows
// (its prompts, the warning, the about window and the message boxes): that such a window is
// modal while it is shown so, and, for a message box, its text as its description. A
// window's own description, where it sets one, says what the window asks about. Installed
// once, before the first such window is made.
void DescribeModalWindowsToScreenReaders();
