/*
 * Finds sound files in an ordered list of folders and works out how long a wave file plays.
 * FindSoundFile tries the SoundFolders in turn and takes the first match, so a user's own file
 * hides an installed one of the same name. WaveDuration walks the file's chunks without reading
 * the samples.
 */
#include "SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstdint>
#include <fstream>

namespace {

uint32_t LittleEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

template <size_t Size>
bool ReadBytes(std::ifstream& file, std::array<unsigned char, Size>& bytes) {
  return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), Size));
}

}  // namespace

std::vector<std::string> SoundFolders() {
  // Relative XDG paths are to be ignored, as the XDG base directory rules say.
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset variable gives an empty text and takes the default too.
  if (!dataHome.startsWith('/')) {
    dataHome = QDir::homePath() + "/.local/share";
  }
  const QString besideExecutable = QCoreApplication::applicationDirPath();
  return {
      QDir::cleanPath(dataHome + "/pacequill/sounds").toStdString(),
      QDir::cleanPath(besideExecutable + "/../share/pacequill/sounds").toStdString(),
      PACEQUILL_INSTALLED_SOUNDS,
  };
}

std::string FindSoundFile(const std::string& fileName) {
  const QString name = QString::fromStdString(fileName);
  if (name.isEmpty()) {
    return {};
  }
  if (name.contains('/')) {
    return QFileInfo(name).isFile() ? fileName : std::string();
  }
  for (const std::string& folder : SoundFolders()) {
    const QFileInfo candidate(QDir(QString::fromStdString(folder)), name);
    if (candidate.isFile()) {
      return candidate.absoluteFilePath().toStdString();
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
    // Chunks start at even offsets: one of 5 bytes is followed by a padding byte and takes up 6.
    const uint32_t padded = size + (size & 1);
    if (id == "fmt " && size >= 16) {
      std::array<unsigned char, 16> format{};
      if (!ReadBytes(file, format)) {
        return std::nullopt;
      }
      bytesPerSecond = LittleEndian32(format.data() + 8);
      // Skips what a longer format chunk holds beyond the 16 bytes read: 2 bytes for a size of 18.
      file.seekg(padded - 16, std::ios::cur);
    } else if (id == "data") {
      // No byte rate has been read before the data, and dividing by zero must be avoided.
      if (bytesPerSecond == 0) {
        return std::nullopt;
      }
      // 88200 bytes at 44100 a second give 2000 ms. In 32 bits the product would overflow from
      // about 4.3 MB of data.
      return std::chrono::milliseconds(uint64_t{size} * 1000 / bytesPerSecond);
    } else {
      file.seekg(padded, std::ios::cur);
    }
  }
  return std::nullopt;
}
