// The component life cycle over the scene tree.
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/thread.h"

namespace engine {

World::World(Application& app) : app_(app) {}

World::~World() {
  routines_.clear();
  // Objects left at this point are released without hooks (the application ran the quit sequence).
  while (!roots_.empty()) roots_.takeLast();
}

namespace {

// Out of line and cold: the hook calls stay small enough to go in line, as direct virtual calls.
[[gnu::cold, gnu::noinline]] void reportHookFailure(const Component& component, const char* what) {
  logCurrentException(std::string(what) + " of '" + component.object().name() + "'");
}

}  // namespace

template <class Hook>
inline void World::callHook(Component& component, Hook hook, const char* what) {
  try {
    (component.*hook)();
  } catch (...) {
    reportHookFailure(component, what);
  }
}

SceneObject* World::createObject(std::string name, SceneObject* parent) {
  ENGINE_ASSERT_MAIN_THREAD("World::createObject");
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = object.get();
  raw->serial_ = nextSerial_++;
  // The index's entry is made before the object goes into its list, which may fail for want of
  // memory and free it: no entry ever names a freed object.
  if (freeIndices_.empty()) {
    byIndex_.push_back(nullptr);
    freeIndices_.push_back(uint32_t(byIndex_.size() - 1));
  }
  raw->index_ = freeIndices_.back();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.append(std::move(object));
  } else {
    roots_.append(std::move(object));
  }
  freeIndices_.pop_back();
  byIndex_[raw->index_] = raw;
  ++liveObjects_;
  markChanged(*raw);
  return raw;
}

void World::registerComponent(Component* component) {
  component->serial_ = nextSerial_++;
  ++liveComponents_;
  component->orderIndex_ = order_.size();
  order_.push_back(component);
  component->updateKey_ = component->updateOrder();
  auto& updates = updateListFor(component->updateKey_);
  component->updateIndex_ = updates.size();
  updates.push_back(component);
  pendingStart_.push_back(component);
  if (constructionDepth_ > 0) {
    constructing_.push_back(component);
    return;
  }
  if (component->object().activeInHierarchy()) {
    createComponent(*component);
    if (component->enabled_ && component->object().activeInHierarchy() && !component->destroying_)
      enableComponent(*component);
  }
}

void World::endConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<Component*> pending;
  pending.swap(constructing_);
  std::vector<Ref<Component>> refs(pending.begin(), pending.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (c && !c->created_ && c->object().activeInHierarchy() && !c->destroying_) createComponent(*c);
  }
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (c && c->created_ && c->enabled_ && c->object().activeInHierarchy() && !c->destroying_)
      enableComponent(*c);
  }
}

inline void World::createComponent(Component& component) {
  if (component.created_) return;
  component.created_ = true;
  callHook(component, &Component::onCreate, "onCreate");
}

void World::enableComponent(Component& component) {
  if (component.enableCalled_ || !component.created_) return;
  component.enableCalled_ = true;
  callHook(component, &Component::onEnable, "onEnable");
}

void World::disableComponent(Component& component) {
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  callHook(component, &Component::onDisable, "onDisable");
}

inline void World::activateComponent(SceneObject& object, Component& component) {
  if (component.destroying_ || !object.activeInHierarchy_) return;
  createComponent(component);
  if (component.enabled_ && object.activeInHierarchy_) enableComponent(component);
}

void World::activate(SceneObject& object) {
  if (!object.activeInHierarchy_ || object.destroying_) return;
  // Hooks may destroy, deactivate, re-parent or add anything, this object included; nothing is
  // freed while the walk runs (see WalkScope), so the pointers it takes stay valid and their flags
  // tell what the hooks did.
  WalkScope walk(*this);
  if (constructionDepth_ > 0) {
    // The components wait for the construction scope like new ones do.
    for (auto& c : object.components_)
      if (!c->created_) constructing_.push_back(c.get());
  } else if (object.components_.size() == 1) {
    // Most objects have one component: no list to take.
    activateComponent(object, *object.components_.front());
  } else if (!object.components_.empty()) {
    ScratchScope<Component> components(activatingComponents_);
    for (auto& c : object.components_) activatingComponents_.push_back(c.get());
    const size_t end = activatingComponents_.size();
    for (size_t i = components.base; i < end; ++i) activateComponent(object, *activatingComponents_[i]);
  }
  if (object.children_.empty()) return;
  const auto& list = object.children_.objects();
  ScratchScope<SceneObject> children(activatingChildren_);
  for (auto& child : list) activatingChildren_.push_back(child.get());
  const size_t childEnd = activatingChildren_.size();
  for (size_t i = children.base; i < childEnd; ++i)
    if (SceneObject* child = activatingChildren_[i]; child->activeSelf_) activate(*child);
}

