// The record of every call made into a stand-in SDK and every callback it raised, with arguments and
// the thread each happened on, for tests and the scenario runner to inspect. Safe from any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sdk {

enum class CallKind { Call, Callback };

struct CallRecord {
  uint64_t sequence = 0;  // order of recording across every SDK sharing the log
  CallKind kind = CallKind::Call;
  std::string sdk;   // "ads", "consent", "analytics", "attribution"
  std::string name;  // e.g. "InterstitialAd.load", "InterstitialAd.opened"
  std::vector<std::string> args;
  std::thread::id thread;
  bool onMainThread = false;  // the engine's main thread

  // "name(arg1, arg2)", the form the tests and the scenario runner compare against.
  std::string text() const;
};

class CallLog {
 public:
  void record(CallKind kind, std::string_view sdk, std::string_view name, std::vector<std::string> args);

  std::vector<CallRecord> all() const;
  // Records with this exact name, in order.
  std::vector<CallRecord> named(std::string_view name) const;
  size_t count(std::string_view name) const;
  // The text() of every record of one kind, in order (calls by default).
  std::vector<std::string> texts(CallKind kind = CallKind::Call) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<CallRecord> records_;
  uint64_t next_ = 0;
};

}  // namespace sdk
