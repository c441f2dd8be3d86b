// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// On Wayland a compositor may show a window only together with the window it belongs to: a
// window that opens while its owner is minimised or hidden can then stay out of sight with
// it. Such a window is shown on its own instead, and keeps every other window of the program
// waiting while it is open, as it would have kept its owner waiting. Under X the window
// manager shows it either way, and nothing changes.
//
// Call it before the window is shown.
void StandAloneWhileOwnerIsUnseen(QWidget* window);

// Minimises the window. A Wayland compositor never tells a program whether its window is
// minimised or has been restored: one that the program minimised counts as minimised until it
// is next activated.
void Minimise(QWidget* window);
