// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a top-level window so that its outer (framed) rectangle is centred on the whole
// screen it is on. The window manager frames a new window a moment after it shows; until
// then the frame is taken as the client area, and the window is centred once more as soon
// as its frame is known.
void CentreOnScreen(QWidget* window);
