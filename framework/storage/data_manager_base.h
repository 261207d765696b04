// Base of scene components that keep their data in one file of the data directory: the file is named
// SAVEFILE + ".gd", where SAVEFILE is "game" until the first data manager is created and the
// application identifier from then on, for the rest of the run.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "framework/storage/file_data.h"

namespace gunsim {

class DataManagerBase : public engine::Component {
 public:
  static inline std::string SAVEFILE = "game";

  // Offered to derived managers; this class acts on none of them.
  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;

  // Makes SAVEFILE the application identifier. Derived managers that override it call it first.
  void onCreate() override;

  // Deletes all stored preferences, then the file.
  void Reset();

 protected:
  template <class T>
  T Load() {
    return FileData::Load<T>(SAVEFILE, false);
  }
  // A failure is passed on to error when it is set.
  template <class T>
  void Save(const T& saveData, std::function<void(const std::exception&)> error = {}) {
    FileData::Save<T>(
        SAVEFILE, saveData,
        [error = std::move(error)](const std::exception& failure) {
          if (error) error(failure);
        },
        false);
  }
};

}  // namespace gunsim
