// The failures of the engine's stores: the database could not do what was asked, or (a StoreUnavailable)
// its file cannot be used at all just now, which the store has already reported.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The store's file cannot be opened (locked, not permitted, in a folder that cannot be used). The store
// logged the cause when it first met it, so callers need not log it again.
class StoreUnavailable : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace engine
