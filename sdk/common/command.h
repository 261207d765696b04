// The words of a stepped-control command ("fill ca-app-pub-1/2 0.5", "native u headline=\"Two words\"")
// and the helpers that read them, shared by every stand-in's command(...) entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

struct CommandResult {
  bool ok = true;
  std::string message;  // what went wrong, or a short answer for inspection commands

  static CommandResult done(std::string message = {}) { return {true, std::move(message)}; }
  static CommandResult fail(std::string message) { return {false, std::move(message)}; }
};

// Splits on blanks; double quotes group words (`key="two words"` keeps its blank) and \" is a quote.
// An unterminated quote yields nullopt.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view line);

// Strict number and flag readers: the whole word must be used.
std::optional<double> parseNumber(std::string_view word);
std::optional<long long> parseInteger(std::string_view word);
std::optional<bool> parseFlag(std::string_view word);  // true/false, on/off, yes/no, 1/0

// "key=value" split at the first '='; nullopt without one.
std::optional<std::pair<std::string, std::string>> splitKeyValue(std::string_view word);

std::string joinWords(const std::vector<std::string>& words, size_t from);

}  // namespace sdk
