/*
 * Replaces a file by way of a temporary one and makes missing folders. The new contents are
 * written and flushed under a temporary name before the rename puts them in place, and only then
 * is the folder flushed. FolderOf() serves both the flush and the climb to missing parent folders.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

bool WriteAll(int descriptor, const std::string& contents) {
  size_t written = 0;
  // write() may take only part of the bytes, so the loop goes on from where it stopped.
  while (written < contents.size()) {
    const ssize_t step = ::write(descriptor, contents.data() + written, contents.size() - written);
    if (step < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    written += static_cast<size_t>(step);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool ReplaceFileContents(const std::string& path, const std::string& contents) {
  // Beside the target, since rename() cannot cross file systems.
  std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  const std::string temporary(name.data());
  const bool written = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 &&
                       WriteAll(descriptor, contents) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool MakeOwnerOnlyFolder(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode);
  }
  const std::string above = FolderOf(path);
  // The climb ends at "/" or ".", which FolderOf() returns unchanged.
  if (above != path && !MakeOwnerOnlyFolder(above)) {
    return false;
  }
  return ::mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}
