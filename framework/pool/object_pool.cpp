// The object pool: finding the pool component, clones, spawning, recycling and the name removals.
#include "framework/pool/object_pool.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace gunsim {
namespace {

// The pool component that instance() answers with: set by the newest one made, cleared when the one
// it names is freed. A plain pointer, read on every pool call.
ObjectPool* remembered = nullptr;

// The bulk recycles' scratch list, reused so that they make no new list per call.
std::vector<engine::SceneObject*>& tempList() {
  static std::vector<engine::SceneObject*> list;
  return list;
}

// Template names are short and every spawn compares one, in line. The name asked for is often a
// string built just before, and a load that spans two of the stores that wrote it must wait for
// them: it is read in 4-byte words from the start, then a 2-byte and a 1-byte tail, loads that each
// lie within one store of the usual ways a short string is written (a literal's word stores, or the
// two overlapping moves of a short copy).
bool sameName(const std::string& a, const std::string& b) {
  const size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    uint32_t u, v;
    std::memcpy(&u, x + i, 4);
    std::memcpy(&v, y + i, 4);
    if (u != v) return false;
  }
  if (i + 2 <= size) {
    uint16_t u, v;
    std::memcpy(&u, x + i, 2);
    std::memcpy(&v, y + i, 2);
    if (u != v) return false;
    i += 2;
  }
  return i == size || x[i] == y[i];
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

ObjectPool* ObjectPool::instance() {
  // The remembered component answers nearly every call: the search and the making stay out of line.
  if (remembered) return remembered;
  return FindOrMakeInstance();
}

ObjectPool* ObjectPool::FindOrMakeInstance() {
  if (ObjectPool* found = engine::findObjectOfType<ObjectPool>()) {
    remembered = found;
    return found;
  }
  engine::SceneObject* object = engine::createObject("ObjectPool");
  object->transform().setLocalPose({0, 0, 0}, engine::Quat::identity(), {1, 1, 1});
  ObjectPool* made = object->addComponent<ObjectPool>();
  remembered = made;
  return made;
}

ObjectPool::~ObjectPool() {
  if (remembered == this) remembered = nullptr;
}

void ObjectPool::onCreate() {
  remembered = this;  // the newest pool component wins
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::onStart() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  ObjectPool* pool = instance();
  if (pool->startupPoolsCreated) return;
  pool->startupPoolsCreated = true;
  for (const StartupPool& entry : pool->startupPools) CreatePool(entry.prefab, entry.size);
}

inline uint32_t ObjectPool::FindTemplate(const std::string& prefab) {
  // Spawning runs in bursts of one template: the last one asked for is checked before the lookup.
  if (lastTemplate_ != none && sameName(templates_[lastTemplate_].name, prefab)) return lastTemplate_;
  return LookUpTemplate(prefab);
}

uint32_t ObjectPool::LookUpTemplate(const std::string& prefab) {
  auto found = templateIndex_.find(prefab);
  if (found == templateIndex_.end()) return none;
  lastTemplate_ = found->second;
  return lastTemplate_;
}

uint32_t ObjectPool::AddTemplate(const std::string& prefab) {
  if (uint32_t found = FindTemplate(prefab); found != none) return found;
  const auto index = uint32_t(templates_.size());
  templates_.push_back(Template{prefab, false, {}});
  templateIndex_.emplace(prefab, index);
  return index;
}

engine::SceneObject* ObjectPool::MakeClone(const std::string& prefab) {
  // Built under an inactive holder, so that the clone's hooks wait for its first activation.
  engine::SceneObject* holder = engine::createObject("ObjectPool clone holder");
  holder->setActive(false);
  engine::SceneObject* clone = engine::instantiate(prefab, holder);
  if (clone) {
    clone->setActive(false);
    clone->setName(prefab + "(Clone)");
    clone->setParent(&object());
  } else {
    engine::logWarning("ObjectPool: no template object named '" + prefab + "'");
  }
  engine::destroy(holder);
  return clone;
}

uint32_t ObjectPool::AddClone(engine::SceneObject* obj, uint32_t templateIndex) {
  if (freeClones_.empty() && clones_.size() >= pruneAt_) DropDeadClones();
  uint32_t index;
  if (freeClones_.empty()) {
    index = uint32_t(clones_.size());
    clones_.emplace_back();
  } else {
    index = freeClones_.back();
    freeClones_.pop_back();
  }
  clones_[index] = Clone{obj, obj->serial(), 0, obj->index(), templateIndex};
  if (cloneAt_.size() <= obj->index()) cloneAt_.resize(size_t(obj->index()) + 1, none);
  cloneAt_[obj->index()] = index;
  return index;
}

void ObjectPool::FreeClone(uint32_t index) {
  Clone& clone = clones_[index];
  // The index may have gone to a newer clone meanwhile.
  if (cloneAt_[clone.objectIndex] == index) cloneAt_[clone.objectIndex] = none;
  clone = Clone{};
  freeClones_.push_back(index);
}

void ObjectPool::CreatePool(const std::string& prefab, int initialPoolSize) {
  if (prefab.empty()) return;
  ObjectPool* pool = instance();
  const uint32_t templateIndex = pool->AddTemplate(prefab);
  if (pool->templates_[templateIndex].pooled) return;
  pool->templates_[templateIndex].pooled = true;
  for (int i = 0; i < initialPoolSize; ++i) {
    engine::SceneObject* clone = pool->MakeClone(prefab);
    if (!clone) break;
    const uint32_t index = pool->AddClone(clone, templateIndex);
    pool->templates_[templateIndex].idle.pushBack(index);
  }
}

engine::SceneObject* ObjectPool::Live(const Clone& clone) const {
  // Compared before it is read: the object's own fields load alongside the world's entry.
  if (object().world().objectAt(clone.objectIndex) != clone.object) return nullptr;
  return clone.object && clone.object->serial() == clone.serial ? clone.object : nullptr;
}

bool ObjectPool::Usable(const Clone& clone) const {
  const engine::SceneObject* obj = Live(clone);
  return obj && !obj->isDestroying();
}

inline uint32_t ObjectPool::TakeIdle(uint32_t templateIndex) {
  IndexQueue& idle = templates_[templateIndex].idle;
  if (!idle.empty()) {
    const uint32_t index = idle.front();
    if (Usable(clones_[index])) {
      idle.popFront();
      return index;
    }
  }
  return TakeIdlePastTheDead(templateIndex);
}

uint32_t ObjectPool::TakeIdlePastTheDead(uint32_t templateIndex) {
  // Clones destroyed meanwhile by others are dropped on the way.
  IndexQueue& idle = templates_[templateIndex].idle;
  while (!idle.empty()) {
    const uint32_t index = idle.front();
    idle.popFront();
    if (Usable(clones_[index])) return index;
    FreeClone(index);
  }
  return none;
}

engine::SceneObject* ObjectPool::Place(engine::SceneObject* obj, engine::SceneObject* parent,
                                       const engine::Vec3& position, const engine::Quat& rotation) {
  // Posed first: the hooks that the activation runs see the object where it is placed.
  obj->transform().setLocalPose(position, rotation, {1, 1, 1});
  obj->setParentAndActive(parent, true);
  return obj;
}

engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::SceneObject* parent,
                                       const engine::Vec3& position, const engine::Quat& rotation) {
  ObjectPool* pool = instance();
  const uint32_t templateIndex = pool->FindTemplate(prefab);
  if (templateIndex == none || !pool->templates_[templateIndex].pooled) {
    engine::SceneObject* clone = pool->MakeClone(prefab);
    return clone ? pool->Place(clone, parent, position, rotation) : nullptr;
  }
  uint32_t index = pool->TakeIdle(templateIndex);
  if (index == none) {
    engine::SceneObject* clone = pool->MakeClone(prefab);
    if (!clone) return nullptr;
    index = pool->AddClone(clone, templateIndex);
  }
  // Recorded first, so that a hook run by the activation already sees it as spawned.
  Clone& clone = pool->clones_[index];
  clone.spawnedAt = ++pool->spawnCount_;
  return pool->Place(clone.object, parent, position, rotation);
}

