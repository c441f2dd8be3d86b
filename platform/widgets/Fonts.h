// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The classic dialog font and Arial, or the nearest sans-serif face that this desktop has
// (Liberation Sans shares Arial's metrics, so the fixed layouts keep their proportions).
// Sizes are character heights in pixels.
QFont DialogFont(int pixelHeight, bool bold = false);
QFont ArialFont(int pixelHeight, bool bold = false);
