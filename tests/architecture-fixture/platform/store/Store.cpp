// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>

void Store() {
  std::thread([] {}).detach();
}
