// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>

#include "Exceptions.h"
#include "UnprivilegedRun.h"
#include "store/AtomicFile.h"
#include "store/Registry.h"

namespace {

// Runs TRegistry against real files in a temporary folder and judges it by the bytes, modes and
// links it leaves there. A typical test puts a record in place with Write, opens the key, writes
// values and calls CloseKey, which is when the values reach the disk. The result is then read back
// raw through Read or through a second TRegistry, so that it comes from the file and not from the
// first object's memory. The rest covers saves and loads that must fail: there the test checks
// both the message, caught by ErrorOf, and that the file on disk is unharmed.
const char* kKey = "Software\\Fennimark\\Pacequill\\1.0";
const char* kHeader = "Windows Registry Editor Version 5.00\n\n";
const char* kSection = "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n";

class RegistryTest : public ::testing::Test {
 protected:
  // The subfolder is not made by the fixture, so a test that calls neither Write nor mkpath starts
  // without it and leaves its creation to the store.
  std::string Path() const { return folder_.path().toStdString() + "/pacequill/user.reg"; }

  // The stream is a temporary that dies at the end of its statement, so the contents are flushed
  // and closed before the caller opens the file. A file already there is truncated and keeps its
  // mode.
  void Write(const std::string& contents) const {
    QDir().mkpath(folder_.path() + "/pacequill");
    std::ofstream(Path(), std::ios::binary) << contents;
  }

  std::string Folder() const { return folder_.path().toStdString() + "/pacequill"; }

  // Uses lstat, so a link is not followed, and masks off the file type: a regular file with
  // st_mode 0100640 gives 0640.
  static unsigned ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
  }

  // A missing file gives an empty string and no failure here, so a wrong path shows up in the
  // caller's comparison.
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
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one. The key stays open in the registry handed back.
    EXPECT_TRUE(registry.OpenKey(kKey, false));
    return registry;
  }

  // Neither the load nor the save opens the record; the save fails at its first value.
  void ExpectNeitherLoadedNorSaved(const std::string& what) const {
    TRegistry load(Path());
    EXPECT_FALSE(load.OpenKey(kKey, false)) << what;
    // A second object, so that nothing the failed load left in the first can influence the save.
    TRegistry save(Path());
    EXPECT_FALSE(save.OpenKey(kKey, true)) << what;
    EXPECT_EQ(ErrorOf([&] { save.WriteInteger("Left", 1); }), "Failed to set data for 'Left'")
        << what;
    // Runs outside ErrorOf: closing after the failed write must not throw again, or the test fails
    // with the exception.
    save.CloseKey();
  }

  // Catches ERegistryException alone; an exception of another type escapes and fails the test. The
  // text "no error" stands for a normal return, so that success can be compared like any message.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ERegistryException& error) {
      return error.what();
    }
    return "no error";
  }

  // Each test gets a fixture of its own and so a fresh folder, which is deleted with its contents
  // at the end. A test that takes write permission away must give it back, or an ordinary user
  // could not empty the folder.
  QTemporaryDir folder_;
};

TEST_F(RegistryTest, AMissingFileOrKeyOpensOnlyWhenCreated) {
  TRegistry registry(Path());
  EXPECT_FALSE(registry.OpenKey(kKey, false));
  // The refused open must leave no trace on disk either.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path())));
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.CloseKey();
  // No value was written, yet the created key must be in the file once it is closed.
  EXPECT_NE(Read(Path()).find(kSection), std::string::npos);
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

  // A new object has to parse the file, so the values below have made the whole trip to disk and
  // back.
  TRegistry again(Path());
  ASSERT_TRUE(again.OpenKey(kKey, false));
  EXPECT_EQ(again.ReadInteger("Left"), -8);
  // Written as "Width" and read as "width": names are matched without regard to case.
  EXPECT_EQ(again.ReadInteger("width"), 433);
  EXPECT_EQ(again.ReadString("Work"), "25");
  EXPECT_EQ(again.ReadString("Empty"), "");
  EXPECT_TRUE(again.ValueExists("Empty"));
  EXPECT_FALSE(again.ValueExists("Absent"));
  // An absent text reads as empty, just like "Empty" above, so ValueExists is what tells the two
  // apart.
  EXPECT_EQ(again.ReadString("Absent"), "");
  // Numbers are stored as 32 bits in eight lower-case hex digits. -8 becomes fffffff8 in two's
  // complement, and 433 is 256 + 176 + 1, or 000001b1. The values keep the order in which they
  // were written.
  EXPECT_NE(Read(Path()).find("\"Left\"=dword:fffffff8\n\"Width\"=dword:000001b1\n"),
            std::string::npos);
}

