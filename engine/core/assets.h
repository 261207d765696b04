// The asset store: template objects, sprites, audio clips and JSON settings assets, found by name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

class Application;
class SceneObject;
class Texture;

// A picture known by name; its pixel size is known without loading it.
struct Sprite {
  std::string name;
  int width = 1;
  int height = 1;
  std::filesystem::path file;  // SVG or PNG under assets/, empty for a generated picture
  // Border in pixels for 9-slice drawing (left, bottom, right, top).
  float border[4] = {0, 0, 0, 0};
  // The picture's pixels when it was made at run time from a whole texture (its pivot is the centre,
  // as for every sprite); null for a picture read from `file`.
  std::shared_ptr<Texture> texture = nullptr;
};

struct AudioClip {
  std::string name;
  double length = 0;           // seconds
  std::filesystem::path file;  // WAV under assets/
};

class Assets {
 public:
  // Builds a fresh hierarchy under a new root object and returns it.
  using TemplateBuilder = std::function<SceneObject*(Application&)>;

  Assets(Application& app, std::filesystem::path root) : app_(app), root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  void registerTemplate(std::string name, TemplateBuilder builder);
  bool hasTemplate(const std::string& name) const;
  // A fresh copy of the template at the scene root (or under parent), its onCreate/onEnable run once
  // the whole hierarchy exists; null for a missing name.
  SceneObject* instantiate(const std::string& name, SceneObject* parent = nullptr);

  void registerSprite(Sprite sprite);
  const Sprite* findSprite(const std::string& name) const;
  void registerClip(AudioClip clip);
  const AudioClip* findClip(const std::string& name) const;

  // Registers a settings asset held in memory (tests and generated content); it wins over the file.
  void registerJson(std::string name, nlohmann::json value);
  // The settings asset `name`: registered JSON, else the file `<root>/<name>.json`; none if missing
  // or unreadable (an unreadable file is logged as an error).
  std::optional<nlohmann::json> loadJson(const std::string& name) const;
  // The settings asset read into T through from_json; none (with an error logged) if it does not fit.
  template <class T>
  std::optional<T> loadSettings(const std::string& name) const {
    auto json = loadJson(name);
    if (!json) return std::nullopt;
    try {
      return json->get<T>();
    } catch (const std::exception& error) {
      logError("settings asset '" + name + "' does not fit its record: " + error.what());
      return std::nullopt;
    }
  }

 private:
  Application& app_;
  std::filesystem::path root_;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, AudioClip> clips_;
  std::map<std::string, nlohmann::json> json_;
};

}  // namespace engine