void World::deactivate(SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  if (!object.children_.empty()) {
    const auto& children = object.children_.objects();
    for (size_t i = 0; i < children.size(); ++i)
      if (SceneObject* child = children[i].get(); child && child->activeSelf_) deactivate(*child);
  }
  // By index: an onDisable may add a component, which registering enables (the object is still
  // active in the hierarchy here) and this loop then disables in turn.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    c.stopAllRoutines();
    disableComponent(c);
  }
}

void World::destroy(SceneObject* object, double delaySeconds) {
  if (!object || object->destroying_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({object, app_.time().ticks + toTimeTicks(delaySeconds)});
    return;
  }
  markDestroying(*object);
  destroyQueue_.push_back(object);
}

void World::markDestroying(SceneObject& object) {
  object.destroying_ = true;
  for (auto& c : object.components_) c->destroying_ = true;
  for (auto& child : object.children_.objects()) markDestroying(*child);
}

void World::destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::keepAcrossLoads(SceneObject* object) {
  if (!object) return;
  object->root().kept_ = true;
}

SceneObject* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& root : roots_.objects()) {
    if (root->name_ != head || root->destroying_) continue;
    if (slash == std::string_view::npos) return root.get();
    if (SceneObject* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::runStarts() {
  if (pendingStart_.empty()) return;
  // Components that are not yet active keep waiting; those created by an onStart start next frame.
  std::vector<Ref<Component>> due;
  std::vector<Component*> waiting;
  for (Component* c : pendingStart_) {
    if (c->started_ || c->destroying_) continue;
    if (c->created_ && c->isActiveAndEnabled())
      due.emplace_back(c);
    else
      waiting.push_back(c);
  }
  pendingStart_.swap(waiting);
  for (auto& ref : due) {
    Component* c = ref.get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) {
      if (c && !c->started_) pendingStart_.push_back(c);
      continue;
    }
    c->started_ = true;
    callHook(*c, &Component::onStart, "onStart");
  }
}

std::vector<Component*>& World::updateListFor(int key) {
  auto it = std::lower_bound(updateLists_.begin(), updateLists_.end(), key,
                             [](const UpdateList& list, int k) { return list.key < k; });
  if (it == updateLists_.end() || it->key != key) it = updateLists_.insert(it, UpdateList{key, {}});
  return it->components;
}

template <class Hook>
void World::runPerFrame(Hook hook, const char* what) {
  // By key, not by position: a hook may add a component whose key makes a new list. Components
  // added during the pass have not started, so they wait for the next frame either way.
  for (size_t l = 0; l < updateLists_.size(); ++l) {
    const int key = updateLists_[l].key;
    const size_t count = updateLists_[l].components.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = updateLists_[l].components[i];
      if (c && c->started_ && c->isActiveAndEnabled()) callHook(*c, hook, what);
    }
    while (l < updateLists_.size() && updateLists_[l].key != key) ++l;  // a list was inserted before it
  }
}

void World::runUpdates() { runPerFrame(&Component::onUpdate, "onUpdate"); }

void World::runLateUpdates() { runPerFrame(&Component::onLateUpdate, "onLateUpdate"); }

