// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the X screen, or of a rectangle of it, to a PNG file:
//   grab-screen OUT.png [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: grab-screen OUT.png [X Y WIDTH HEIGHT]\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    std::fprintf(stderr, "grab-screen: no screen\n");
    return 1;
  }
  QPixmap picture = argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                                   std::atoi(argv[4]), std::atoi(argv[5]))
                              : screen->grabWindow(0);
  if (!picture.save(argv[1], "PNG")) {
    std::fprintf(stderr, "grab-screen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
