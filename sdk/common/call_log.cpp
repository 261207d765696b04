// The stand-ins' call record.
#include "sdk/common/call_log.h"

#include "engine/core/thread.h"

namespace sdk {

std::string CallRecord::text() const {
  std::string out = name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i];
  }
  return out + ")";
}

void CallLog::record(CallKind kind, std::string_view sdk, std::string_view name,
                     std::vector<std::string> args) {
  CallRecord r;
  r.kind = kind;
  r.sdk = sdk;
  r.name = name;
  r.args = std::move(args);
  r.thread = std::this_thread::get_id();
  r.onMainThread = engine::isMainThread();
  std::lock_guard lock(mutex_);
  r.sequence = next_++;
  records_.push_back(std::move(r));
}

std::vector<CallRecord> CallLog::all() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<CallRecord> CallLog::named(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<CallRecord> out;
  for (auto& r : records_)
    if (r.name == name) out.push_back(r);
  return out;
}

size_t CallLog::count(std::string_view name) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& r : records_)
    if (r.name == name) ++n;
  return n;
}

std::vector<std::string> CallLog::texts(CallKind kind) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& r : records_)
    if (r.kind == kind) out.push_back(r.text());
  return out;
}

void CallLog::clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace sdk
