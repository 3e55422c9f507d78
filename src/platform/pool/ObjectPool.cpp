// Pools: lazily grown, spawned objects tracked so a double release is caught.
#include "platform/pool/ObjectPool.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace cretacea {
namespace {
// Hands out inactive objects from named pools and takes them back. A pool keeps a list of its free
// objects and one of those it has made, while a single map shared by the pools records which
// objects are out and where they belong. Spawn takes from the free list, growing it when empty,
// and enters the object in that map; Despawn needs the entry to accept the object and find its
// pool. AddPool must come before the first Spawn of a name.
Ref<ObjectPool> gCurrent;
}

ObjectPool::~ObjectPool() = default;

ObjectPool* ObjectPool::Current() { return gCurrent.Get(); }

void ObjectPool::Awake() { gCurrent = Ref<ObjectPool>(this); }

void ObjectPool::OnDestroy() {
  // A later Awake may have made another component current, and destroying this one must not clear
  // that.
  if (gCurrent.Get() == this) gCurrent.Reset();
}

void ObjectPool::AddPool(const PoolInfo& info) {
  if (info.name.empty() || info.templates.empty()) {
    Log::Error("Pool \"{}\" needs a name and at least one template", info.name);
    return;
  }
  if (pools_.count(info.name)) {
    Log::Error("Pool \"{}\" is defined twice", info.name);
    return;
  }
  Pool& p = pools_[info.name];
  p.info = info;
  // At least 1, because with 0 an empty pool could never grow and Spawn would return nullptr.
  p.info.growth = std::max(1, info.growth);
  // The root stays inactive, so pooled objects are first created when they are first spawned.
  GameObject* root = CreateObject("Pool_" + info.name, transform());
  root->SetActive(false);
  p.root = Ref<GameObject>(root);
  Grow(p, std::max(0, info.initialSize));
}

bool ObjectPool::HasPool(const std::string& name) const { return pools_.count(name) > 0; }

void ObjectPool::Grow(Pool& p, int count) {
  GameObject* root = p.root.Get();
  if (!root) return;
  for (int i = 0; i < count; ++i) {
    const auto& paths = p.info.templates;
    const std::string& path =
        paths.size() == 1 ? paths[0] : paths[static_cast<size_t>(Random::Default().Range(0, int(paths.size())))];
    GameObject* go = Resources::Instantiate(path, root->transform()->position(), Math::Identity(), root->transform());
    // A failed template ends the batch; objects already added stay in the pool, and Spawn sees by
    // the count whether it gained any.
    if (!go) return;
    go->SetActive(false);
    p.free.emplace_back(go);
    p.all.emplace_back(go);
  }
}

GameObject* ObjectPool::Spawn(const std::string& pool, const Vec3& position, const Quat& rotation,
                              Transform* parent) {
  auto it = pools_.find(pool);
  if (it == pools_.end()) {
    Log::Error("No pool named \"{}\"", pool);
    return nullptr;
  }
  Pool& p = it->second;
  GameObject* go = nullptr;
  while (!go) {
    // Objects destroyed by their users leave the pool for good.
    std::erase_if(p.free, [](const Ref<GameObject>& r) { return !r; });
    if (p.free.empty()) {
      size_t before = p.all.size();
      Grow(p, p.info.growth);
      // Nothing was added, so stop here: back() below needs a non-empty list.
      if (p.all.size() == before) return nullptr;
    }
    // The object released last is reused first.
    go = p.free.back().Get();
    p.free.pop_back();
  }
  go->NextVisit();
  go->transform()->SetParent(parent, false);
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  out_[go->InstanceKey()] = pool;
  // Activation comes last, so enable steps already see the new parent, position and rotation, and
  // IsSpawned is true for them.
  go->SetActive(true);
  return go;
}

bool ObjectPool::Despawn(GameObject* go) {
  if (!go) return false;
  auto it = out_.find(go->InstanceKey());
  if (it == out_.end()) {
    Log::Error("\"{}\" was given back to a pool but is not out of one", go->name());
    return false;
  }
  Pool& p = pools_[it->second];
  // The pool is looked up first because erasing invalidates the iterator. Erasing before
  // deactivation means a disable step that despawns the same object again is refused.
  out_.erase(it);
  go->SetActive(false);
  if (GameObject* root = p.root.Get()) go->transform()->SetParent(root->transform(), false);
  p.free.emplace_back(go);
  return true;
}

bool ObjectPool::IsSpawned(const GameObject* go) const { return go && out_.count(go->InstanceKey()) > 0; }

int ObjectPool::FreeCount(const std::string& pool) const {
  auto it = pools_.find(pool);
  if (it == pools_.end()) return 0;
  // Destroyed objects linger in the list until the next Spawn from this pool, so they are skipped
  // here.
  return static_cast<int>(std::count_if(it->second.free.begin(), it->second.free.end(),
                                        [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

int ObjectPool::SpawnedCount(const std::string& pool) const {
  int n = 0;
  // Walks the objects out of every pool, so the cost grows with their total.
  for (auto& [key, name] : out_)
    if (name == pool) ++n;
  return n;
}

int ObjectPool::TotalCount(const std::string& pool) const {
  auto it = pools_.find(pool);
  if (it == pools_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.all.begin(), it->second.all.end(),
                                        [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

}  // namespace cretacea
