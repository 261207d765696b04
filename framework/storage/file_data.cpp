// File layout, atomic writes and the log lines of FileData.
#include "framework/storage/file_data.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/storage/files.h"
#include "framework/helpers/date_time.h"

namespace gunsim {
namespace {

// Wraps serialised content in a checked header and moves it to and from disk for the Save and Load
// templates. A save runs through Encode and then Write, a load through Read and then Decode, and
// both locate the file with PathOf. Encode and Decode must agree field by field: magic, 4-byte tag
// length, tag, 8-byte content length, 8-byte checksum, content. Errors thrown here are caught in
// the templates, which call the Report functions to log them.
constexpr char kMagic[4] = {'G', 'S', 'F', 'D'};
constexpr size_t kMaxTagLength = 4096;

// Writes the lowest byte first whatever the machine's own byte order: 300 in 4 bytes becomes 2C 01
// 00 00.
void putLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// The caller must have checked that at + bytes lies within the string, as no bounds are tested
// here.
uint64_t getLittleEndian(const std::string& in, size_t at, int bytes) {
  uint64_t value = 0;
  // Without the unsigned char step, a byte such as FF could widen to a negative number and set all
  // the higher bits.
  for (int i = 0; i < bytes; ++i) value |= uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// FNV-1a, enough to notice a damaged or cut file.
uint64_t checksum(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (char c : bytes) {
    // The cast gives the same sum whether char is signed or not, so files stay readable across
    // platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace

std::filesystem::path FileData::PathOf(const std::string& fileName) {
  auto* app = engine::Application::current();
  if (!app) throw std::runtime_error("FileData: no application is running, so there is no data directory");
  return app->dataDirectory() / (fileName + ".gd");
}

std::string FileData::Encode(const std::string& typeTag, const std::string& content) {
  // Uses the same limit as Decode, so no file is written that would be refused for its tag length
  // when loaded.
  if (typeTag.size() > kMaxTagLength) throw std::runtime_error("FileData: type tag too long: " + typeTag);
  std::string bytes(kMagic, sizeof kMagic);
  putLittleEndian(bytes, typeTag.size(), 4);
  bytes += typeTag;
  putLittleEndian(bytes, content.size(), 8);
  putLittleEndian(bytes, checksum(content), 8);
  bytes += content;
  return bytes;
}

std::string FileData::Decode(const std::string& bytes, const std::string& typeTag) {
  const auto corrupt = [] {
    return std::runtime_error("FileData: the file is not a saved object or is damaged");
  };
  // At least 8 bytes are needed before the tag length can be read.
  if (bytes.size() < sizeof kMagic + 4 || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
    throw corrupt();
  size_t at = sizeof kMagic;
  const uint64_t tagLength = getLittleEndian(bytes, at, 4);
  at += 4;
  // The 16 covers the content length and checksum after the tag. A 10-byte tag starts at 8, so the
  // file needs at least 34 bytes. Limiting tagLength first bounds the reads below.
  if (tagLength > kMaxTagLength || bytes.size() < at + tagLength + 16) throw corrupt();
  const std::string storedTag = bytes.substr(at, tagLength);
  at += tagLength;
  // Tested before the content, so a file of another type gets its own message instead of being
  // called damaged.
  if (storedTag != typeTag)
    throw std::runtime_error("FileData: the file holds a " + storedTag + ", not a " + typeTag);
  const uint64_t length = getLittleEndian(bytes, at, 8);
  const uint64_t sum = getLittleEndian(bytes, at + 8, 8);
  at += 16;
  // The length must match exactly, so both a cut file and one with extra bytes at the end are
  // refused. The size check above keeps this subtraction from wrapping; empty content gives 0 on
  // both sides.
  if (length != bytes.size() - at) throw corrupt();
  std::string content = bytes.substr(at);
  if (checksum(content) != sum) throw corrupt();
  return content;
}

void FileData::Write(const std::string& fileName, const std::string& bytes, bool debugLog) {
  const std::filesystem::path path = PathOf(fileName);
  // Has to be asked before the write, after which the file exists either way; it only selects the
  // log text.
  const bool existed = engine::fileExists(path);
  engine::writeFileAtomic(path, bytes);
  if (!debugLog) return;
  if (existed) {
    engine::logInfo("[FileData] Save Done: " + fileName + " " + DateTime::Now().ToString() + "\n" +
                    path.string());
  } else {
    engine::logInfo("[FileData] Save Done: " + fileName + "\n" + path.string());
  }
}

std::optional<std::string> FileData::Read(const std::string& fileName, bool debugLog) {
  const std::filesystem::path path = PathOf(fileName);
  std::optional<std::string> bytes = engine::readFile(path);
  if (!bytes && debugLog) engine::logWarning("[LoadData] Error " + fileName + " NOT found");
  return bytes;
}

void FileData::Delete(const std::string& fileName) {
  try {
    // PathOf is called inside the try, so its error when no application is running is logged as
    // well.
    engine::deleteFile(PathOf(fileName));
  } catch (const std::exception& failure) {
    engine::logException("[FileData] Delete " + fileName, failure);
  }
}

void FileData::ReportSaveFailure(const std::string& fileName, const std::exception& failure,
                                 const ErrorAction& error) {
  engine::logException("[FileData] Save " + fileName, failure);
  if (!error) return;
  // An exception from the caller's action is logged and stops here, which keeps Save from raising.
  try {
    error(failure);
  } catch (...) {
    engine::logCurrentException("[FileData] error action of Save " + fileName);
  }
}

// Call this only from within a catch block, since the log call reports the exception being
// handled.
void FileData::ReportUnknownSaveFailure(const std::string& fileName, const ErrorAction& error) {
  engine::logCurrentException("[FileData] Save " + fileName);
  if (!error) return;
  try {
    error(std::runtime_error("FileData: the object for " + fileName + " could not be written"));
  } catch (...) {
    engine::logCurrentException("[FileData] error action of Save " + fileName);
  }
}

void FileData::ReportLoadFailure(const std::string& fileName) {
  engine::logCurrentException("[FileData] Load " + fileName);
}

void FileData::LogLoaded(const std::string& fileName, bool debugLog) {
  if (debugLog) engine::logInfo("[LoadData] Done: " + fileName);
}

}  // namespace gunsim
