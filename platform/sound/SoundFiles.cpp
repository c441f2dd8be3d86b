// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "UserFolders.h"
#include "store/AtomicFile.h"

namespace {

// Finds the file that a sound name stands for and works out how long a wave file plays. A bare
// name is tried in each sound folder in turn and the first regular file wins, so a user's own
// sound hides an installed one of the same name. The length is found by walking the file's chunks:
// the format chunk gives the bytes per second, and the data chunk's size is divided by it.
uint32_t LittleEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

template <size_t Size>
bool ReadBytes(std::ifstream& file, std::array<unsigned char, Size>& bytes) {
  return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), Size));
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The running program's file, as the kernel names it: the bytes of its path, links resolved.
std::string ExecutablePath() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // A result that fills the buffer may have been cut short, so it counts as unknown.
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) {
    return {};
  }
  path.resize(static_cast<size_t>(length));
  return path;
}

}  // namespace

std::vector<std::string> SoundFolders() {
  std::vector<std::string> folders;
  if (const std::string dataHome = DataHome(); !dataHome.empty()) {
    folders.push_back(dataHome + "/pacequill/sounds");
  }
  // bin/pacequill finds share/pacequill/sounds beside bin/.
  if (const std::string executable = ExecutablePath(); !executable.empty()) {
    // The inner call drops the file name and the outer one drops bin: /opt/x/bin/pacequill gives
    // /opt/x/share/pacequill/sounds.
    folders.push_back(FolderOf(FolderOf(executable)) + "/share/pacequill/sounds");
  }
  folders.push_back(PACEQUILL_INSTALLED_SOUNDS);
  return folders;
}

std::string FindSoundFile(const std::string& fileName) {
  if (fileName.empty()) {
    return {};
  }
  if (fileName.find('/') != std::string::npos) {
    return IsRegularFile(fileName) ? fileName : std::string();
  }
  for (const std::string& folder : SoundFolders()) {
    const std::string candidate = folder + "/" + fileName;
    if (IsRegularFile(candidate)) {
      return candidate;
    }
  }
  return {};
}

std::optional<std::chrono::milliseconds> WaveDuration(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 12> header{};
  if (!ReadBytes(file, header) || std::string(header.begin(), header.begin() + 4) != "RIFF" ||
      std::string(header.begin() + 8, header.end()) != "WAVE") {
    return std::nullopt;
  }
  uint32_t bytesPerSecond = 0;
  std::array<unsigned char, 8> chunk{};
  while (ReadBytes(file, chunk)) {
    const std::string id(chunk.begin(), chunk.begin() + 4);
    const uint32_t size = LittleEndian32(chunk.data() + 4);
    // Chunks start at even offsets, so one of 5 bytes takes up 6.
    const uint32_t padded = size + (size & 1);
    if (id == "fmt " && size >= 16) {
      std::array<unsigned char, 16> format{};
      if (!ReadBytes(file, format)) {
        return std::nullopt;
      }
      bytesPerSecond = LittleEndian32(format.data() + 8);
      // 16 bytes are already read, so a format chunk of 18 skips 2 more.
      file.seekg(padded - 16, std::ios::cur);
    } else if (id == "data") {
      // Without a rate from an earlier format chunk there is nothing to divide by.
      if (bytesPerSecond == 0) {
        return std::nullopt;
      }
      // Multiplied in 64 bits, as size * 1000 can exceed 32: 88200 bytes at 44100 a second give
      // 2000 ms.
      return std::chrono::milliseconds(uint64_t{size} * 1000 / bytesPerSecond);
    } else {
      file.seekg(padded, std::ios::cur);
    }
  }
  return std::nullopt;
}
