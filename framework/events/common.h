// Common: class-wide log, warning and assertion helpers. Messages are written with their text form;
// formats are composite formats ("{0}", "{1:00.00}", see composite_format.h). A context scene object
// is named at the end of the line, " (context: Path/To/Object)", the log having no other place for it.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/helpers/composite_format.h"

namespace engine {
class SceneObject;
}

namespace gunsim {

class Common {
 public:
  Common() = delete;

  static void Log(const FormatArg& message);
  template <class First, class... Rest>
  static void Log(std::string_view format, const First& first, const Rest&... rest) {
    Log(FormatArg(Format(format, first, rest...)));
  }

  static void LogWarning(const FormatArg& message, const engine::SceneObject* context);
  template <class... Args>
  static void LogWarning(const engine::SceneObject* context, std::string_view format, const Args&... args) {
    LogWarning(FormatArg(Format(format, args...)), context);
  }

  // Each writes the warning only when the condition is false.
  static void Warning(bool condition, const FormatArg& message) {
    if (!condition) LogWarning(message, nullptr);
  }
  static void Warning(bool condition, const FormatArg& message, const engine::SceneObject* context) {
    if (!condition) LogWarning(message, context);
  }
  template <class... Args>
  static void Warning(bool condition, const engine::SceneObject* context, std::string_view format,
                      const Args&... args) {
    if (!condition) LogWarning(context, format, args...);
  }

  // Each throws std::runtime_error when the condition is false: with no message, with the message,
  // or with the formatted one.
  static void Assert(bool condition) {
    if (!condition) throw std::runtime_error("");
  }
  static void Assert(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
  }
  template <class First, class... Rest>
  static void Assert(bool condition, std::string_view format, const First& first, const Rest&... rest) {
    if (!condition) throw std::runtime_error(Format(format, first, rest...));
  }

 private:
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(format, list);
  }
};

}  // namespace gunsim