TEST_F(RegistryTest, TextsAreReadUnexpandedUpToTheFirstNull) {
  TRegistry registry = OpenWith(
      "\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00\n"
      "\"Nulls\"=hex(1):61,00,00,00,62,00,00,00\n"
      "\"Unterminated\"=hex(1):61,00,62,00\n"
      "\"Empty binary\"=hex:\n"
      "\"Empty dword\"=hex(4):\n");
  // The bytes are UTF-16 with the low byte first: 25,00 is '%' and 48,00 is 'H'. The name between
  // the percent signs must come back as it stands and not be replaced by the environment's value.
  EXPECT_EQ(registry.ReadString("Expand"), "%HOME%");
  EXPECT_EQ(registry.ReadString("Nulls"), "a");
  // The data ends without a null, so its length has to end the text: four bytes give two
  // characters.
  EXPECT_EQ(registry.ReadString("Unterminated"), "ab");
  // Data of no length reads as an empty text whatever its type, although binary data with bytes in
  // it is refused as a text in the next test.
  EXPECT_EQ(registry.ReadString("Empty binary"), "");
  EXPECT_EQ(registry.ReadString("Empty dword"), "");
}

TEST_F(RegistryTest, WrongTypesAndLongDataGiveTheRegistryErrors) {
  // Texts are counted in 8-bit characters with their null: "100" is four bytes, as a
  // number is, so it is of the wrong type; "1000" is five and too long to be read.
  TRegistry registry = OpenWith(
      "\"Five\"=\"5\"\n"
      "\"Hundred\"=\"100\"\n"
      "\"Letters\"=\"abc\"\n"
      "\"Empty\"=\"\"\n"
      "\"Thousand\"=\"1000\"\n"
      "\"Wide\"=hex(1):31,00,30,00,00,00\n"
      "\"Long\"=hex(4):01,02,03,04,05\n"
      "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\n"
      "\"Bytes\"=hex:01,02\n"
      "\"Number\"=dword:00000001\n");
  struct Case {
    std::function<void()> read;
    const char* error;
  };
  // Size is judged before type. Up to four bytes, a value that is not a number gives the type
  // error: "5" counts as two bytes, "abc" as four, and "Wide" holds "10", which is three with its
  // null. Beyond four bytes the read itself fails, even for "Long", which has a number's type but
  // five bytes. An absent value gives the same message as one that is too long.
  const Case cases[] = {
      {[&] { registry.ReadInteger("Five"); }, "Invalid data type for 'Five'"},
      {[&] { registry.ReadInteger("Hundred"); }, "Invalid data type for 'Hundred'"},
      {[&] { registry.ReadInteger("Letters"); }, "Invalid data type for 'Letters'"},
      {[&] { registry.ReadInteger("Empty"); }, "Invalid data type for 'Empty'"},
      {[&] { registry.ReadInteger("Thousand"); }, "Failed to get data for 'Thousand'"},
      {[&] { registry.ReadInteger("Wide"); }, "Invalid data type for 'Wide'"},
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

TEST_F(RegistryTest, KeysAndValuesOfOthersAreKept) {
  // The foreign key holds an eight-byte number, a type that ReadInteger refuses, so it has to
  // survive the rewrite without being readable through the methods used here.
  Write(std::string(kHeader) +
        "; a note of the user's\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n\"Theirs\"=hex(b):01,00,00,00,00,00,00,00\n\n" +
        kSection + "\"Colour\"=\"blue\"\n\"Work\"=\"10\"\n");
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("Work", "25");
  registry.CloseKey();
  const std::string written = Read(Path());
  EXPECT_NE(written.find("[HKEY_CURRENT_USER\\Software\\Other]\n"
                         "\"Theirs\"=hex(b):01,00,00,00,00,00,00,00\n"),
            std::string::npos);
  // "Work" is replaced where it stood, after "Colour", and not moved or added a second time.
  EXPECT_NE(written.find(std::string(kSection) + "\"Colour\"=\"blue\"\n\"Work\"=\"25\"\n"),
            std::string::npos);
}

TEST_F(RegistryTest, ANewFileAndFolderAreTheOwnersOnlyAndExistingModesAreKept) {
  struct Case {
    unsigned folderBefore;  // 0: no folder yet
    unsigned fileBefore;    // 0: no file yet
    unsigned folderAfter;
    unsigned fileAfter;
  };
  // The rows go from nothing on disk to both present. What the store creates gets 0700 and 0600,
  // even a new file in a 0755 folder; what exists keeps its mode exactly, including the unusual
  // 0604.
  for (const Case c : {Case{0, 0, 0700, 0600}, Case{0755, 0, 0755, 0600},
                       Case{0750, 0640, 0750, 0640}, Case{0700, 0604, 0700, 0604}}) {
    // Each row starts without the folder, so that no mode or file of the row before it remains.
    QDir(QString::fromStdString(Folder())).removeRecursively();
    if (c.folderBefore != 0) {
      ASSERT_EQ(mkdir(Folder().c_str(), c.folderBefore), 0);
      // mkdir takes the umask's bits away from the mode it is given: under a umask of 077, 0755
      // would become 0700. chmod sets the exact mode.
      ASSERT_EQ(chmod(Folder().c_str(), c.folderBefore), 0);
    }
    if (c.fileBefore != 0) {
      Write(std::string(kHeader) + kSection + "\"Work\"=\"10\"\n");
      ASSERT_EQ(chmod(Path().c_str(), c.fileBefore), 0);
    }
    TRegistry registry(Path());
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString("Work", "25");
    registry.CloseKey();
    EXPECT_EQ(ModeOf(Folder()), c.folderAfter) << std::oct << c.folderBefore << " " << c.fileBefore;
    EXPECT_EQ(ModeOf(Path()), c.fileAfter) << std::oct << c.folderBefore << " " << c.fileBefore;
    EXPECT_NE(Read(Path()).find("\"Work\"=\"25\""), std::string::npos);
  }
}

TEST_F(RegistryTest, APathThatCannotHoldTheFileFailsTheFirstWriteEvenForRoot) {
  // Below a regular file no folder can be made, and /proc/self takes no new file; a user
  // without a home folder has no path at all.
  Write("not a folder");
  for (const std::string& path :
       {Path() + "/user.reg", std::string("/proc/self/user.reg"), std::string()}) {
    TRegistry registry(path);
    // The open reports its failure by returning false; the exception comes with the first write.
    EXPECT_FALSE(registry.OpenKey(kKey, true)) << path;
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Left", 1); }), "Failed to set data for 'Left'");
    // After the failed write there is nothing left to save, so closing must stay quiet.
    EXPECT_EQ(ErrorOf([&] { registry.CloseKey(); }), "no error");
  }
  // The first path used this file as if it were a folder, and it must not have been replaced by
  // one.
  EXPECT_EQ(Read(Path()), "not a folder");
}

TEST_F(RegistryTest, ARecordWithoutWriteAccessIsNeitherLoadedNorRewritten) {
  // Mode bits do not hold root back, so the cases below mean something only for an ordinary user.
  // When the call returns true, this process leaves the test here.
  if (RanAsUnprivilegedUser()) {
    return;
  }
  const std::string before = std::string(kHeader) + kSection + "\"Work\"=\"10\"\n";
  struct Case {
    const char* what;
    unsigned folderMode;
    unsigned fileMode;
  };
  for (const Case c : {Case{"a read-only file", 0700, 0400}, Case{"a read-only folder", 0500, 0600},
                       Case{"both", 0500, 0400}}) {
    // The row before may have left the folder at 0500. On the first row there is no folder yet,
    // and the call fails without consequence, so its result is not checked.
    chmod(Folder().c_str(), 0700);
    Write(before);
    ASSERT_EQ(chmod(Path().c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(Folder().c_str(), c.folderMode), 0);

    ExpectNeitherLoadedNorSaved(c.what);

    EXPECT_EQ(ModeOf(Path()), c.fileMode) << c.what;
    EXPECT_EQ(ModeOf(Folder()), c.folderMode) << c.what;
    EXPECT_EQ(Read(Path()), before) << c.what;
    // One file means that the refused save left no temporary file and no copy beside the record.
    EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).size(), 1) << c.what;
  }
  chmod(Folder().c_str(), 0700);
}

TEST_F(RegistryTest, AFolderThatBecomesReadOnlyFailsTheSaveAndKeepsTheFile) {
  if (RanAsUnprivilegedUser()) {
    return;
  }
  const std::string before = std::string(kHeader) + kSection + "\"Work\"=\"10\"\n";
  Write(before);
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("Work", "25");
  registry.WriteString("Break", "5");
  // Permission goes away after the key was opened, so the open has succeeded and it is the save
  // inside CloseKey that meets the read-only folder.
  ASSERT_EQ(chmod(Folder().c_str(), 0500), 0);
  // Two values were waiting to be saved; the message names the first one written, not the last.
  EXPECT_EQ(ErrorOf([&] { registry.CloseKey(); }), "Failed to set data for 'Work'");
  chmod(Folder().c_str(), 0700);
  EXPECT_EQ(Read(Path()), before);
}

TEST_F(RegistryTest, ASaveWritesTheFileOnceAndRemovesWhatAKilledSaveLeft) {
  const std::string before = std::string(kHeader) + kSection + "\"TotalWork\"=\"3725\"\n";
  Write(before);
  // What a kill in the middle of a save leaves behind: a half-written temporary file.
  const std::string left = Path() + ".tmp-Ab12Cd";
  std::ofstream(left, std::ios::binary) << "Windows Registry Editor Ver";
  // Two near misses that the clean-up must spare: the first has the record's name but seven
  // characters after "tmp-" where the real leftover has six, and the second belongs to another
  // file.
  const std::string others[] = {Folder() + "/user.reg.tmp-notours", Folder() + "/other.tmp-Ab12Cd"};
  for (const std::string& other : others) {
    std::ofstream(other) << "keep";
  }

  TRegistry registry(Path());
  // Opened without the create flag, which matters for a key that is missing; an existing one can
  // still be written to.
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  EXPECT_EQ(registry.ReadString("TotalWork"), "3725");
  registry.WriteString("TotalWork", "3726");
  registry.WriteString("Work", "25");
  EXPECT_EQ(Read(Path()), before) << "nothing reaches the file before the key is closed";
  registry.CloseKey();
  const std::string after = Read(Path());
  // The changed value keeps its place and the new one follows it.
  EXPECT_NE(after.find("\"TotalWork\"=\"3726\"\n\"Work\"=\"25\"\n"), std::string::npos) << after;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(left)));
  for (const std::string& other : others) {
    EXPECT_EQ(Read(other), "keep") << other;
  }
}

