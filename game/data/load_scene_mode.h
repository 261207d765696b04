// How a scene load treats the current scene. The engine replaces it on every load (the only mode the
// game uses).
#pragma once

namespace gunsim {

enum class LoadSceneMode { Single };

}  // namespace gunsim
