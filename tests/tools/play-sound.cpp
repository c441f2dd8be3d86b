// SPDX-License-Identifier: GPL-3.0-or-later
// Plays sound files through the program's own player, one after another, and prints how
// long each call took:
//   play-sound NAME...
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "sound/Sound.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  for (int i = 1; i < argc; ++i) {
    QElapsedTimer clock;
    clock.start();
    PlaySound(argv[i]);
    std::printf("%s %.2f\n", argv[i], clock.elapsed() / 1000.0);
    std::fflush(stdout);
  }
  return 0;
}
