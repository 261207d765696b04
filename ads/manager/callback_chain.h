// CallbackChain<R(Args...)>: a callable value that holds any number of targets and, when called, runs
// them in the order they were added (the game only ever adds). An empty chain counts as "no callback".
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace gunsim {

template <class Signature>
class CallbackChain;

template <class R, class... Args>
class CallbackChain<R(Args...)> {
 public:
  using Target = std::function<R(Args...)>;

  CallbackChain() = default;
  CallbackChain(std::nullptr_t) {}
  // One target; an empty std::function makes an empty chain.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, CallbackChain> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  CallbackChain(F&& target) {
    Add(Target(std::forward<F>(target)));
  }

  // Appends a target; an empty one is ignored.
  void Add(Target target) {
    if (target) targets_.push_back(std::move(target));
  }
  CallbackChain& operator+=(Target target) {
    Add(std::move(target));
    return *this;
  }

  explicit operator bool() const { return !targets_.empty(); }
  bool empty() const { return targets_.empty(); }
  size_t TargetCount() const { return targets_.size(); }
  // The targets in the order they were added, for callers that walk them one at a time.
  const std::vector<Target>& Targets() const { return targets_; }

  // Runs every target in order (over a copy, so a target may add to this chain); a chain with a result
  // answers the last target's result, or a value-initialised R when it is empty.
  R operator()(Args... args) const {
    const std::vector<Target> snapshot = targets_;
    if constexpr (std::is_void_v<R>) {
      for (const Target& target : snapshot) target(args...);
    } else {
      R result{};
      for (const Target& target : snapshot) result = target(args...);
      return result;
    }
  }

 private:
  std::vector<Target> targets_;
};

}  // namespace gunsim
