// Scene object tree operations.
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/thread.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::setActive");
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.markChanged(*this);
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool was = activeInHierarchy_;
  bool now = parentActive && active;
  if (was == now) return;
  if (now) {
    refreshActiveInHierarchy(parentActive);
    world_.activate(*this);
  } else {
    world_.deactivate(*this);
    refreshActiveInHierarchy(parentActive);
  }
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& c : children_) c->refreshActiveInHierarchy(activeInHierarchy_);
}

bool SceneObject::keptAcrossLoads() const {
  const SceneObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->kept_;
}

SceneObject& SceneObject::root() {
  SceneObject* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

int SceneObject::siblingIndex() const {
  if (!parent_) {
    for (size_t i = 0; i < world_.rootCount(); ++i)
      if (world_.root(i) == this) return int(i);
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return int(i);
  return 0;
}

void SceneObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  auto self = std::move(*it);
  list.erase(it);
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, std::move(self));
  world_.markChanged(*this);
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::setParent");
  if (parent == parent_ || parent == this) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Vec3 worldPosition = transform_.position();
  Quat worldRotation = transform_.rotation();
  auto& from = parent_ ? parent_->children_ : world_.roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  auto self = std::move(*it);
  from.erase(it);
  if (parent_) world_.markChanged(*parent_);
  bool wasActive = activeInHierarchy_;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    world_.roots_.push_back(std::move(self));
  }
  // Marked afresh: its old ancestors were marked, its new ones may not be.
  changeEpoch_ = 0;
  world_.markChanged(*this);
  if (worldPositionStays) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
  }
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool now = parentActive && activeSelf_;
  if (now && !wasActive) {
    refreshActiveInHierarchy(parentActive);
    world_.activate(*this);
  } else if (!now && wasActive) {
    world_.deactivate(*this);
    refreshActiveInHierarchy(parentActive);
  }
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    at = at->findChild(head);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void SceneObject::attach(std::unique_ptr<Component> component) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::addComponent");
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_.registerComponent(raw);
}

}  // namespace engine
