// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecordLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/AtomicFile.h"

namespace {

RecordLock* current = nullptr;

// Reading is all a lock needs, so a lock file that its owner made read-only still works. A
// link is followed, so every copy locks the one file it leads to; a pipe does not block.
int OpenExisting(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Never through a link: a link that leads nowhere must not make a file where it points.
int OpenNew(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                S_IRUSR | S_IWUSR);
}

// As the settings store decides whether it can save: a new file replaces the record there.
bool TakesNewFiles(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

enum class Locking { Locked, HeldElsewhere, Unsupported };

Locking LockExclusively(int descriptor) {
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    return Locking::Locked;
  }
  return errno == EWOULDBLOCK ? Locking::HeldElsewhere : Locking::Unsupported;
}

// Whether the path, its links followed, still names the file that is open.
bool NamesOpenFile(const std::string& path, int descriptor) {
  struct stat open {};
  struct stat named {};
  return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void Close(int& descriptor) {
  if (descriptor >= 0) {
    ::close(descriptor);
    descriptor = -1;
  }
}

}  // namespace

RecordLock::RecordLock(const std::string& recordPath)
    : recordPath_(recordPath),
      lockPath_(recordPath.empty() ? "" : recordPath + ".lock"),
      folderPath_(recordPath.empty() ? "" : FolderOf(lockPath_)) {}

RecordLock::~RecordLock() {
  // The file stays: removing it would let a copy that has just opened it lock a file that
  // the next copy no longer finds.
  Release();
  if (current == this) {
    current = nullptr;
  }
}

RecordLock* RecordLock::Current() {
  return current;
}

std::string RecordLock::Refusal() const {
  return QCoreApplication::translate("RecordLock", "%1; this one ends without touching it")
      .arg(QString::fromStdString(reason_))
      .toStdString();
}

bool RecordLock::Take() {
  reason_.clear();
  if (lockPath_.empty()) {
    return true;  // no home folder: no record is read or written anywhere
  }
  MakeOwnerOnlyFolder(folderPath_);
  if (folderDescriptor_ < 0 && !LockFolder()) {
    Release();
    return RefuseAsInUse();
  }
  // The lock file can be replaced between its opening and its locking: what is locked must
  // be what the path names once it is locked.
  FileLocking file = fileDescriptor_ >= 0 ? FileLocking::Locked : LockFile();
  if (file == FileLocking::Locked && !NamesOpenFile(lockPath_, fileDescriptor_)) {
    Close(fileDescriptor_);
    file = LockFile();
    if (file == FileLocking::Locked && !NamesOpenFile(lockPath_, fileDescriptor_)) {
      Close(fileDescriptor_);
      Refuse(QCoreApplication::translate("RecordLock", "it is being replaced").toStdString());
      file = FileLocking::Refused;
    }
  }
  if (file == FileLocking::Refused || file == FileLocking::NoneCanBeMade) {
    // Where no lock file can be made, no copy can save the record either: none is kept away.
    Release();
  }
  if (Holds()) {
    heldOnce_ = true;
    if (current == nullptr) {
      current = this;
    }
  }
  return file != FileLocking::Refused;
}

bool RecordLock::Confirm() {
  if (!heldOnce_) {
    return true;
  }
  const bool folderKept = folderDescriptor_ < 0 || NamesOpenFile(folderPath_, folderDescriptor_);
  const bool fileKept = fileDescriptor_ < 0 || NamesOpenFile(lockPath_, fileDescriptor_);
  if (Holds() && folderKept && fileKept) {
    return true;
  }
  // What still holds is kept while the rest is taken again, so that no other copy can come
  // between.
  if (!folderKept) {
    Close(folderDescriptor_);
  }
  if (!fileKept) {
    Close(fileDescriptor_);
  }
  return Take();
}

// A folder that a plain rm cannot take away while this copy runs. Where the folder cannot be
// opened or its file system locks no folders, the lock file guards alone. False when another
// copy holds it.
bool RecordLock::LockFolder() {
  folderDescriptor_ = ::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderDescriptor_ < 0) {
    return true;
  }
  switch (LockExclusively(folderDescriptor_)) {
    case Locking::Locked:
      return true;
    case Locking::HeldElsewhere:
      Close(folderDescriptor_);
      return false;
    case Locking::Unsupported:
      Close(folderDescriptor_);
      return true;
  }
  return true;
}

RecordLock::FileLocking RecordLock::LockFile() {
  int descriptor = OpenExisting(lockPath_);
  if (descriptor < 0 && errno == ENOENT) {
    descriptor = OpenNew(lockPath_);
    if (descriptor < 0 && errno == EEXIST) {
      descriptor = OpenExisting(lockPath_);  // made by another copy just now, or a link
    }
  }
  if (descriptor < 0) {
    const int error = errno;
    if (!TakesNewFiles(folderPath_)) {
      return FileLocking::NoneCanBeMade;
    }
    // Missing after all, where a file could be made: a link that leads nowhere.
    Refuse(error == ENOENT
               ? QCoreApplication::translate("RecordLock", "it is a link that leads nowhere")
                     .toStdString()
               : std::strerror(error));
    return FileLocking::Refused;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    Refuse(QCoreApplication::translate("RecordLock", "it is not a regular file").toStdString());
    return FileLocking::Refused;
  }
  switch (LockExclusively(descriptor)) {
    case Locking::Locked:
      fileDescriptor_ = descriptor;
      return FileLocking::Locked;
    case Locking::HeldElsewhere:
      ::close(descriptor);
      RefuseAsInUse();
      return FileLocking::Refused;
    case Locking::Unsupported:
      break;
  }
  const int error = errno;
  ::close(descriptor);
  // A file system without locks guards nothing, here or in any other copy.
  std::fprintf(
      stderr, "pacequill: %s\n",
      qPrintable(QCoreApplication::translate(
                     "RecordLock", "%1 cannot be locked (%2); a second copy is not noticed")
                     .arg(QString::fromStdString(lockPath_),
                          QString::fromLocal8Bit(std::strerror(error)))));
  return FileLocking::Unsupported;
}

void RecordLock::Release() {
  Close(fileDescriptor_);
  Close(folderDescriptor_);
}

bool RecordLock::RefuseAsInUse() {
  reason_ = QCoreApplication::translate(
                "RecordLock", "another running Pacequill uses the settings file %1 (it holds %2)")
                .arg(QString::fromStdString(recordPath_), QString::fromStdString(lockPath_))
                .toStdString();
  return false;
}

bool RecordLock::Refuse(const std::string& why) {
  reason_ = QCoreApplication::translate("RecordLock",
                                        "the lock %1 cannot be taken (%2), and without it another "
                                        "copy could overwrite the settings file %3")
                .arg(QString::fromStdString(lockPath_), QString::fromStdString(why),
                     QString::fromStdString(recordPath_))
                .toStdString();
  return false;
}
