// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A modal window that opens while another modal window is shown (a command from the tray
// menu over a prompt) belongs above that one: the window manager stacks it over the other,
// in the other's layer (a prompt stays on top of everything), and gives it the keyboard,
// where a modal window of the main window alone could open underneath and leave the keyboard
// with a window that it blocks. Call it just before the window is shown.
void StackOverShownModalWindow(QWidget* window);
