// Finds the game's WAV files and reads each one's length from its header.
#include "content/templates/game_sounds.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace gunsim {
namespace {

// Lists the sound folder, works out each WAV file's length by walking its chunks, and registers
// the files that read as clips. The length comes from the header alone; the samples are not loaded
// here.
constexpr const char* kSoundFolder = "sounds";

// Goes from the last byte to the first, so the bytes 10 27 00 00 (hex) give 0x2710, which is
// 10000. A count above 4 would shift the high bytes out.
uint32_t ReadLittle(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Seconds of sound in a RIFF/WAVE file of PCM samples, or none when the header does not read.
std::optional<double> WavLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (std::string(header, header + 4) != "RIFF" || std::string(header + 8, header + 12) != "WAVE")
    return std::nullopt;
  // Stays 0 until a format chunk has been read, which is how the data branch knows that one came
  // first.
  uint32_t bytesPerSecond = 0;
  for (;;) {
    unsigned char chunk[8];
    // The loop's way out for a file without a data chunk: after the last chunk, or a skip beyond
    // the end, this read fails.
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return std::nullopt;
    const std::string id(chunk, chunk + 4);
    const uint32_t size = ReadLittle(chunk + 4, 4);
    if (id == "fmt ") {
      std::vector<unsigned char> format(std::max<uint32_t>(size, 16));
      if (!in.read(reinterpret_cast<char*>(format.data()), size) || size < 16) return std::nullopt;
      bytesPerSecond = ReadLittle(format.data() + 8, 4);
    } else if (id == "data") {
      // Also keeps the division below from dividing by zero.
      if (bytesPerSecond == 0) return std::nullopt;
      // 44100 bytes at 88200 bytes per second give 0.5 seconds.
      return double(size) / bytesPerSecond;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to an even length
    }
  }
}

}  // namespace

void RegisterGameSounds(engine::Assets& assets) {
  const std::filesystem::path folder = assets.root() / kSoundFolder;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code passed in, a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the order of registration repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::optional<double> length = WavLength(file);
    if (!length) {
      engine::logWarning("Sound " + file.string() + " is not a readable WAV file; it is left out");
      continue;
    }
    // The clip's path stays relative to the asset root: "sounds/reload.wav" is registered as
    // "reload".
    assets.registerClip(
        {file.stem().string(), *length, std::filesystem::path(kSoundFolder) / file.filename()});
  }
}

}  // namespace gunsim
