// Named pools of ready-made objects: spawning activates (enable steps run), despawning deactivates
// (disable steps run) and puts the object back under the pool's root. A second release is refused.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace cretacea {

class GameObject;

struct PoolInfo {
  std::string name;
  std::vector<std::string> templates;  // resource paths; each new object uses one at random
  int initialSize = 0;
  int growth = 1;  // objects added when the pool runs dry
};

class ObjectPool final : public Component {
 public:
  ~ObjectPool() override;
  // The pools of the loaded scene (the newest pool component).
  static ObjectPool* Current();

  void Awake() override;
  void OnDestroy() override;

  void AddPool(const PoolInfo& info);
  bool HasPool(const std::string& name) const;
  // An object from the pool at a position (made on demand); nullptr for an unknown pool.
  GameObject* Spawn(const std::string& pool, const Vec3& position, const Quat& rotation = Math::Identity(),
                    Transform* parent = nullptr);
  // Gives the object back to its pool; false (logged) when it is not out of a pool.
  bool Despawn(GameObject* go);
  bool IsSpawned(const GameObject* go) const;
  int FreeCount(const std::string& pool) const;
  int SpawnedCount(const std::string& pool) const;
  int TotalCount(const std::string& pool) const;

 private:
  struct Pool {
    PoolInfo info;
    Ref<GameObject> root;
    std::vector<Ref<GameObject>> free;
    std::vector<Ref<GameObject>> all;
  };
  void Grow(Pool& p, int count);
  std::map<std::string, Pool> pools_;
  std::map<uint64_t, std::string> out_;  // spawned object -> its pool
};

}  // namespace cretacea