uint32_t ObjectPool::SpawnedClone(const engine::SceneObject* obj) const {
  const uint32_t at = obj->index();
  const uint32_t index = at < cloneAt_.size() ? cloneAt_[at] : none;
  if (index == none) return none;
  const Clone& clone = clones_[index];
  return clone.spawnedAt != 0 && clone.serial == obj->serial() ? index : none;
}

void ObjectPool::RecycleSpawned(uint32_t index, engine::SceneObject* obj) {
  Clone& clone = clones_[index];
  clone.spawnedAt = 0;
  Template& owner = templates_[clone.templateIndex];
  if (owner.pooled)
    owner.idle.pushBack(index);
  else
    FreeClone(index);  // its pool was dropped: it stays under this object, in no list
  // Listed before the hooks run: a hook that spawns or recycles sees the pool as it now is.
  obj->setParentAndActive(&object(), false);
}

void ObjectPool::DropDeadClones() {
  for (Template& entry : templates_)
    entry.idle.keepIf([this](uint32_t index) {
      if (Usable(clones_[index])) return true;
      FreeClone(index);
      return false;
    });
  size_t live = 0;
  for (size_t i = 0; i < clones_.size(); ++i) {
    Clone& clone = clones_[i];
    if (clone.serial == 0) continue;
    if (clone.spawnedAt != 0 && !Live(clone)) {
      FreeClone(uint32_t(i));
      continue;
    }
    ++live;
  }
  pruneAt_ = std::max<size_t>(64, live * 2);
}

std::vector<uint32_t> ObjectPool::SpawnedInOrder() const {
  std::vector<uint32_t> spawned;
  for (size_t i = 0; i < clones_.size(); ++i)
    if (clones_[i].spawnedAt != 0 && Live(clones_[i])) spawned.push_back(uint32_t(i));
  std::sort(spawned.begin(), spawned.end(),
            [this](uint32_t a, uint32_t b) { return clones_[a].spawnedAt < clones_[b].spawnedAt; });
  return spawned;
}

