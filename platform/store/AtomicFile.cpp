// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Replaces files by writing a temporary one beside the target and renaming it into place, and
// clears away temporaries left by a killed run. Both follow symbolic links to the final target
// first, so they work in the same folder and build the same name prefix. Changing the mark or the
// random length here changes what the cleaning recognises.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryRandomLength = 6;  // the XXXXXX of mkostemp
constexpr int kMostLinks = 40;                // as many as the kernel follows in one path
constexpr size_t kLongestLink = 4096;         // PATH_MAX

bool WriteAll(int descriptor, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t step = ::write(descriptor, contents.data() + written, contents.size() - written);
    if (step < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // A write may take only part of the data, so the loop goes on from where it stopped.
    written += static_cast<size_t>(step);
  }
  return true;
}

// Flushes the folder entry that a rename changed. Failure is ignored, as the new file is already
// in place by then.
void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

// The path with its folder written plainly, without "..", "." or links, where it exists.
std::string Resolved(const std::string& path) {
  // Only the folder is resolved, because the file itself need not exist yet. The buffer comes from
  // malloc, hence the free below.
  char* folder = ::realpath(FolderOf(path).c_str(), nullptr);
  if (folder == nullptr) {
    return path;
  }
  const std::string plain =
      std::string(std::strcmp(folder, "/") == 0 ? "" : folder) + "/" + BaseName(path);
  std::free(folder);
  return plain;
}

}  // namespace

std::optional<std::string> FinalTarget(const std::string& path) {
  std::string target = path;
  // Up to 40 links are followed, and the 41st look must find something that is no link; a loop of
  // links runs out here.
  for (int link = 0; link <= kMostLinks; ++link) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      // A link to a missing file gives that missing path, so a replacement creates the file there
      // and keeps the link.
      return link == 0 ? target : Resolved(target);
    }
    std::string next(kLongestLink, '\0');
    const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
    if (length <= 0 || static_cast<size_t>(length) >= next.size()) {
      return std::nullopt;
    }
    next.resize(static_cast<size_t>(length));
    // A relative link counts from the folder of the link itself: /a/b leading to ../c becomes
    // /a/../c.
    target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
  }
  return std::nullopt;
}

bool ReplaceFileContents(const std::string& path, const std::string& contents, mode_t newFileMode) {
  const std::optional<std::string> target = FinalTarget(path);
  if (!target) {
    return false;
  }
  const std::string& file = *target;
  struct stat old {};
  const bool replacing = ::lstat(file.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) {
    return false;
  }
  std::string pattern = file + kTemporaryMark + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // Made in the target's own folder, since rename cannot cross file systems.
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  const std::string temporary(name.data());
  // Run by root on someone else's file, the file stays theirs; a user who may not give
  // the file away keeps their own, so a failure here changes nothing.
  if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
      ::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    // Written all the same, as the user's own.
  }
  // Applied after the change of owner, which can clear the set-user and set-group bits.
  const mode_t mode = replacing ? (old.st_mode & 07777) : newFileMode;
  // The data must reach the disk before the rename, or a crash could leave the name on an
  // incomplete file.
  const bool written =
      ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, contents) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(file));
  return true;
}

void RemoveLeftTemporaries(const std::string& path) {
  const std::string file = FinalTarget(path).value_or(path);
  const std::string folder = FolderOf(file);
  const std::string prefix = BaseName(file) + kTemporaryMark;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    // For a file named log the prefix is log.tmp- with 8 characters, so only names of exactly 14
    // match.
    if (name.size() != prefix.size() + kTemporaryRandomLength ||
        name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    const std::string temporary = folder + "/" + name;
    struct stat status {};
    // Looks at the entry itself and not at what a link leads to, and spares other users' files.
    if (::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == ::geteuid()) {
      ::unlink(temporary.c_str());
    }
  }
  ::closedir(listing);
}

bool MakeOwnerOnlyFolder(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode);
  }
  if (errno != ENOENT) {
    return false;
  }
  const std::string above = FolderOf(path);
  // FolderOf gives "/" for "/" and "." for ".", which ends the recursion.
  if (above != path && !MakeOwnerOnlyFolder(above)) {
    return false;
  }
  // Another process may have made the folder since the check above.
  return ::mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}
