// The object pool: finding the pool component, clones, spawning, recycling and the name removals.
#include "framework/pool/object_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace gunsim {
namespace {

engine::Ref<ObjectPool>& remembered() {
  static engine::Ref<ObjectPool> pool;
  static const bool registered = engine::registerStaticReset([] { pool.reset(); });
  (void)registered;
  return pool;
}

// The bulk recycles' scratch list, reused so that they make no new list per call.
std::vector<engine::SceneObject*>& tempList() {
  static std::vector<engine::SceneObject*> list;
  return list;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

ObjectPool* ObjectPool::instance() {
  engine::Ref<ObjectPool>& pool = remembered();
  if (pool) return pool.get();
  if (ObjectPool* found = engine::findObjectOfType<ObjectPool>()) {
    pool = found;
    return found;
  }
  engine::SceneObject* object = engine::createObject("ObjectPool");
  object->transform().setLocalPosition({0, 0, 0});
  object->transform().setLocalRotation(engine::Quat::identity());
  object->transform().setLocalScale({1, 1, 1});
  ObjectPool* made = object->addComponent<ObjectPool>();
  pool = made;
  return made;
}

void ObjectPool::onCreate() {
  remembered() = this;  // the newest pool component wins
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

const std::string* ObjectPool::Intern(const std::string& prefab) { return &*names_.insert(prefab).first; }

const std::string* ObjectPool::Interned(const std::string& prefab) const {
  auto found = names_.find(prefab);
  return found == names_.end() ? nullptr : &*found;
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

void ObjectPool::CreatePool(const std::string& prefab, int initialPoolSize) {
  if (prefab.empty()) return;
  ObjectPool* pool = instance();
  const std::string* name = pool->Intern(prefab);
  auto [entry, made] = pool->pooledObjects.try_emplace(name);
  if (!made) return;
  for (int i = 0; i < initialPoolSize; ++i) {
    engine::SceneObject* clone = pool->MakeClone(prefab);
    if (!clone) break;
    pool->pooledObjects[name].emplace_back(clone);
  }
}

engine::SceneObject* ObjectPool::TakeIdle(std::deque<engine::Ref<engine::SceneObject>>& idle) {
  // Clones destroyed meanwhile by others are dropped on the way.
  while (!idle.empty()) {
    engine::SceneObject* clone = idle.front().get();
    idle.pop_front();
    if (clone && !clone->isDestroying()) return clone;
  }
  return nullptr;
}

engine::SceneObject* ObjectPool::Place(engine::SceneObject* obj, engine::SceneObject* parent,
                                       engine::Vec3 position, engine::Quat rotation) {
  obj->setParent(parent);
  engine::Transform& transform = obj->transform();
  transform.setLocalPosition(position);
  transform.setLocalRotation(rotation);
  transform.setLocalScale({1, 1, 1});
  obj->setActive(true);
  return obj;
}

engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::SceneObject* parent,
                                       engine::Vec3 position, engine::Quat rotation) {
  ObjectPool* pool = instance();
  const std::string* name = pool->Interned(prefab);
  auto entry = name ? pool->pooledObjects.find(name) : pool->pooledObjects.end();
  if (entry == pool->pooledObjects.end()) {
    engine::SceneObject* clone = pool->MakeClone(prefab);
    return clone ? pool->Place(clone, parent, position, rotation) : nullptr;
  }
  engine::SceneObject* obj = pool->TakeIdle(entry->second);
  if (!obj) obj = pool->MakeClone(prefab);
  if (!obj) return nullptr;
  if (pool->spawnedObjects.size() >= pool->pruneAt_) pool->DropDeadRecords();
  // Recorded first, so that a hook run by the activation already sees it as spawned.
  pool->spawnedObjects.insert_or_assign(
      obj, Record{engine::Ref<engine::SceneObject>(obj), name, pool->spawnCount_++});
  return pool->Place(obj, parent, position, rotation);
}

engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::SceneObject* parent,
                                       engine::Vec3 position) {
  return Spawn(prefab, parent, position, engine::Quat::identity());
}
engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::Vec3 position,
                                       engine::Quat rotation) {
  return Spawn(prefab, nullptr, position, rotation);
}
engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::SceneObject* parent) {
  return Spawn(prefab, parent, {0, 0, 0}, engine::Quat::identity());
}
engine::SceneObject* ObjectPool::Spawn(const std::string& prefab, engine::Vec3 position) {
  return Spawn(prefab, nullptr, position, engine::Quat::identity());
}
engine::SceneObject* ObjectPool::Spawn(const std::string& prefab) {
  return Spawn(prefab, nullptr, {0, 0, 0}, engine::Quat::identity());
}

