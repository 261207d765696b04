// ObjectPool: pools of scene objects made from template objects, so that objects which come and go
// often are reused instead of made and destroyed each time. Spawn hands out the oldest idle clone of a
// template (or a new one), places and activates it and records its template; Recycle puts a spawned
// object back, inactive, under the pool's own object, and destroys objects the pool did not spawn.
// Every operation is class-wide and works on the one pool component that instance() finds or makes.
//
// A template is the name of a template object of the asset store. Clones are made inactive (none of
// their hooks run before their first Spawn) and are named "<template>(Clone)". The pool's object is
// not kept across scene loads: its pools and records go with its scene. Lists and pointers handed
// out are for use at once, not to be kept across frames.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "framework/pool/index_queue.h"

namespace gunsim {

class ObjectPool : public engine::Component {
 public:
  enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };
  // A pool to build at start-up: `size` clones of the template `prefab`.
  struct StartupPool {
    int size = 0;
    std::string prefab;
  };

  // --- set by the building code --------------------------------------------------------------------
  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;

  // The remembered pool component when it is alive; else the first active one in the scene; else a
  // new object "ObjectPool" with one.
  static ObjectPool* instance();

  // Builds the startup pools of the current component, once.
  static void CreateStartupPools();
  // Gives the template a pool of initialPoolSize inactive clones. Nothing for an empty name or a
  // template that has a pool already (it is neither grown nor shrunk).
  static void CreatePool(const std::string& prefab, int initialPoolSize);

