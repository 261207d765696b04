// File storage: one object per file "<data directory>/<name>.gd", in binary object serialisation
// (cereal's portable binary archive, so T needs a cereal serialize function). The file starts with the
// type tag of T (engine::SaveTypeName<T>, specialisable) and a checksum of the content, so a file that
// holds another type, or was damaged, is refused rather than misread. Saves replace the file atomically.
// Nothing here raises to the caller: saves report through the log and the error action, loads give T's
// default (an empty optional or pointer when T is one), deletes only log.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "engine/core/log.h"
#include "engine/storage/save_type_name.h"

namespace gunsim {

class FileData {
 public:
  using ErrorAction = std::function<void(const std::exception&)>;

  FileData() = delete;

  // Writes data to the file; on failure logs an exception report and calls error (when set).
  template <class T>
  static void Save(const std::string& fileName, const T& data, const ErrorAction& error = {},
                   bool debugLog = false);
  // The object in the file; T's default when the file is missing or cannot be read as a T.
  template <class T>
  static T Load(const std::string& fileName, bool debugLog = false);
  // Deletes the file if it exists.
  static void Delete(const std::string& fileName);

  // "<data directory>/<fileName>.gd"; throws std::runtime_error when no application runs.
  static std::filesystem::path PathOf(const std::string& fileName);

 private:
  // The file's bytes: header (magic, type tag, content length and checksum), then the content.
  static std::string Encode(const std::string& typeTag, const std::string& content);
  // The content of a file written for typeTag; throws std::runtime_error for anything else.
  static std::string Decode(const std::string& bytes, const std::string& typeTag);
  static void Write(const std::string& fileName, const std::string& bytes, bool debugLog);
  // The file's bytes; none (with the not-found warning when asked) when it is missing.
  static std::optional<std::string> Read(const std::string& fileName, bool debugLog);
  static void ReportSaveFailure(const std::string& fileName, const std::exception& failure,
                                const ErrorAction& error);
  // The same for a failure that is not a std::exception (thrown by the object's own serialize code).
  static void ReportUnknownSaveFailure(const std::string& fileName, const ErrorAction& error);
  static void ReportLoadFailure(const std::string& fileName);
  static void LogLoaded(const std::string& fileName, bool debugLog);
};

template <class T>
void FileData::Save(const std::string& fileName, const T& data, const ErrorAction& error, bool debugLog) {
  try {
    std::ostringstream content;
    {
      cereal::PortableBinaryOutputArchive archive(content);
      archive(data);
    }
    Write(fileName, Encode(engine::SaveTypeName<T>::name(), content.str()), debugLog);
  } catch (const std::exception& failure) {
    ReportSaveFailure(fileName, failure, error);
  } catch (...) {
    ReportUnknownSaveFailure(fileName, error);
  }
}

template <class T>
T FileData::Load(const std::string& fileName, bool debugLog) {
  try {
    std::optional<std::string> bytes = Read(fileName, debugLog);
    if (!bytes) return T{};
    std::istringstream content(Decode(*bytes, engine::SaveTypeName<T>::name()));
    T value{};
    {
      cereal::PortableBinaryInputArchive archive(content);
      archive(value);
    }
    LogLoaded(fileName, debugLog);
    return value;
  } catch (...) {
    ReportLoadFailure(fileName);
    return T{};
  }
}

}  // namespace gunsim