ObjectPool::Record* ObjectPool::RecordOf(const engine::SceneObject* obj) {
  auto found = spawnedObjects.find(obj);
  return found != spawnedObjects.end() && found->second.object.get() == obj ? &found->second : nullptr;
}

void ObjectPool::RecycleRecorded(engine::SceneObject* obj, const std::string* prefab) {
  spawnedObjects.erase(obj);
  if (auto entry = pooledObjects.find(prefab); entry != pooledObjects.end()) entry->second.emplace_back(obj);
  obj->setParent(&object());
  obj->setActive(false);
}

void ObjectPool::DropDeadRecords() {
  std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.second.object; });
  pruneAt_ = std::max<size_t>(64, spawnedObjects.size() * 2);
}

std::vector<ObjectPool::Record*> ObjectPool::RecordsInOrder() {
  std::vector<Record*> records;
  records.reserve(spawnedObjects.size());
  for (auto& [object, record] : spawnedObjects)
    if (record.object) records.push_back(&record);
  std::sort(records.begin(), records.end(),
            [](const Record* a, const Record* b) { return a->order < b->order; });
  return records;
}

void ObjectPool::Recycle(engine::SceneObject* obj) {
  if (!obj) return;
  ObjectPool* pool = instance();
  if (const Record* record = pool->RecordOf(obj)) {
    pool->RecycleRecorded(obj, record->prefab);
    return;
  }
  obj->setParent(&pool->object());
  engine::destroy(obj);
}

template <class Match>
void ObjectPool::RecycleMatching(Match&& match) {
  std::vector<engine::SceneObject*> list = std::move(tempList());
  list.clear();
  for (const Record* record : RecordsInOrder())
    if (match(*record)) list.push_back(record->object.get());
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
  const std::string* name = pool->Interned(prefab);
  if (!name) return;
  pool->RecycleMatching([name](const Record& record) { return record.prefab == name; });
}

void ObjectPool::RecycleAll() {
  instance()->RecycleMatching([](const Record&) { return true; });
}

bool ObjectPool::IsSpawned(const engine::SceneObject* obj) { return obj && instance()->RecordOf(obj); }

int ObjectPool::CountPooled(const std::string& prefab) { return int(GetPooled(prefab).size()); }

int ObjectPool::CountSpawned(const std::string& prefab) { return int(GetSpawned(prefab).size()); }

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const auto& [name, idle] : instance()->pooledObjects)
    count += int(std::count_if(idle.begin(), idle.end(), [](const auto& ref) { return bool(ref); }));
  return count;
}

std::vector<engine::SceneObject*>& ObjectPool::GetPooled(const std::string& prefab,
                                                         std::vector<engine::SceneObject*>& list,
                                                         bool appendList) {
  if (!appendList) list.clear();
  ObjectPool* pool = instance();
  const std::string* name = pool->Interned(prefab);
  if (auto entry = name ? pool->pooledObjects.find(name) : pool->pooledObjects.end();
      entry != pool->pooledObjects.end())
    for (const auto& ref : entry->second)
      if (engine::SceneObject* obj = ref.get()) list.push_back(obj);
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
  const std::string* name = pool->Interned(prefab);
  if (!name) return list;
  for (const Record* record : pool->RecordsInOrder())
    if (record->prefab == name) list.push_back(record->object.get());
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
  for (auto entry = pooledObjects.begin(); entry != pooledObjects.end();) {
    if (contains(*entry->first, name)) {
      entry = pooledObjects.erase(entry);
      ++pools;
    } else {
      ++entry;
    }
  }
  engine::logInfo("--RemovePooledByName '" + name + "' realObj: " + std::to_string(destroyed) +
                  "   poolObj: " + std::to_string(pools));
}

}  // namespace gunsim
