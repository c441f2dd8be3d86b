// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the X window manager is told of a window beyond what Qt tells it. Elsewhere than on X
// these do nothing.

// A caption bar with no buttons at all: no close box, no minimise or maximise button, no
// window menu. Qt can only take buttons away by naming the ones it keeps, and naming none
// gives them all back. Call it before the window shows.
void ShowNoFrameButtons(QWidget* window);

// The hidden window, when it is next mapped, is to be shown in its normal state. Qt maps a
// window that it last knew as minimised before it tells the window manager the new state, so
// the window manager would keep it minimised.
void MapNextInNormalState(QWidget* window);

// The window that the window manager names as the one with the keyboard; none (0) when it
// names none, or elsewhere than on X.
unsigned long ActiveWindowOfDesktop();

// Whether that window is one of this program's.
bool OfThisProcess(unsigned long window);

// Asks the window manager to give that window the keyboard back, as a pager or a task bar
// does for its user; nothing when the window has gone meanwhile.
void GiveTheKeyboardBackTo(unsigned long window);
