// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "ScopedEnvironment.h"
#include "sound/SoundFiles.h"

namespace {

// WaveDuration gives an optional length, empty when the file cannot be read as wave sound. The
// lengths are compared to the millisecond, so a chime that is cut or made again needs its number
// here changed too.
TEST(SoundFilesTest, OurChimesAreWaveFilesOfAboutTheirLength) {
  struct Chime {
    const char* name;
    int milliseconds;
  };
  for (const Chime chime :
       {Chime{"break.wav", 1600}, Chime{"work.wav", 1300}, Chime{"done.wav", 2200}}) {
    const std::string path = std::string(PACEQUILL_SOURCE_SOUNDS) + "/" + chime.name;
    const auto length = WaveDuration(path);
    ASSERT_TRUE(length) << path;
    EXPECT_EQ(length->count(), chime.milliseconds) << chime.name;
  }
}

TEST(SoundFilesTest, WhatIsNotAWaveFileHasNoLength) {
  QTemporaryDir folder;
  const std::string text = folder.path().toStdString() + "/text.wav";
  // The text has RIFF at byte 0 and WAVE at byte 8, where a real header has them, so those two
  // marks alone must not be enough.
  std::ofstream(text) << "RIFF....WAVEnot really";
  EXPECT_FALSE(WaveDuration(text));
  EXPECT_FALSE(WaveDuration(folder.path().toStdString() + "/absent.wav"));
}

TEST(SoundFilesTest, ABareNameIsTheUsersOwnSoundFirstThenOursAndNeverOneInTheWorkingFolder) {
  QTemporaryDir working;
  QTemporaryDir dataParent;
  const QString savedFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  // A folder's name is bytes, UTF-8 or not.
  const std::string dataHome = dataParent.path().toStdString() +
                               "/donn\xe9"
                               "es";
  ScopedEnvironment environment;
  // The folder's name holds the byte 0xE9 followed by a plain letter, which is not valid UTF-8, so
  // it is set as bytes and never passes through a QString.
  environment.Set("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
  const std::string mine = dataHome + "/pacequill/sounds";
  // mkdir makes one level at a time, so the parents come first.
  ASSERT_EQ(mkdir(dataHome.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((dataHome + "/pacequill").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(mine.c_str(), 0700), 0);
  for (const char* name : {"planted.wav", "break.wav", "work.wav"}) {
    std::ofstream(working.path().toStdString() + "/" + name) << "x";
  }
  // work.wav now lies in all three places and must be found here; own.wav lies only here.
  std::ofstream(mine + "/work.wav") << "x";
  std::ofstream(mine + "/own.wav") << "x";

  struct Case {
    const char* name;
    std::string found;
  };
  const Case cases[] = {
      {"own.wav", mine + "/own.wav"},
      {"work.wav", mine + "/work.wav"},
      {"planted.wav", ""},
      {"surely-absent.wav", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindSoundFile(c.name), c.found) << c.name;
  }
  // The user has no break.wav, so the search must go on to ours and pass over the copy in the
  // working folder. The user's test folder has no "/share" before "/pacequill", so this match
  // cannot be met by a file there.
  const std::string ours = FindSoundFile("break.wav");
  EXPECT_NE(ours.find("/share/pacequill/sounds/break.wav"), std::string::npos) << ours;
  EXPECT_EQ(FindSoundFile(working.path().toStdString() + "/planted.wav"),
            working.path().toStdString() + "/planted.wav")
      << "a name with a folder is taken as it is";
  QDir::setCurrent(savedFolder);
}

}  // namespace
