// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

RegularFileRead ReadRegularFile(const std::string& path, size_t limit, std::string& contents) {
  contents.clear();
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::NotReadable;
  }
  if (!S_ISREG(status.st_mode)) {
    return RegularFileRead::NotReadable;
  }
  // The path may have been swapped for a pipe since: open without waiting, then look again.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::NotReadable;
  }
  RegularFileRead outcome = RegularFileRead::Read;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    outcome = RegularFileRead::NotReadable;
  } else if (static_cast<unsigned long long>(status.st_size) > limit) {
    outcome = RegularFileRead::TooLarge;
  } else {
    // One byte more than the file's size tells a file that grew meanwhile; it may grow up to
    // the limit, and one byte more tells a file beyond it.
    contents.resize(static_cast<size_t>(status.st_size) + 1);
    size_t filled = 0;
    while (filled <= limit) {
      if (filled == contents.size()) {
        contents.resize(std::min(contents.size() * 2, limit + 1));
      }
      const ssize_t step = ::read(descriptor, contents.data() + filled, contents.size() - filled);
      if (step < 0 && errno == EINTR) {
        continue;
      }
      if (step < 0) {
        outcome = RegularFileRead::NotReadable;
        break;
      }
      if (step == 0) {
        break;
      }
      filled += static_cast<size_t>(step);
    }
    contents.resize(filled);
    if (outcome == RegularFileRead::Read && filled > limit) {
      outcome = RegularFileRead::TooLarge;
    }
  }
  ::close(descriptor);
  if (outcome != RegularFileRead::Read) {
    contents.clear();
  }
  return outcome;
}
