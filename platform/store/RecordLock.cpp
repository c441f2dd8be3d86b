// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecordLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/AtomicFile.h"

namespace {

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

}  // namespace

RecordLock::RecordLock(const std::string& recordPath)
    : recordPath_(recordPath), lockPath_(recordPath.empty() ? "" : recordPath + ".lock") {}

RecordLock::~RecordLock() {
  // The file stays: removing it would let a copy that has just opened it lock a file that
  // the next copy no longer finds.
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

bool RecordLock::Take() {
  if (lockPath_.empty()) {
    return true;  // no home folder: no record is read or written anywhere
  }
  const std::string folder = FolderOf(lockPath_);
  MakeOwnerOnlyFolder(folder);
  int descriptor = OpenExisting(lockPath_);
  if (descriptor < 0 && errno == ENOENT) {
    descriptor = OpenNew(lockPath_);
    if (descriptor < 0 && errno == EEXIST) {
      descriptor = OpenExisting(lockPath_);  // made by another copy just now, or a link
    }
  }
  if (descriptor < 0) {
    const int error = errno;
    if (!TakesNewFiles(folder)) {
      return true;  // then no copy can save the record either
    }
    // Missing after all, where a file could be made: a link that leads nowhere.
    return Refuse(error == ENOENT ? "it is a link that leads nowhere" : std::strerror(error));
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return Refuse("it is not a regular file");
  }
  int locked = 0;
  do {
    locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
      refusal_ = "another running Pacequill uses the settings file " + recordPath_ + " (it holds " +
                 lockPath_ + "); this one ends without touching it";
      return false;
    }
    // A file system without locks guards nothing, here or in any other copy.
    std::fprintf(stderr, "pacequill: %s cannot be locked (%s); a second copy is not noticed\n",
                 lockPath_.c_str(), std::strerror(error));
    return true;
  }
  descriptor_ = descriptor;
  return true;
}

bool RecordLock::Refuse(const std::string& why) {
  refusal_ = "the lock " + lockPath_ + " cannot be taken (" + why +
             "), and without it another copy could overwrite the settings file " + recordPath_ +
             "; this one ends without touching it";
  return false;
}
