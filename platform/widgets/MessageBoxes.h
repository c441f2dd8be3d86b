// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Every box is window-modal over the main window, so the tray menu stays usable while it
// is open, and its caption is the application's title. Its text is plain text.

// A plain message with an OK button, centred on the screen.
void ShowMessage(const std::string& text);

// The error box: error icon, OK button.
void ShowErrorBox(const std::string& text);

enum class Confirmation { Yes, No, NoAnswer };

// The confirmation box: a question icon, the caption "Confirm", Yes (the default) and No (the
// Escape key's answer). Closed otherwise (its close box, Alt+F4, the end of the program) it
// gives no answer.
Confirmation AskConfirmation(const std::string& text);