void World::flushDestroyed() {
  // Reached from a hook inside an activation walk: the walk holds plain pointers, so the freeing
  // waits for the next flush.
  if (walkDepth_ > 0) return;
  const TimeTicks now = app_.time().ticks;
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> keep;
    std::vector<SceneObject*> due;
    for (auto& d : delayedDestroys_) {
      if (!d.object) continue;
      if (d.at <= now)
        due.push_back(d.object.get());
      else
        keep.push_back(std::move(d));
    }
    delayedDestroys_.swap(keep);
    for (SceneObject* o : due) destroy(o);
  }
  // Hooks run here may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      if (Component* c = ref.get()) {
        teardownComponent(*c);
        releaseComponent(*c);
      }
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      if (SceneObject* o = ref.get()) {
        teardown(*o);
        if ((o = ref.get())) release(*o);
      }
    }
  }
  if (holes_ > 64 && holes_ * 2 > order_.size()) compact();
}

void World::teardownComponent(Component& component) {
  component.destroying_ = true;
  component.stopAllRoutines();
  disableComponent(component);
  if (component.created_) callHook(component, &Component::onDestroy, "onDestroy");
}

void World::teardown(SceneObject& object) {
  markDestroying(object);
  Ref<SceneObject> self(&object);
  const auto& children = object.children_.objects();
  for (size_t i = 0; i < children.size(); ++i)
    if (SceneObject* child = children[i].get()) teardown(*child);
  if (!self) return;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    c.stopAllRoutines();
    disableComponent(c);
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.created_) callHook(c, &Component::onDestroy, "onDestroy");
  }
}

void World::releaseComponent(Component& component) {
  unlist(component);
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), &component),
                      pendingStart_.end());
  --liveComponents_;
  auto& list = component.object().components_;
  auto owned = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (owned != list.end()) {
    auto doomed = std::move(*owned);
    list.erase(owned);
  }
}

void World::release(SceneObject& object) {
  // Unregister the whole subtree's components, then free the subtree.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) {
      c->markDead();
      --liveComponents_;
      unlist(*c);
    }
    o->markDead();
    --liveObjects_;
    byIndex_[o->index_] = nullptr;
    freeIndices_.push_back(o->index_);
    for (auto& child : o->children_.objects()) stack.push_back(child.get());
  }
  if (!pendingStart_.empty())
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return !c->isAlive(); }),
                        pendingStart_.end());
  if (!constructing_.empty())
    constructing_.erase(std::remove_if(constructing_.begin(), constructing_.end(),
                                       [](Component* c) { return !c->isAlive(); }),
                        constructing_.end());
  if (object.parent_) markChanged(*object.parent_);
  std::unique_ptr<SceneObject> doomed = (object.parent_ ? object.parent_->children_ : roots_).take(object);
}

void World::unlist(Component& component) {
  if (component.orderIndex_ < order_.size() && order_[component.orderIndex_] == &component) {
    order_[component.orderIndex_] = nullptr;
    ++holes_;
  }
  auto& updates = updateListFor(component.updateKey_);
  if (component.updateIndex_ < updates.size() && updates[component.updateIndex_] == &component)
    updates[component.updateIndex_] = nullptr;
}

void World::compact() {
  order_.erase(std::remove(order_.begin(), order_.end(), nullptr), order_.end());
  for (size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
  for (auto& list : updateLists_) {
    auto& v = list.components;
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    for (size_t i = 0; i < v.size(); ++i) v[i]->updateIndex_ = i;
  }
  holes_ = 0;
}

void World::destroySceneObjects() {
  for (auto& root : roots_.objects())
    if (!root->kept_) destroy(root.get());
  flushDestroyed();
  // Delayed destructions of the old scene are void now; the handles of released objects read null.
}

void World::runQuitHooks() {
  std::vector<Ref<Component>> all;
  all.reserve(order_.size());
  for (Component* c : order_)
    if (c && c->created_) all.emplace_back(c);
  for (auto& ref : all)
    if (Component* c = ref.get()) callHook(*c, &Component::onApplicationQuit, "onApplicationQuit");
}

void World::destroyAll() {
  for (auto& root : roots_.objects()) destroy(root.get());
  flushDestroyed();
  delayedDestroys_.clear();
  routines_.clear();
}

}  // namespace engine