TEST_F(RegistryTest, AnythingButARegularFileIsNeitherOpenedNorReplaced) {
  // The cases create their entry directly at Path(), so its folder has to exist first.
  QDir().mkpath(QString::fromStdString(Folder()));
  struct Case {
    const char* what;
    std::function<void()> make;
    // The type that lstat must still report afterwards. For the links it is the link's own type
    // and not that of the target.
    mode_t type;
  };
  const Case cases[] = {
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0); }, S_IFIFO},
      {"a folder", [&] { ASSERT_EQ(mkdir(Path().c_str(), 0700), 0); }, S_IFDIR},
      {"a link to an endless device", [&] { ASSERT_EQ(symlink("/dev/zero", Path().c_str()), 0); },
       S_IFLNK},
      {"a link to a named pipe",
       [&] {
         const std::string pipe = Folder() + "/pipe";
         unlink(pipe.c_str());
         ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
         ASSERT_EQ(symlink(pipe.c_str(), Path().c_str()), 0);
       },
       S_IFLNK},
      {"a socket",
       [&] {
         const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The comparison is strict to leave room for the terminating null that strcpy adds.
         ASSERT_LT(Path().size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, Path().c_str());
         // Binding creates the socket's entry in the folder, and closing the descriptor does not
         // remove it, so the store finds it there.
         ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         close(listening);
       },
       S_IFSOCK},
  };
  for (const Case& c : cases) {
    // Two removals because the entry of the row before may be a folder, which rmdir takes, or
    // something else, which QFile::remove takes. The one that does not apply fails, and its result
    // is ignored.
    QFile::remove(QString::fromStdString(Path()));
    QDir().rmdir(QString::fromStdString(Path()));
    c.make();
    // A blocked open would never return: the test then opens the pipe's other end itself,
    // as often as needed, so as to end with a failure instead of hanging.
    auto attempt = std::async(std::launch::async, [&] {
      TRegistry load(Path());
      const bool loaded = load.OpenKey(kKey, false);
      TRegistry save(Path());
      const bool created = save.OpenKey(kKey, true);
      // Write and close share one ErrorOf, so the first of them to throw supplies the message.
      std::string error = ErrorOf([&] {
        save.WriteInteger("Left", 1);
        save.CloseKey();
      });
      return std::make_tuple(loaded, created, error);
    });
    if (attempt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << c.what << ": the store waits on it";
      while (attempt.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        // With O_NONBLOCK this open returns at once even when nobody is reading. If a reader is
        // blocked in its own open, this releases it, and the close then gives it the end of the
        // file.
        close(open(Path().c_str(), O_WRONLY | O_NONBLOCK));
      }
    }
    const auto [loaded, created, error] = attempt.get();
    EXPECT_FALSE(loaded) << c.what;
    EXPECT_FALSE(created) << c.what;
    EXPECT_EQ(error, "Failed to set data for 'Left'") << c.what;
    struct stat status {};
    ASSERT_EQ(lstat(Path().c_str(), &status), 0) << c.what;
    EXPECT_EQ(status.st_mode & S_IFMT, c.type) << c.what << " is left as it was";
  }
}

