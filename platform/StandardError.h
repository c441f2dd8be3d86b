// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Tells the user on standard error, after the program's name: "pacequill: <text>".
void TellOnStandardError(const QString& text);
