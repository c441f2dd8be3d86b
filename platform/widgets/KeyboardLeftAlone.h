// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Shows a window that opened by itself on top without taking the keyboard from the program
// that its user is typing into: the window manager is told that nobody asked for it
// (_NET_WM_USER_TIME 0). Qt asks the window manager to activate every modal window once it
// is mapped, so the window also refuses the keyboard until that request has been made; from
// then on a click on it, or a switch to it, gives it the keyboard as usual.
//
// Call it before the window is shown.
void LeaveTheKeyboardAlone(QWidget* window);
