// The id of a tween: none, an integer or a text. Tweens are killed and completed by id.
#pragma once

#include <string>
#include <variant>

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int id) : value_(id) {}
  TweenId(std::string id) : value_(std::move(id)) {}
  TweenId(const char* id) : value_(std::string(id)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, int, std::string> value_;
};

}  // namespace engine
