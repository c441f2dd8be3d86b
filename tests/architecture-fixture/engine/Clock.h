// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Declares a steady clock reading, narrowed to int, and a counter starting at zero.
int Counted();

struct Counter {
  int seconds = 0;
  void Tick();
};

extern Counter Undocumented;
