// Word splitting and readers for stepped-control commands.
#include "sdk/common/command.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace sdk {

std::optional<std::vector<std::string>> splitCommandWords(std::string_view line) {
  std::vector<std::string> words;
  std::string current;
  bool inWord = false;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        current += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        current += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words.push_back(std::move(current));
      current.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '"') {
      quoted = true;
    } else {
      current += c;
    }
  }
  if (quoted) return std::nullopt;
  if (inWord) words.push_back(std::move(current));
  return words;
}

std::optional<double> parseNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  std::string text(word);
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> parseInteger(std::string_view word) {
  if (word.empty()) return std::nullopt;
  std::string text(word);
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> parseFlag(std::string_view word) {
  if (word == "true" || word == "on" || word == "yes" || word == "1") return true;
  if (word == "false" || word == "off" || word == "no" || word == "0") return false;
  return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> splitKeyValue(std::string_view word) {
  auto eq = word.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(word.substr(0, eq)), std::string(word.substr(eq + 1)));
}

std::string joinWords(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

}  // namespace sdk
