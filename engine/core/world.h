// The scene tree and the component life cycle: creation, activation, per-frame calls in creation
// order, deferred destruction, objects kept across scene loads, and the quit sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_object.h"

namespace engine {

class Application;

class World {
 public:
  explicit World(Application& app);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Application& app() const { return app_; }

  // A new active object at the scene root, or under parent.
  SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of this frame (or after delaySeconds of scaled time). Until then the object
  // is alive and in its parent's child list, but gets no further onStart or per-frame calls.
  void destroy(SceneObject* object, double delaySeconds = 0);
  void destroy(Component* component);
  // Keeps the object's root across scene loads.
  void keepAcrossLoads(SceneObject* object);

  // The object of that index (SceneObject::index) until it is freed, else null.
  SceneObject* objectAt(uint32_t index) const { return index < byIndex_.size() ? byIndex_[index] : nullptr; }

  size_t rootCount() const { return roots_.size(); }
  SceneObject* root(size_t index) const { return roots_.at(index); }
  // An object by path from the scene root ("Canvas/Panel/Button"); the first match by name order.
  SceneObject* find(std::string_view path) const;
  // Every component of type T in the scene, in creation order.
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : order_)
      if (c && !c->isDestroying() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (Component* c : order_)
      if (c && !c->isDestroying() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // While a construction scope is open, new components wait; closing the outermost scope runs their
  // onCreate/onEnable in the order they were added (so builders can wire a hierarchy first).
  void beginConstruction() { ++constructionDepth_; }
  void endConstruction();

  // Change tracking for caches of what the tree looks like (the UI's graphics list). A change to an
  // object (SceneObject::changedSince lists them) marks it and its ancestors with the current change
  // epoch. A cache closes the epoch when it reads the tree and keeps the number it got; an object
  // changed since when its mark is later. Marking stops at an ancestor marked in the same epoch, so
  // a burst of changes under one root costs little more than the changes themselves.
  uint64_t closeChangeEpoch() { return changeEpoch_++; }
  // Whether the object is marked changed in the open epoch already (a further change adds nothing).
  bool markedNow(const SceneObject& object) const { return object.changeEpoch_ == changeEpoch_; }
  void markChanged(SceneObject& object) {
    // Every ancestor of an object marked in this epoch is marked too, so the walk may stop there.
    for (SceneObject* o = &object; o && o->changeEpoch_ != changeEpoch_; o = o->parent_)
      o->changeEpoch_ = changeEpoch_;
  }

  RoutineRunner& routines() { return routines_; }
  size_t componentCount() const { return liveComponents_; }
  size_t objectCount() const { return liveObjects_; }

  // Frame phases, called by the application in its fixed order.
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  void flushDestroyed();
  // Destroys every object not kept across loads, with their hooks.
  void destroySceneObjects();
  void runQuitHooks();
  // Destroys everything (quit).
  void destroyAll();

 private:
  friend class SceneObject;
  friend class Component;
  void registerComponent(Component* component);
  void activate(SceneObject& object);  // pending onCreate/onEnable, parent first
  void activateComponent(SceneObject& object, Component& component);
  void deactivate(SceneObject& object);  // onDisable children first, routines stop
  void createComponent(Component& component);
  void enableComponent(Component& component);
  void disableComponent(Component& component);
  void markDestroying(SceneObject& object);
  void teardown(SceneObject& object);  // disable + destroy hooks, children first
  void teardownComponent(Component& component);
  void release(SceneObject& object);  // unlink and free
  void releaseComponent(Component& component);
  void unlist(Component& component);
  std::vector<Component*>& updateListFor(int key);
  template <class Hook>
  void runPerFrame(Hook hook, const char* what);
  void compact();
  template <class Hook>
  void callHook(Component& component, Hook hook, const char* what);
  // Gives back, however an activation ends, the part of a scratch stack it used.
  template <class T>
  struct ScratchScope {
    explicit ScratchScope(std::vector<T*>& used) : stack(used), base(used.size()) {}
    ~ScratchScope() { stack.resize(base); }
    ScratchScope(const ScratchScope&) = delete;
    ScratchScope& operator=(const ScratchScope&) = delete;
    std::vector<T*>& stack;
    size_t base;
  };
  // Open while an activation walk runs hooks over the pointers it took: flushDestroyed, the only
  // place that frees objects and components, frees nothing meanwhile.
  struct WalkScope {
    explicit WalkScope(World& world) : depth(world.walkDepth_) { ++depth; }
    ~WalkScope() { --depth; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    int& depth;
  };

  Application& app_;
  ChildList roots_;
  std::vector<Component*> order_;  // creation order; null where destroyed
  struct UpdateList {
    int key;
    std::vector<Component*> components;  // creation order within the key; null where destroyed
  };
  std::vector<UpdateList> updateLists_;  // sorted by key
  std::vector<Component*> pendingStart_;
  std::vector<Component*> constructing_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct DelayedDestroy {
    Ref<SceneObject> object;
    TimeTicks at;  // on the scaled clock
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  RoutineRunner routines_;
  // What activations walk: one stack for all nested activations, so that activating a subtree
  // allocates nothing once they have grown.
  std::vector<Component*> activatingComponents_;
  std::vector<SceneObject*> activatingChildren_;
  std::vector<SceneObject*> byIndex_;  // objects by index; null where freed
  std::vector<uint32_t> freeIndices_;
  int walkDepth_ = 0;
  uint64_t changeEpoch_ = 1;
  int constructionDepth_ = 0;
  uint64_t nextSerial_ = 1;
  size_t liveComponents_ = 0;
  size_t liveObjects_ = 0;
  size_t holes_ = 0;
};

// Opens a construction scope for its lifetime.
class ConstructionScope {
 public:
  explicit ConstructionScope(World& world) : world_(world) { world_.beginConstruction(); }
  ~ConstructionScope() { world_.endConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  World& world_;
};

}  // namespace engine