// readlink does not terminate what it writes. The zeroed buffer, with its last byte held back,
// does that, so even a target cut to 4095 bytes ends properly.
std::string LinkOf(const std::string& path) {
  char target[4096] = {};
  return readlink(path.c_str(), target, sizeof target - 1) > 0 ? target : "(no link)";
}

// Lists hidden and special entries as well, so a leftover temporary file or a dangling link counts
// too.
QStringList FilesIn(const std::string& folder) {
  return QDir(QString::fromStdString(folder))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Dotfile managers keep the settings file elsewhere and leave a link in its place.
TEST_F(RegistryTest, ALinkedRecordIsWrittenWhereItsLinksLeadAndTheyStay) {
  const std::string dotfiles = folder_.path().toStdString() + "/dotfiles";
  const std::string target = dotfiles + "/pacequill/user.reg";
  QDir().mkpath(QString::fromStdString(dotfiles + "/pacequill"));
  QDir().mkpath(QString::fromStdString(Folder()));
  std::ofstream(target) << kHeader << kSection << "\"Work\"=\"10\"\n";
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // A link to a link, each relative to its own folder.
  ASSERT_EQ(symlink("../dotfiles/user.reg", Path().c_str()), 0);
  // The chain runs from Path() through dotfiles/user.reg to dotfiles/pacequill/user.reg. Resolving
  // the second link against the first link's folder would miss the file.
  ASSERT_EQ(symlink("pacequill/user.reg", (dotfiles + "/user.reg").c_str()), 0);

  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  EXPECT_EQ(registry.ReadString("Work"), "10");
  registry.WriteString("Work", "25");
  registry.CloseKey();
  EXPECT_EQ(LinkOf(Path()), "../dotfiles/user.reg");
  EXPECT_EQ(LinkOf(dotfiles + "/user.reg"), "pacequill/user.reg");
  EXPECT_NE(Read(target).find("\"Work\"=\"25\""), std::string::npos);
  // The target's own mode is kept, as for a record without links.
  EXPECT_EQ(ModeOf(target), 0640u);
  // Both folders are checked, since a temporary file could be left beside the link or beside the
  // target.
  EXPECT_EQ(FilesIn(Folder()), QStringList{"user.reg"});
  EXPECT_EQ(FilesIn(dotfiles + "/pacequill"), QStringList{"user.reg"});

  // A damaged file behind the links is kept aside beside itself, and the next save writes
  // the new record where the links lead.
  std::ofstream(target) << "damaged";
  TRegistry damaged(Path());
  EXPECT_FALSE(damaged.OpenKey(kKey, false));
  ASSERT_TRUE(damaged.SetAsidePath());
  // The expected folder is made canonical because the reported path has its links resolved, and
  // the temporary folder may itself lie behind one.
  EXPECT_EQ(FolderOf(*damaged.SetAsidePath()),
            QDir(QString::fromStdString(dotfiles + "/pacequill")).canonicalPath().toStdString());
  EXPECT_EQ(Read(*damaged.SetAsidePath()), "damaged");
  // The same object goes on after the failed load: with the damaged file out of the way, it can
  // create the key anew.
  ASSERT_TRUE(damaged.OpenKey(kKey, true));
  damaged.WriteString("Work", "5");
  damaged.CloseKey();
  EXPECT_EQ(LinkOf(Path()), "../dotfiles/user.reg");
  EXPECT_NE(Read(target).find("\"Work\"=\"5\""), std::string::npos);
}

TEST_F(RegistryTest, ALinkToWhereNothingCanBeWrittenFailsTheSaveAndStaysEvenForRoot) {
  QDir().mkpath(QString::fromStdString(Folder()));
  struct Case {
    const char* what;
    std::string target;
    std::string back;  // where the target links to in turn, if it is made a link
  };
  const std::string other = Folder() + "/other.reg";
  const Case cases[] = {
      {"a loop", other, Path()},
      {"a folder that takes no file", "/proc/self/user.reg", ""},
  };
  for (const Case& c : cases) {
    QFile::remove(QString::fromStdString(Path()));
    QFile::remove(QString::fromStdString(other));
    ASSERT_EQ(symlink(c.target.c_str(), Path().c_str()), 0);
    // With a link back, Path() leads to other.reg and other.reg to Path(), so resolving them never
    // reaches a file.
    if (!c.back.empty()) {
      ASSERT_EQ(symlink(c.back.c_str(), c.target.c_str()), 0);
    }
    ExpectNeitherLoadedNorSaved(c.what);
    EXPECT_EQ(LinkOf(Path()), c.target) << c.what;
    // The count covers the test's own links, two for the loop and one otherwise, so anything the
    // failed save left behind would raise it.
    EXPECT_EQ(FilesIn(Folder()).size(), c.back.empty() ? 1 : 2) << c.what;
  }
}

// A record padded with comment lines to this many bytes.
std::string RecordOfSize(size_t size) {
  std::string record = std::string(kHeader) + kSection + "\"TotalWork\"=\"3725\"\n";
  while (record.size() + 2 <= size) {
    // A line takes three bytes besides its x's, so one that fits exactly has the remaining bytes
    // less three. With just two bytes left the subtraction wraps round, the minimum picks 100, and
    // the line overshoots.
    record += "; " + std::string(std::min<size_t>(size - record.size() - 3, 100), 'x') + "\n";
  }
  // Cuts an overshooting line back, or adds the one newline still missing. The size must be at
  // least that of the header, section and total, or the cut would reach into them.
  record.resize(size, '\n');
  return record;
}

// Handed to SetOwnValues before the key is opened, since a load already needs to know which values
// to leave out of the record's limit.
const std::vector<std::string> kOwnValues = {"Left", "Top",   "Width",  "Height",  "TotalWork",
                                             "Work", "Break", "Repeat", "FirstRun"};

// A record whose keys and values besides the program's own take exactly `size` bytes as a
// save writes them: another program's key, `lines` that a save writes as `written`, and a
// text that fills up; then the program's key with a total of its own.
std::string RecordBesidesOwnValuesOf(size_t size, const std::string& lines = "",
                                     const std::string& written = "") {
  const std::string other = "[HKEY_CURRENT_USER\\Software\\Other]\n";
  const std::string padStart = "\"Pad\"=\"";
  const std::string padEnd = "\"\n\n";  // the line's end and the blank line after the key
  // Counts the lines as `written`, not as they stand in the file, since the limit is on the saved
  // form. Without extra lines this is 38 + 35 + 7 + 3 = 83 bytes, so a size of 1000 gets 917 x's.
  // A size below this sum would wrap round in the subtraction.
  const size_t fixed =
      std::strlen(kHeader) + other.size() + written.size() + padStart.size() + padEnd.size();
  return kHeader + other + lines + padStart + std::string(size - fixed, 'x') + padEnd + kSection +
         "\"TotalWork\"=\"3725\"\n";
}

TEST_F(RegistryTest, AFileThatCannotBeParsedOrIsTooLargeIsKeptAsideAndNeverOverwritten) {
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"damaged", "TotalWork=123456 (edited by hand)\n"},
      {"a file beyond the file limit", RecordOfSize(TRegistry::kFileSizeLimit + 1)},
      {"a record beyond the record limit",
       RecordBesidesOwnValuesOf(TRegistry::kRecordSizeLimit + 1)},
  };
  for (const Case& c : cases) {
    // Also removes the copy that the row before set aside.
    QDir(QString::fromStdString(Folder())).removeRecursively();
    Write(c.contents);
    TRegistry registry(Path());
    registry.SetOwnValues(kOwnValues);
    EXPECT_FALSE(registry.OpenKey(kKey, false)) << c.what;
    ASSERT_TRUE(registry.SetAsidePath()) << c.what;
    EXPECT_NE(registry.SetAsidePath()->find("/pacequill/user.reg.bad-"), std::string::npos);
    EXPECT_EQ(Read(*registry.SetAsidePath()), c.contents) << c.what;
    // The bad file was moved and not copied, which leaves its name free for a new record.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path()))) << c.what;

    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString("TotalWork", "0");
    registry.CloseKey();
    // Read again after the save, because a new record must not cost the user the old contents.
    EXPECT_EQ(Read(*registry.SetAsidePath()), c.contents) << c.what;
    EXPECT_NE(Read(Path()).find("\"TotalWork\"=\"0\""), std::string::npos) << c.what;
  }
}

