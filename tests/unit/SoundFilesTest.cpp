/*
 * Checks the length read from wave files and the search for a sound by name, using the project's
 * own chimes and files made in temporary folders.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "SoundFiles.h"

namespace {

TEST(SoundFilesTest, OurChimesAreWaveFilesOfAboutTheirLength) {
  struct Chime {
    const char* name;
    int milliseconds;
  };
  for (const Chime chime :
       {Chime{"break.wav", 1600}, Chime{"work.wav", 1300}, Chime{"done.wav", 2200}}) {
    const std::string path = std::string(PACEQUILL_SOURCE_SOUNDS) + "/" + chime.name;
    const auto length = WaveDuration(path);
    // Stops here on an empty result, which the next line would dereference.
    ASSERT_TRUE(length) << path;
    EXPECT_EQ(length->count(), chime.milliseconds) << chime.name;
  }
}

TEST(SoundFilesTest, WhatIsNotAWaveFileHasNoLength) {
  QTemporaryDir folder;
  const std::string text = folder.path().toStdString() + "/text.wav";
  // The opening marks are right but no valid chunks follow, so looking at the marks alone would
  // not be enough.
  std::ofstream(text) << "RIFF....WAVEnot really";
  EXPECT_FALSE(WaveDuration(text));
  EXPECT_FALSE(WaveDuration(folder.path().toStdString() + "/absent.wav"));
}

TEST(SoundFilesTest, ABareNameIsLookedUpInTheWorkingFolderFirst) {
  QTemporaryDir folder;
  // The working folder belongs to the whole process, so it is put back for the tests that follow.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  // Not a real wave file: the search goes by name and does not look at the content.
  std::ofstream("mine.wav") << "x";
  EXPECT_EQ(FindSoundFile("mine.wav"), folder.path().toStdString() + "/mine.wav");
  EXPECT_EQ(FindSoundFile("surely-absent.wav"), "");
  EXPECT_EQ(FindSoundFile(folder.path().toStdString() + "/mine.wav"),
            folder.path().toStdString() + "/mine.wav");
  EXPECT_EQ(SoundFolders().front(), folder.path().toStdString());
  QDir::setCurrent(saved);
}

}  // namespace
