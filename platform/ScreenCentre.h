#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred on the screen it is on.
void CentreOnScreen(QWidget* window);
