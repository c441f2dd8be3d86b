#pragma once

#include <string>

// Every box is window-modal over the main window, so the tray menu stays usable while it
// is open, and its caption is the application's title.

// A plain message with an OK button, centred on the screen.
void ShowMessage(const std::string& text);

// The error box: error icon, OK button.
void ShowErrorBox(const std::string& text);