void ObjectPool::Recycle(engine::SceneObject* obj) {
  if (!obj) return;
  ObjectPool* pool = instance();
  if (const uint32_t index = pool->SpawnedClone(obj); index != none) {
    pool->RecycleSpawned(index, obj);
    return;
  }
  obj->setParent(&pool->object());
  engine::destroy(obj);
}

template <class Match>
void ObjectPool::RecycleMatching(Match&& match) {
  std::vector<engine::SceneObject*> list = std::move(tempList());
  list.clear();
  for (const uint32_t index : SpawnedInOrder())
    if (match(clones_[index])) list.push_back(Live(clones_[index]));
  // Each recycle may run hooks that recycle too: a handle check skips what they took already.
  std::vector<engine::Ref<engine::SceneObject>> refs(list.begin(), list.end());
  for (const auto& ref : refs)
    if (engine::SceneObject* obj = ref.get(); obj && IsSpawned(obj)) Recycle(obj);
  list.clear();
  tempList() = std::move(list);
}

void ObjectPool::RecycleAll(const std::string& prefab) {
  if (prefab.empty()) return;
  ObjectPool* pool = instance();
  const uint32_t templateIndex = pool->FindTemplate(prefab);
  if (templateIndex == none) return;
  pool->RecycleMatching([templateIndex](const Clone& clone) { return clone.templateIndex == templateIndex; });
}

void ObjectPool::RecycleAll() {
  instance()->RecycleMatching([](const Clone&) { return true; });
}

bool ObjectPool::IsSpawned(const engine::SceneObject* obj) {
  return obj && instance()->SpawnedClone(obj) != none;
}

int ObjectPool::CountPooled(const std::string& prefab) { return int(GetPooled(prefab).size()); }

int ObjectPool::CountSpawned(const std::string& prefab) { return int(GetSpawned(prefab).size()); }

int ObjectPool::CountAllPooled() {
  const ObjectPool* pool = instance();
  int count = 0;
  for (const Template& entry : pool->templates_)
    for (const uint32_t index : entry.idle)
      if (pool->Live(pool->clones_[index])) ++count;
  return count;
}

std::vector<engine::SceneObject*>& ObjectPool::GetPooled(const std::string& prefab,
                                                         std::vector<engine::SceneObject*>& list,
                                                         bool appendList) {
  if (!appendList) list.clear();
  ObjectPool* pool = instance();
  const uint32_t templateIndex = pool->FindTemplate(prefab);
  if (templateIndex == none) return list;
  for (const uint32_t index : pool->templates_[templateIndex].idle)
    if (engine::SceneObject* obj = pool->Live(pool->clones_[index])) list.push_back(obj);
  return list;
}

std::vector<engine::SceneObject*> ObjectPool::GetPooled(const std::string& prefab) {
  std::vector<engine::SceneObject*> list;
  return GetPooled(prefab, list, false);
}

std::vector<engine::SceneObject*>& ObjectPool::GetSpawned(const std::string& prefab,
                                                          std::vector<engine::SceneObject*>& list,
                                                          bool appendList) {
  if (!appendList) list.clear();
  ObjectPool* pool = instance();
  const uint32_t templateIndex = pool->FindTemplate(prefab);
  if (templateIndex == none) return list;
  for (const uint32_t index : pool->SpawnedInOrder())
    if (pool->clones_[index].templateIndex == templateIndex) list.push_back(pool->Live(pool->clones_[index]));
  return list;
}

std::vector<engine::SceneObject*> ObjectPool::GetSpawned(const std::string& prefab) {
  std::vector<engine::SceneObject*> list;
  return GetSpawned(prefab, list, false);
}

std::vector<engine::SceneObject*> ObjectPool::GetPooledByName(const std::string& name) {
  std::vector<engine::SceneObject*> found;
  const engine::SceneObject& holder = instance()->object();
  for (size_t i = 0; i < holder.childCount(); ++i)
    if (engine::SceneObject* child = holder.child(i); child && contains(child->name(), name))
      found.push_back(child);
  return found;
}

void ObjectPool::RemovePooledByName(const std::string& name) {
  ObjectPool* pool = instance();
  (void)pool->startRoutine(pool->DoRemovePooledByName(name));
}

engine::Routine ObjectPool::DoRemovePooledByName(std::string name) {
  co_await engine::WaitSeconds(0.05);
  int destroyed = 0;
  for (engine::SceneObject* obj : GetPooledByName(name)) {
    obj->setParent(nullptr);
    engine::destroy(obj);
    ++destroyed;
  }
  int pools = 0;
  for (Template& entry : templates_) {
    if (!entry.pooled || !contains(entry.name, name)) continue;
    entry.pooled = false;
    for (const uint32_t index : entry.idle) FreeClone(index);
    entry.idle.clear();
    ++pools;
  }
  engine::logInfo("--RemovePooledByName '" + name + "' realObj: " + std::to_string(destroyed) +
                  "   poolObj: " + std::to_string(pools));
}

}  // namespace gunsim