TEST_F(RegistryTest, AFileOfTheLimitsSizeIsRead) {
  // One byte less than the file refused in the test above, so the two fix the limit from both
  // sides.
  Write(RecordOfSize(TRegistry::kFileSizeLimit));
  TRegistry registry(Path());
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  EXPECT_EQ(registry.ReadString("TotalWork"), "3725");
  EXPECT_FALSE(registry.SetAsidePath());
}

// A save writes every record in one form: a blank line after each key, the keys above its own,
// eight digits to a number, two to a byte, UTF-8. A record written more briefly grows, and
// must still be read at the next start, however close to the limit it was; the limit is the
// record's, not the file's, so a UTF-16 file is read at twice the size.
TEST_F(RegistryTest, ARecordAtTheLimitThatASaveMakesLargerIsReadAgainAfterEverySave) {
  struct Shape {
    const char* what;
    std::string (*line)(const std::string&);     // as the record was written, one of many
    std::string (*written)(const std::string&);  // as a save writes it
    bool utf16;  // a file twice the size of its record, which a save halves
  };
  const Shape shapes[] = {
      {"keys without blank lines between them",
       [](const std::string& n) { return "[HKEY_CURRENT_USER\\Software\\Other\\K" + n + "]\n"; },
       [](const std::string& n) { return "[HKEY_CURRENT_USER\\Software\\Other\\K" + n + "]\n\n"; },
       false},
      {"short numbers and one-digit bytes",
       [](const std::string& n) { return "\"N" + n + "\"=dword:7\n\"B" + n + "\"=hex:1,2,3\n"; },
       [](const std::string& n) {
         return "\"N" + n + "\"=dword:00000007\n\"B" + n + "\"=hex:01,02,03\n";
       },
       false},
      {"texts in a UTF-16 file",
       [](const std::string& n) { return "\"T" + n + "\"=\"日本語\"\r\n"; },
       [](const std::string& n) { return "\"T" + n + "\"=\"日本語\"\n"; }, true},
  };
  for (const Shape& shape : shapes) {
    std::string lines;
    std::string written;
    // Enough lines for the two forms to differ widely: the missing blank lines come to 20000
    // bytes, and the short numbers and bytes, ten per pair of lines, to 200000.
    for (int i = 0; i < 20000; ++i) {
      lines += shape.line(std::to_string(i));
      written += shape.written(std::to_string(i));
    }
    std::string record = RecordBesidesOwnValuesOf(TRegistry::kRecordSizeLimit, lines, written);
    if (shape.utf16) {
      const std::u16string units = QString::fromStdString(record).toStdU16String();
      // Starts with the byte order mark of little-endian UTF-16. The units are copied as they lie
      // in memory, which matches that mark on a little-endian machine.
      record = "\xFF\xFE" + std::string(reinterpret_cast<const char*>(units.data()),
                                        units.size() * sizeof(char16_t));
    }
    Write(record);

    // Twice, because the second round starts from what the first one saved: growth at each save
    // would show up only there.
    for (int save = 1; save <= 2; ++save) {
      TRegistry load(Path());
      load.SetOwnValues(kOwnValues);
      ASSERT_TRUE(load.OpenKey(kKey, false)) << shape.what << ", before save " << save;
      // Before the first save this is the original 3725, before the second the 3726 that the first
      // one wrote.
      EXPECT_EQ(load.ReadString("TotalWork"), std::to_string(3724 + save)) << shape.what;

      TRegistry registry(Path());
      registry.SetOwnValues(kOwnValues);
      ASSERT_TRUE(registry.OpenKey(kKey, true)) << shape.what;
      // Fills in all the program's own values, most of them new to the record, to show that their
      // growth does not push it over the limit.
      for (const std::string& name : kOwnValues) {
        registry.WriteString(name, "1234567890");
      }
      // Must come after the loop, which has just given "TotalWork" the same digits as the others.
      registry.WriteString("TotalWork", std::to_string(3725 + save));
      registry.CloseKey();
    }
    const std::string after = Read(Path());
    // The UTF-16 file is halved first, since its record takes about half the file's bytes once
    // saved.
    EXPECT_GT(after.size(), shape.utf16 ? record.size() / 2 : record.size()) << shape.what;
    // Two neighbouring entries in their saved form show that the lines were rewritten and kept
    // their order.
    EXPECT_NE(after.find(shape.written("7") + shape.written("8")), std::string::npos) << shape.what;
    TRegistry again(Path());
    again.SetOwnValues(kOwnValues);
    ASSERT_TRUE(again.OpenKey(kKey, false)) << shape.what;
    EXPECT_EQ(again.ReadString("TotalWork"), "3727") << shape.what;

    // One byte more, and the same record is not read.
    Write(RecordBesidesOwnValuesOf(TRegistry::kRecordSizeLimit + 1, lines, written));
    TRegistry beyond(Path());
    beyond.SetOwnValues(kOwnValues);
    EXPECT_FALSE(beyond.OpenKey(kKey, false)) << shape.what;
    EXPECT_TRUE(beyond.SetAsidePath()) << shape.what;
  }
}

