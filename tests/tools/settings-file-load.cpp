// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a settings file of a given shape and prints how long the program's store takes to
// open and read it, and the process's peak memory. Figures only; nothing passes or fails.
//   settings-file-load sections COUNT FOLDER   COUNT keys of one value each, then ours
//   settings-file-load values COUNT FOLDER     COUNT text values in our key
//   settings-file-load hex BYTES FOLDER        one binary value of BYTES bytes in our key
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "store/Registry.h"

namespace {

const char* kKey = "Software\\Fennimark\\Pacequill\\1.0";

std::string Contents(const std::string& shape, long count) {
  std::string text = "Windows Registry Editor Version 5.00\n\n";
  if (shape == "sections") {
    for (long i = 0; i < count; ++i) {
      text += "[HKEY_CURRENT_USER\\Software\\Other\\K" + std::to_string(i) + "]\n\"V\"=\"x\"\n\n";
    }
  }
  text += "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n\"TotalWork\"=\"3725\"\n";
  if (shape == "values") {
    for (long i = 0; i < count; ++i) {
      text += "\"V" + std::to_string(i) + "\"=\"x\"\n";
    }
  } else if (shape == "hex") {
    text += "\"Blob\"=hex:";
    for (long i = 0; i < count; ++i) {
      text += i + 1 < count ? "ab," : "ab";
      if (i % 25 == 24 && i + 1 < count) {
        text += "\\\n  ";
      }
    }
    text += "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s sections|values|hex COUNT FOLDER\n", argv[0]);
    return 2;
  }
  const std::string path = std::string(argv[3]) + "/user.reg";
  const std::string contents = Contents(argv[1], std::atol(argv[2]));
  std::ofstream(path, std::ios::binary) << contents;

  QElapsedTimer clock;
  clock.start();
  TRegistry registry(path);
  const bool opened = registry.OpenKey(kKey, false);
  const std::string total = opened ? registry.ReadString("TotalWork") : "";
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s %s: file %.2f MiB, %s, %.3f s, peak memory %.1f MiB\n", argv[1], argv[2],
              static_cast<double>(contents.size()) / (1 << 20),
              opened ? ("read, TotalWork " + total).c_str()
                     : (registry.SetAsidePath() ? "set aside" : "not opened"),
              seconds, static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
