// Checks that a record written back to JSON says everything a stored file says: every key of the file is
// one of the record's fields (so no key is silently dropped), with the same value (numbers within float
// precision).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

inline void ExpectSaysAllOf(const nlohmann::json& stored, const nlohmann::json& written,
                            const std::string& at = "") {
  if (stored.is_object() && written.is_object()) {
    for (const auto& [key, value] : stored.items()) {
      if (!written.contains(key)) {
        ADD_FAILURE() << at << "/" << key << " is not a field of the record";
        continue;
      }
      ExpectSaysAllOf(value, written[key], at + "/" + key);
    }
  } else if (stored.is_array() && written.is_array() && stored.size() == written.size()) {
    for (size_t i = 0; i < stored.size(); ++i)
      ExpectSaysAllOf(stored[i], written[i], at + "/" + std::to_string(i));
  } else if (stored.is_number() && written.is_number()) {
    const double a = stored.get<double>(), b = written.get<double>();
    EXPECT_LE(std::abs(a - b), 1e-6 * std::max(1.0, std::abs(a))) << at;
  } else {
    EXPECT_EQ(stored, written) << at;
  }
}

}  // namespace testing_support
