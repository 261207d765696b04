// Scene object tree operations.
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/thread.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), transform_(*this), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// Compares the activity before a change with what the flags and parent now give, and acts only on
// a difference. Without a parent, activeSelf_ alone decides. Callers pass the value from before
// the change.
inline void SceneObject::settleActivity(bool wasActive) {
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (wasActive != (parentActive && activeSelf_)) activityChanged(parentActive);
}

void SceneObject::activityChanged(bool parentActive) {
  if (parentActive && activeSelf_) {
    // Flags go up before world_.activate(), so code run by it sees the subtree as active; on the
    // way down they are refreshed only after world_.deactivate().
    refreshActiveInHierarchy(parentActive);
    world_.activate(*this);
  } else {
    world_.deactivate(*this);
    refreshActiveInHierarchy(parentActive);
  }
}

void SceneObject::setActive(bool active) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::setActive");
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.markChanged(*this);
  // activeInHierarchy_ still holds the old value here. Under an inactive parent nothing differs,
  // so only activeSelf_ changes.
  settleActivity(activeInHierarchy_);
}

// Recomputes the whole subtree; a child whose own flag is off stays inactive, and so does all
// below it.
void SceneObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  if (children_.empty()) return;
  for (auto& c : children_.objects()) c->refreshActiveInHierarchy(activeInHierarchy_);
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

// Gives 0 both for the first sibling and for an object its list does not hold.
int SceneObject::siblingIndex() const {
  const size_t index = (parent_ ? parent_->children_ : world_.roots_).indexOf(*this);
  return index == ChildList::npos ? 0 : int(index);
}

void SceneObject::setSiblingIndex(int index) {
  ChildList& list = parent_ ? parent_->children_ : world_.roots_;
  std::unique_ptr<SceneObject> self = list.take(*this);
  if (!self) return;
  // Clamped after the object was taken out: among four siblings three remain, so index 9 becomes
  // 3, the last place, and -1 becomes 0.
  list.insert(size_t(std::clamp(index, 0, int(list.size()))), std::move(self));
  world_.markChanged(*this);
}

// The walk starts at the object itself, so an object counts as its own ancestor and cannot be put
// under itself. Null gives false, which lets a move to the root through.
inline bool SceneObject::isAncestorOf(const SceneObject* object) const {
  for (const SceneObject* p = object; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// Ownership passes through a local between the two lists. The activity flags are left untouched,
// so each caller must settle them afterwards.
inline bool SceneObject::moveUnder(SceneObject* parent) {
  std::unique_ptr<SceneObject> self = (parent_ ? parent_->children_ : world_.roots_).take(*this);
  if (!self) return false;
  // The old parent lost a child and is marked while parent_ still points to it.
  if (parent_) world_.markChanged(*parent_);
  parent_ = parent;
  (parent ? parent->children_ : world_.roots_).append(std::move(self));
  // Marked afresh: its old ancestors were marked, its new ones may not be.
  changeEpoch_ = 0;
  world_.markChanged(*this);
  return true;
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::setParent");
  if (parent == parent_ || isAncestorOf(parent)) return;  // no cycles
  if (worldPositionStays) {
    setParentKeepingPose(parent);
    return;
  }
  const bool wasActive = activeInHierarchy_;
  if (!moveUnder(parent)) return;
  settleActivity(wasActive);
}

void SceneObject::setParentAndActive(SceneObject* parent, bool active) {
  ENGINE_ASSERT_MAIN_THREAD("SceneObject::setParentAndActive");
  const bool wasActive = activeInHierarchy_;
  // A refused move, to the same parent or one that makes a cycle, does not stop the active flag
  // from being applied below.
  const bool moved = parent != parent_ && !isAncestorOf(parent) && moveUnder(parent);
  if (activeSelf_ != active) {
    activeSelf_ = active;
    if (!moved) world_.markChanged(*this);  // moving marked it
  }
  // One settlement for both changes: an inactive object moved under an active parent and switched
  // on is activated once.
  settleActivity(wasActive);
}

void SceneObject::setParentKeepingPose(SceneObject* parent) {
  // The world pose is read (a walk up the old parents) only when it is to be kept.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const bool wasActive = activeInHierarchy_;
  if (!moveUnder(parent)) return;
  // Set after the move so the pose is worked out against the new parent, and before settling so
  // that activation already finds it in place. Scale is not carried over.
  transform_.setPosition(worldPosition);
  transform_.setRotation(worldRotation);
  settleActivity(wasActive);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (auto& c : children_.objects())
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Takes one name per turn: "arm/hand" looks for "arm" here, then "hand" below it. A missing name
// ends the walk with null, and an empty path gives this object.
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
  // Owner and ownership are set before registering, because onCreate may run in there and look up
  // its object or sibling components.
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_.registerComponent(raw);
}

}  // namespace engine
