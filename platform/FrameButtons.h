#pragma once

class QWidget;

// Asks the window manager for a caption bar with no buttons at all: no close box, no
// minimise or maximise button, no window menu. Qt can only take buttons away by naming the
// ones it keeps, and naming none gives them all back. Call it before the window shows.
void ShowNoFrameButtons(QWidget* window);
