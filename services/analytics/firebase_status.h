// FirebaseStatus: states of the analytics service; only Initialing and Initialized are ever set.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

// Numbers the analytics states explicitly and, through the table below, ties each value to its
// text for code that works with enum names.
enum class FirebaseStatus : int32_t {
  UnAvailable = 0,
  Checking = 1,
  Available = 2,
  Initialing = 3,
  Initialized = 4,
  Getting = 5,
  Completed = 6,
  Faulted = 7,
  Canceled = 8,
  TimeOut = 9,
  NoInternet = 10,
  UnkownError = 11,
  Success = 12,
  Fetching = 13,
  Pending = 14
};

}  // namespace gunsim

// Stands outside gunsim because a specialization has to be declared in the template's own
// namespace or one enclosing it.
template <>
struct engine::EnumNames<gunsim::FirebaseStatus> {
  using S = gunsim::FirebaseStatus;
  // Each text repeats its enumerator letter for letter; a new state needs its pair added here by
  // hand.
  static constexpr std::pair<S, std::string_view> entries[] = {
      {S::UnAvailable, "UnAvailable"}, {S::Checking, "Checking"},       {S::Available, "Available"},
      {S::Initialing, "Initialing"},   {S::Initialized, "Initialized"}, {S::Getting, "Getting"},
      {S::Completed, "Completed"},     {S::Faulted, "Faulted"},         {S::Canceled, "Canceled"},
      {S::TimeOut, "TimeOut"},         {S::NoInternet, "NoInternet"},   {S::UnkownError, "UnkownError"},
      {S::Success, "Success"},         {S::Fetching, "Fetching"},       {S::Pending, "Pending"}};
};
