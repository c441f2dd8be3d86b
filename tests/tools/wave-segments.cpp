// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the stretches of a 16-bit PCM wave file that are not silent:
//   wave-segments FILE.wav
// prints one line per stretch, "START_SECONDS LENGTH_SECONDS". A stretch is where the level
// over 10 ms stays above -45 dBFS; gaps shorter than 0.3 s are bridged. A recording that was
// cut short (a header that does not give the data's size) is read to its end.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

uint32_t Read32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wave-segments FILE.wav\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") {
    std::fprintf(stderr, "wave-segments: %s is not a wave file\n", argv[1]);
    return 1;
  }
  uint32_t rate = 0;
  uint32_t channels = 0;
  uint32_t bits = 0;
  size_t at = 12;
  size_t dataStart = 0;
  size_t dataEnd = 0;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
    const uint32_t size = Read32(&bytes[at + 4]);
    if (id == "fmt " && at + 24 <= bytes.size()) {
      channels = bytes[at + 10] | bytes[at + 11] << 8;
      rate = Read32(&bytes[at + 12]);
      bits = bytes[at + 22] | bytes[at + 23] << 8;
    } else if (id == "data") {
      dataStart = at + 8;
      dataEnd = (size == 0 || size > bytes.size() - dataStart) ? bytes.size() : dataStart + size;
      break;
    }
    at += 8 + size + (size & 1);
  }
  if (dataStart == 0 || rate == 0 || channels == 0 || bits != 16) {
    std::fprintf(stderr, "wave-segments: %s is not 16-bit PCM\n", argv[1]);
    return 1;
  }
  const size_t frameBytes = 2 * channels;
  const size_t window = rate / 100;
  const double threshold = 32768.0 * std::pow(10.0, -45.0 / 20.0);
  std::vector<bool> loud;
  for (size_t start = dataStart; start + window * frameBytes <= dataEnd;
       start += window * frameBytes) {
    double sum = 0;
    for (size_t i = 0; i < window * channels; ++i) {
      const auto sample =
          static_cast<int16_t>(bytes[start + 2 * i] | bytes[start + 2 * i + 1] << 8);
      sum += static_cast<double>(sample) * sample;
    }
    loud.push_back(std::sqrt(sum / double(window * channels)) > threshold);
  }
  const size_t bridge = 30;
  size_t i = 0;
  while (i < loud.size()) {
    if (!loud[i]) {
      ++i;
      continue;
    }
    size_t end = i;
    size_t quiet = 0;
    for (size_t j = i; j < loud.size() && quiet <= bridge; ++j) {
      if (loud[j]) {
        end = j;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    std::printf("%.2f %.2f\n", i / 100.0, (end + 1 - i) / 100.0);
    i = end + 1;
  }
  return 0;
}
