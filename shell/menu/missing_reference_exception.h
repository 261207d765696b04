// The error raised when a scene lacks something it must hold: a dialog or menu template, or the
// manager that makes them. Its message says what is missing.
#pragma once

#include <stdexcept>
#include <string>

namespace gunsim {

class MissingReferenceException : public std::runtime_error {
 public:
  explicit MissingReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace gunsim
