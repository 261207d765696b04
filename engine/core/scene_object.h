// Scene objects: a named node of the scene tree with an active flag, a layer, a transform and
// components it owns. Game code keeps Ref<SceneObject>, never a raw pointer across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/child_list.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class SceneObject : public Lifetime {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs pending onCreate/onEnable (parent first); deactivating runs onDisable (children
  // first) and stops the routines hosted below.
  void setActive(bool active);
  bool isDestroying() const { return destroying_; }
  // Kept across scene loads (the mark always lands on the root of the object's tree).
  bool keptAcrossLoads() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  size_t childCount() const { return children_.size(); }
  SceneObject* child(size_t index) const { return children_.at(index); }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Moves this object under parent (null: to the scene root), as its last child, keeping its world
  // position and rotation when asked.
  void setParent(SceneObject* parent, bool worldPositionStays = false);
  // setParent(parent) and setActive(active) as one change: the hooks that the two make run once,
  // after both, as one activation or deactivation (none when the object ends as active as it was).
  void setParentAndActive(SceneObject* parent, bool active);
  // A direct child by name, or null.
  SceneObject* findChild(std::string_view name) const;
  // A descendant by a path of names joined by '/', or null.
  SceneObject* find(std::string_view path) const;
  // The names from the scene root down to this object, joined by '/'.
  std::string path() const;

  // Adds a component; on an active object its onCreate and onEnable run before this returns.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }
  // The first component that is a T (its exact type or one derived from it).
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& c : children_.objects())
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  World& world() const { return world_; }
  // A small number that no other live object of its world has, given to a new object once this one
  // is freed: for tables indexed by object (World::objectAt finds the object again).
  uint32_t index() const { return index_; }
  // Unique among all the objects its world ever made: tells a new object with this one's index or
  // address from this one.
  uint64_t serial() const { return serial_; }

  // Whether this object or anything below it moved, turned or scaled, was re-parented, re-ordered or
  // (de)activated, or gained or lost a child after the given change epoch (World::closeChangeEpoch).
  bool changedSince(uint64_t epoch) const { return changeEpoch_ > epoch; }

 private:
  friend class World;
  friend class Component;
  friend class ChildList;
  void attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy(bool parentActive);
  // Runs the activation or deactivation that a change of the active flags or of the parent made,
  // when it changed whether the object is active in the hierarchy (wasActive: before the change).
  void settleActivity(bool wasActive);
  void activityChanged(bool parentActive);
  void setParentKeepingPose(SceneObject* parent);
  // Whether this object is the given one or above it: moving it there would make a cycle.
  bool isAncestorOf(const SceneObject* object) const;
  // Moves this object from its list to the end of the new parent's; false when it is in none.
  bool moveUnder(SceneObject* parent);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
    for (auto& c : children_.objects()) c->collect<T>(out, includeInactive);
  }

  // What spawning, moving and (de)activating touch comes first, together; the names last.
  World& world_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool kept_ = false;
  uint32_t index_ = 0;
  uint64_t serial_ = 0;
  size_t slot_ = 0;           // its place in the parent's (or the world's root) list
  uint64_t changeEpoch_ = 0;  // the last change epoch in which this subtree changed
  SceneObject* parent_ = nullptr;
  Transform transform_;
  ChildList children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

inline void ChildList::append(std::unique_ptr<SceneObject> object) {
  // A list used as a queue drops its empty front before it would grow into it.
  if (front_ >= 32 && front_ * 2 >= slots_.size()) dropFront();
  object->slot_ = base_ + slots_.size();
  slots_.push_back(std::move(object));
}

inline std::unique_ptr<SceneObject> ChildList::take(const SceneObject& object) {
  const size_t at = position(object.slot_);
  if (at >= slots_.size() || slots_[at].get() != &object) return nullptr;
  std::unique_ptr<SceneObject> taken = std::move(slots_[at]);
  if (at == front_ && at + 1 < slots_.size() && slots_[at + 1])
    ++front_;  // the first of several, followed by another: the front grows by one
  else
    emptied(at);
  return taken;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}

}  // namespace engine