  // An active object of the template under parent (the scene root when null), at the local position
  // and rotation given, of local scale (1, 1, 1): the oldest idle clone that is still alive, or a new
  // clone. A template without a pool gives a new clone that is not recorded. Null when no template of
  // that name exists.
  static engine::SceneObject* Spawn(const std::string& prefab, engine::SceneObject* parent,
                                    const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* Spawn(const std::string& prefab, engine::SceneObject* parent,
                                    const engine::Vec3& position) {
    return Spawn(prefab, parent, position, engine::Quat::identity());
  }
  static engine::SceneObject* Spawn(const std::string& prefab, const engine::Vec3& position,
                                    const engine::Quat& rotation) {
    return Spawn(prefab, nullptr, position, rotation);
  }
  static engine::SceneObject* Spawn(const std::string& prefab, engine::SceneObject* parent) {
    return Spawn(prefab, parent, {0, 0, 0}, engine::Quat::identity());
  }
  static engine::SceneObject* Spawn(const std::string& prefab, const engine::Vec3& position) {
    return Spawn(prefab, nullptr, position, engine::Quat::identity());
  }
  static engine::SceneObject* Spawn(const std::string& prefab) {
    return Spawn(prefab, nullptr, {0, 0, 0}, engine::Quat::identity());
  }
  // The T component of the spawned object (null when it has none).
  template <class T, class... Args>
  static T* Spawn(const std::string& prefab, Args&&... args) {
    engine::SceneObject* spawned = Spawn(prefab, std::forward<Args>(args)...);
    return spawned ? spawned->getComponent<T>() : nullptr;
  }

  // A spawned object goes back to the end of its template's idle list; any other object is destroyed
  // (at the end of the frame). A spawned object whose template lost its pool is left inactive under
  // the pool's object, in no list.
  static void Recycle(engine::SceneObject* obj);
  static void Recycle(engine::Component* component) { Recycle(component ? &component->object() : nullptr); }
  // Recycles every spawned object of the template, or every one, in the order they were spawned.
  static void RecycleAll(const std::string& prefab);
  static void RecycleAll();

  static bool IsSpawned(const engine::SceneObject* obj);
  // Idle clones still alive in the template's pool (0 without a pool).
  static int CountPooled(const std::string& prefab);
  // Spawned objects of the template still alive.
  static int CountSpawned(const std::string& prefab);
  static int CountAllPooled();

  // The template's idle clones in pool order, into list (cleared first unless appendList) or into a
  // new list.
  static std::vector<engine::SceneObject*>& GetPooled(const std::string& prefab,
                                                      std::vector<engine::SceneObject*>& list,
                                                      bool appendList);
  static std::vector<engine::SceneObject*> GetPooled(const std::string& prefab);
  // The same with the template's spawned objects, in the order they were spawned.
  static std::vector<engine::SceneObject*>& GetSpawned(const std::string& prefab,
                                                       std::vector<engine::SceneObject*>& list,
                                                       bool appendList);
  static std::vector<engine::SceneObject*> GetSpawned(const std::string& prefab);
  // The T components of those objects (null for an object without one).
  template <class T>
  static std::vector<T*>& GetPooled(const std::string& prefab, std::vector<T*>& list, bool appendList) {
    return Components(GetPooled(prefab), list, appendList);
  }
  template <class T>
  static std::vector<T*>& GetSpawned(const std::string& prefab, std::vector<T*>& list, bool appendList) {
    return Components(GetSpawned(prefab), list, appendList);
  }

  // The objects directly under the pool's object whose names contain `name` (case-sensitive).
  static std::vector<engine::SceneObject*> GetPooledByName(const std::string& name);
  // After 0.05 s of scaled time: destroys those objects, drops the pools of the templates whose names
  // contain `name`, and logs "--RemovePooledByName '<name>' realObj: <n>   poolObj: <m>". Spawned
  // objects stay recorded.
  static void RemovePooledByName(const std::string& name);

  ~ObjectPool() override;
  void onCreate() override;
  void onStart() override;

 private:
  // A template name ever pooled by this component; kept while it lives, so that spawned objects keep
  // their template when its pool is dropped, and find the pool again if it is made anew.
  struct Template {
    std::string name;
    bool pooled = false;  // has a pool now
    IndexQueue idle;      // its idle clones (indices into clones_), oldest first
  };
  // One record per clone made for a pool, for the clone's whole stay. `object` may have been freed:
  // it is the clone only while the world still has it at its index with its serial (an index or an
  // address freed by a destroyed clone may belong to a new object since), and is read only then.
  struct Clone {
    engine::SceneObject* object = nullptr;
    uint64_t serial = 0;     // 0 for a free record
    uint64_t spawnedAt = 0;  // when it was last spawned; 0 while idle
    uint32_t objectIndex = 0;
    uint32_t templateIndex = 0;
  };
  static constexpr uint32_t none = UINT32_MAX;

  static ObjectPool* FindOrMakeInstance();
  // The template of that name, or none; the last name asked for is answered without a lookup.
  // Inline, like TakeIdle: both are defined in the source, on the path of every spawn.
  inline uint32_t FindTemplate(const std::string& prefab);
  uint32_t LookUpTemplate(const std::string& prefab);
  uint32_t AddTemplate(const std::string& prefab);
  // A new inactive clone under this object, none of its hooks run; null without such a template.
  engine::SceneObject* MakeClone(const std::string& prefab);
  uint32_t AddClone(engine::SceneObject* obj, uint32_t templateIndex);
  void FreeClone(uint32_t index);
  // The oldest idle clone of the template that is still alive, or none; the dead are freed.
  inline uint32_t TakeIdle(uint32_t templateIndex);
  uint32_t TakeIdlePastTheDead(uint32_t templateIndex);
  // The clone's object while it lives, else null.
  engine::SceneObject* Live(const Clone& clone) const;
  bool Usable(const Clone& clone) const;
  engine::SceneObject* Place(engine::SceneObject* obj, engine::SceneObject* parent,
                             const engine::Vec3& position, const engine::Quat& rotation);
  // The clone spawned as exactly this object, or none (a destroyed object's address may since belong
  // to a new one).
  uint32_t SpawnedClone(const engine::SceneObject* obj) const;
  // Puts the spawned clone, which is obj, back in its idle list.
  void RecycleSpawned(uint32_t index, engine::SceneObject* obj);
  // The spawned clones still alive, in spawning order.
  std::vector<uint32_t> SpawnedInOrder() const;
  // Frees the records of clones destroyed by others.
  void DropDeadClones();
  // Recycles every live spawned clone that matches; a hook that recycles meanwhile finds its own list.
  template <class Match>
  void RecycleMatching(Match&& match);
  engine::Routine DoRemovePooledByName(std::string name);

  template <class T>
  static std::vector<T*>& Components(const std::vector<engine::SceneObject*>& objects, std::vector<T*>& list,
                                     bool appendList) {
    if (!appendList) list.clear();
    for (engine::SceneObject* object : objects) list.push_back(object ? object->getComponent<T>() : nullptr);
    return list;
  }

  std::vector<Template> templates_;
  std::unordered_map<std::string, uint32_t> templateIndex_;
  uint32_t lastTemplate_ = none;
  std::vector<Clone> clones_;
  std::vector<uint32_t> freeClones_;
  std::vector<uint32_t> cloneAt_;  // by object index: the record of the clone with that index, or none
  uint64_t spawnCount_ = 0;
  size_t pruneAt_ = 64;  // the record count at which records of destroyed clones are freed
  bool startupPoolsCreated = false;
};

}  // namespace gunsim
