/*
 * Drives a registry kept as a text file in the .reg format, inside a temporary folder that belongs
 * to one test. A test either seeds the file with Write or OpenWith or lets the registry create it,
 * then opens kKey, because values can be written only while a key is open. Results are checked
 * through the same object, through a second TRegistry that has to load the file afresh, or against
 * the raw text from Read. ErrorOf turns the registry's exceptions into text, so that the exact
 * messages can be compared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "Exceptions.h"
#include "Registry.h"

namespace {

// The key is given to OpenKey without its root; in the file the same key appears as kSection,
// under HKEY_CURRENT_USER.
const char* kKey = "Software\\Fennimark\\Pacequill\\1.0";
const char* kHeader = "Windows Registry Editor Version 5.00\n\n";
const char* kSection = "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n";

class RegistryTest : public ::testing::Test {
 protected:
  // Neither the file nor its pacequill folder exists until Write or the registry makes it, which
  // the tests of creation and of permissions depend on.
  std::string Path() const { return folder_.path().toStdString() + "/pacequill/user.reg"; }

  // Replaces the whole file. The folder is made first because a stream does not create one, and
  // the temporary stream closes at the end of its statement, so the text is on disk before a
  // registry opens it.
  void Write(const std::string& contents) const {
    QDir().mkpath(folder_.path() + "/pacequill");
    std::ofstream(Path(), std::ios::binary) << contents;
  }

  // A file that cannot be opened reads as an empty string, so a search in it finds nothing and the
  // test fails there.
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
  }

  // Opens the key of a file holding these value lines.
  TRegistry OpenWith(const std::string& values) {
    Write(std::string(kHeader) + kSection + values);
    TRegistry registry(Path());
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be
    // used in a function that returns the registry.
    EXPECT_TRUE(registry.OpenKey(kKey, false));
    return registry;
  }

  // Catches ERegistryException only; another exception passes through and fails the test. The text
  // "no error" matches none of the expected messages, so a call that wrongly succeeds shows up in
  // the comparison.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ERegistryException& error) {
      return error.what();
    }
    return "no error";
  }

  QTemporaryDir folder_;
};

TEST_F(RegistryTest, AMissingFileOrKeyOpensOnlyWhenCreated) {
  TRegistry registry(Path());
  // Opening without the create flag must leave the disk untouched, so this has to come before the
  // call that creates the key.
  EXPECT_FALSE(registry.OpenKey(kKey, false));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path())));
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  EXPECT_NE(Read(Path()).find(kSection), std::string::npos);
  // Temporary registries load the file anew, which shows that the key was saved and not just held
  // in memory, and that only the created key is there.
  EXPECT_TRUE(TRegistry(Path()).OpenKey(kKey, false));
  EXPECT_FALSE(TRegistry(Path()).OpenKey("Software\\Other", false));
}

TEST_F(RegistryTest, NumbersAndTextsComeBackAsWritten) {
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteInteger("Left", -8);
  registry.WriteInteger("Width", 433);
  registry.WriteString("Work", "25");
  registry.WriteString("Empty", "");
  registry.CloseKey();

  // A second object, so the values below come from the file and not from what the writer
  // remembers.
  TRegistry again(Path());
  ASSERT_TRUE(again.OpenKey(kKey, false));
  EXPECT_EQ(again.ReadInteger("Left"), -8);
  // Written as "Width": value names are matched without regard to case.
  EXPECT_EQ(again.ReadInteger("width"), 433);
  EXPECT_EQ(again.ReadString("Work"), "25");
  EXPECT_EQ(again.ReadString("Empty"), "");
  // An absent value and an empty one both read as "", so ValueExists is what tells them apart.
  EXPECT_TRUE(again.ValueExists("Empty"));
  EXPECT_FALSE(again.ValueExists("Absent"));
  EXPECT_EQ(again.ReadString("Absent"), "");
  // Numbers are stored as eight lower-case hex digits in two's complement: -8 becomes fffffff8,
  // and 433 = 1*256 + 11*16 + 1 becomes 000001b1. The values also keep the order in which they
  // were written.
  EXPECT_NE(Read(Path()).find("\"Left\"=dword:fffffff8\n\"Width\"=dword:000001b1\n"),
            std::string::npos);
}

// Text held as hex has two bytes to a character, low byte first. Reading stops at the first null
// character or, when there is none, at the end of the data, and a variable name between percent
// signs stays as it is. Data of no length reads as "" even under a type that is not text.
TEST_F(RegistryTest, TextsAreReadUnexpandedUpToTheFirstNull) {
  TRegistry registry = OpenWith(
      "\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00\n"
      "\"Nulls\"=hex(1):61,00,00,00,62,00,00,00\n"
      "\"Unterminated\"=hex(1):61,00,62,00\n"
      "\"Empty binary\"=hex:\n"
      "\"Empty dword\"=hex(4):\n");
  EXPECT_EQ(registry.ReadString("Expand"), "%HOME%");
  EXPECT_EQ(registry.ReadString("Nulls"), "a");
  EXPECT_EQ(registry.ReadString("Unterminated"), "ab");
  EXPECT_EQ(registry.ReadString("Empty binary"), "");
  EXPECT_EQ(registry.ReadString("Empty dword"), "");
}

// ReadInteger has room for four bytes, and data that is too long fails before its type matters.
// With two bytes to a character and a closing null, "5" takes 4 bytes and fails on its type, while
// "100" takes 8 and fails on its size. For the same reason the two bytes of "Bytes" give the type
// error and the five of "Long" the data error.
TEST_F(RegistryTest, WrongTypesAndLongDataGiveTheRegistryErrors) {
  TRegistry registry = OpenWith(
      "\"Five\"=\"5\"\n"
      "\"Hundred\"=\"100\"\n"
      "\"Long\"=hex(4):01,02,03,04,05\n"
      "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\n"
      "\"Bytes\"=hex:01,02\n"
      "\"Number\"=dword:00000001\n");
  struct Case {
    // Holds the call back until ErrorOf runs it inside its try block.
    std::function<void()> read;
    const char* error;
  };
  const Case cases[] = {
      {[&] { registry.ReadInteger("Five"); }, "Invalid data type for 'Five'"},
      {[&] { registry.ReadInteger("Hundred"); }, "Failed to get data for 'Hundred'"},
      {[&] { registry.ReadInteger("Long"); }, "Failed to get data for 'Long'"},
      {[&] { registry.ReadInteger("Quad"); }, "Failed to get data for 'Quad'"},
      {[&] { registry.ReadInteger("Bytes"); }, "Invalid data type for 'Bytes'"},
      {[&] { registry.ReadInteger("Absent"); }, "Failed to get data for 'Absent'"},
      {[&] { registry.ReadString("Number"); }, "Invalid data type for 'Number'"},
      {[&] { registry.ReadString("Bytes"); }, "Invalid data type for 'Bytes'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(c.read), c.error);
  }
}

// A write puts the whole file's content at stake, so another program's key, with a type
// ReadInteger refuses, must come through unchanged, and so must the unrelated value in our own
// key. "Work" is replaced in its place after "Colour", not appended again.
TEST_F(RegistryTest, KeysAndValuesOfOthersAreKept) {
  Write(std::string(kHeader) +
        "; a note of the user's\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n\"Theirs\"=hex(b):01,00,00,00,00,00,00,00\n\n" +
        kSection + "\"Colour\"=\"blue\"\n\"Work\"=\"10\"\n");
  TRegistry registry(Path());
  // The create flag on a key that exists opens it and keeps its values.
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("Work", "25");
  const std::string written = Read(Path());
  EXPECT_NE(written.find("[HKEY_CURRENT_USER\\Software\\Other]\n"
                         "\"Theirs\"=hex(b):01,00,00,00,00,00,00,00\n"),
            std::string::npos);
  EXPECT_NE(written.find(std::string(kSection) + "\"Colour\"=\"blue\"\n\"Work\"=\"25\"\n"),
            std::string::npos);
}

TEST_F(RegistryTest, TheFileAndItsFolderAreTheOwnersOnly) {
  // The file is not seeded with Write here, so both the folder and the file get their permissions
  // from the registry.
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("Work", "25");
  // The struct keyword is needed because stat is also the name of the function called below.
  struct stat file {};
  struct stat folder {};
  ASSERT_EQ(stat(Path().c_str(), &file), 0);
  ASSERT_EQ(stat((folder_.path().toStdString() + "/pacequill").c_str(), &folder), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(RegistryTest, AFolderThatCannotBeWrittenFailsTheWriteAndKeepsTheFile) {
  // /proc/self refuses new files even to root.
  TRegistry procfs("/proc/self/user.reg");
  // The key could not be saved, so it is not open either, and the write after it fails for that
  // value.
  EXPECT_FALSE(procfs.OpenKey(kKey, true));
  EXPECT_EQ(ErrorOf([&] { procfs.WriteInteger("Left", 1); }), "Failed to set data for 'Left'");

  const std::string before = std::string(kHeader) + kSection + "\"Work\"=\"10\"\n";
  Write(before);
  const std::string folder = folder_.path().toStdString() + "/pacequill";
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  // Without write permission on the folder no new file can be made in it, even though user.reg
  // itself stays writable.
  ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
  // Root is not held back by permission bits, so the write would succeed and the check would fail.
  if (geteuid() != 0) {
    EXPECT_EQ(ErrorOf([&] { registry.WriteString("Work", "25"); }),
              "Failed to set data for 'Work'");
    // A failed write must not leave the new value in memory, where it would differ from the file.
    EXPECT_EQ(registry.ReadString("Work"), "10");
  }
  // Given back so that the temporary folder can be emptied and removed when the test ends.
  chmod(folder.c_str(), 0700);
  EXPECT_EQ(Read(Path()), before);
}

TEST_F(RegistryTest, AWriteCutShortLeavesTheOldFileWhole) {
  const std::string before = std::string(kHeader) + kSection + "\"TotalWork\"=\"3725\"\n";
  Write(before);
  // What a crash in the middle of a write leaves behind: a half-written temporary file.
  std::ofstream(Path() + ".tmp-Ab12Cd", std::ios::binary) << "Windows Registry Editor Ver";

  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  EXPECT_EQ(registry.ReadString("TotalWork"), "3725");
  registry.WriteString("TotalWork", "3726");
  // Loading the file again shows that it is still well formed after the write, not just that it
  // contains the new text.
  EXPECT_EQ(TRegistry(Path()).OpenKey(kKey, false), true);
  EXPECT_NE(Read(Path()).find("\"TotalWork\"=\"3726\""), std::string::npos);
  // The leftover is neither read, reused nor deleted by a later write.
  EXPECT_EQ(Read(Path() + ".tmp-Ab12Cd"), "Windows Registry Editor Ver");
}

TEST_F(RegistryTest, AFileThatCannotBeParsedIsKeptAsideAndNeverOverwritten) {
  const std::string garbage = "TotalWork=123456 (edited by hand)\n";
  Write(garbage);
  TRegistry registry(Path());
  // Even an open that may not create anything moves the unreadable file away, leaving its old path
  // free.
  EXPECT_FALSE(registry.OpenKey(kKey, false));
  ASSERT_TRUE(registry.SetAsidePath());
  EXPECT_NE(registry.SetAsidePath()->find("/pacequill/user.reg.bad-"), std::string::npos);
  EXPECT_EQ(Read(*registry.SetAsidePath()), garbage);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path())));

  // The same registry can then start a new file, and SetAsidePath goes on naming the old one,
  // whose text stays as it was.
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("TotalWork", "0");
  EXPECT_EQ(Read(*registry.SetAsidePath()), garbage);
  EXPECT_NE(Read(Path()).find("\"TotalWork\"=\"0\""), std::string::npos);
}

// OpenKey is never called, so there is no key to hold the value; the error is the same as for a
// write that fails on disk.
TEST_F(RegistryTest, WritingWithNoKeyOpenFails) {
  TRegistry registry(Path());
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Left", 1); }), "Failed to set data for 'Left'");
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("Work", "1"); }), "Failed to set data for 'Work'");
}

TEST_F(RegistryTest, TheUsersFileFollowsXdgConfigHome) {
  // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
  // was set is remembered separately.
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(TRegistry::UserFilePath(), "/somewhere/config/pacequill/user.reg");
  // Only an absolute path counts; a relative one gives the same result as no variable, the .config
  // folder in the home directory.
  qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
  EXPECT_EQ(TRegistry::UserFilePath(),
            QDir::homePath().toStdString() + "/.config/pacequill/user.reg");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TRegistry::UserFilePath(),
            QDir::homePath().toStdString() + "/.config/pacequill/user.reg");
  if (wasSet) {
    qputenv("XDG_CONFIG_HOME", saved);
  }
}

}  // namespace
