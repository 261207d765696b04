// The three tables of the event dispatcher, called in this order for every post.
#pragma once

namespace gunsim {

enum class DispatcherType { Early = 0, Normal = 1, Late = 2 };

}  // namespace gunsim