TEST_F(RegistryTest, ASaveThatTheNextStartCouldNotReadFailsAndKeepsTheFile) {
  struct Case {
    const char* what;
    const char* name;
    size_t size;
  };
  // The program's own values are not counted against the record's limit, but the file as a
  // whole has one.
  for (const Case c :
       {Case{"another program's value beyond the record limit", "Other",
             TRegistry::kRecordSizeLimit},
        Case{"an own value beyond the file limit", "Work", TRegistry::kFileSizeLimit}}) {
    const std::string before = RecordBesidesOwnValuesOf(1000);
    Write(before);
    TRegistry registry(Path());
    registry.SetOwnValues(kOwnValues);
    ASSERT_TRUE(registry.OpenKey(kKey, true)) << c.what;
    registry.WriteString("TotalWork", "3726");
    // The text alone is as long as the limit, so its name and the rest of the record take it
    // beyond.
    registry.WriteString(c.name, std::string(c.size, '7'));
    // The size is judged when the key is closed. As with other failed saves, the message names the
    // first value written, not the one that is too long.
    EXPECT_EQ(ErrorOf([&] { registry.CloseKey(); }), "Failed to set data for 'TotalWork'")
        << c.what;
    EXPECT_EQ(Read(Path()), before) << c.what;
  }
}

TEST_F(RegistryTest, WritingWithNoKeyOpenFails) {
  // OpenKey is never called, so there is no key for the values to go to.
  TRegistry registry(Path());
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Left", 1); }), "Failed to set data for 'Left'");
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("Work", "1"); }), "Failed to set data for 'Work'");
}

}  // namespace
