// Asset lookup by name.
#include "engine/core/assets.h"

#include <fstream>

#include "engine/core/application.h"

namespace engine {

void Assets::registerTemplate(std::string name, TemplateBuilder builder) {
  // Registering a name again replaces its builder.
  templates_[std::move(name)] = std::move(builder);
}

bool Assets::hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

SceneObject* Assets::instantiate(const std::string& name, SceneObject* parent) {
  auto it = templates_.find(name);
  if (it == templates_.end()) return nullptr;
  World& world = app_.world();
  SceneObject* root = nullptr;
  {
    // The scope covers both building and parenting, so the creation hooks wait until the hierarchy
    // hangs under its final parent. It must close before the return for the caller to get an
    // object whose hooks have run.
    ConstructionScope scope(world);
    root = it->second(app_);
    // A builder may return null, which is passed on to the caller.
    if (root && parent) root->setParent(parent, false);
  }
  return root;
}

void Assets::registerSprite(Sprite sprite) {
  if (sprite.width < 1) sprite.width = 1;
  if (sprite.height < 1) sprite.height = 1;
  // The key is copied out first because the move below may empty the sprite's own name.
  std::string name = sprite.name;
  sprites_[name] = std::move(sprite);
}

const Sprite* Assets::findSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  // Map entries stay put, so this pointer survives other registrations; registering the same name
  // again changes the sprite it points to.
  return it == sprites_.end() ? nullptr : &it->second;
}

void Assets::registerClip(AudioClip clip) {
  std::string name = clip.name;
  clips_[name] = std::move(clip);
}

const AudioClip* Assets::findClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

void Assets::registerJson(std::string name, nlohmann::json value) {
  json_[std::move(name)] = std::move(value);
}

std::optional<nlohmann::json> Assets::loadJson(const std::string& name) const {
  if (auto it = json_.find(name); it != json_.end()) return it->second;
  // Names are plain asset names; anything that climbs out of the assets folder is refused.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  // A leading slash would make the path absolute and replace root_ altogether, hence the check
  // above. A name such as "ui/colors" is accepted and reads ui/colors.json under the root.
  std::ifstream in(root_ / (name + ".json"));
  if (!in) return std::nullopt;
  try {
    return nlohmann::json::parse(in);
  } catch (const std::exception& error) {
    logError("settings asset '" + name + "' is not valid JSON: " + error.what());
    return std::nullopt;
  }
}

}  // namespace engine
