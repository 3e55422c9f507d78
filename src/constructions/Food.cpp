// A food item's lifetime in a visitor's hand.
#include "constructions/Food.h"

#include "core/Util.h"
#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"

#include <algorithm>

namespace cretacea {

void Food::OnEnable() {
  const float lifetime = Random::Default().Range(std::min(minSecond, maxSecond), std::max(minSecond, maxSecond));
  VisitRef<GameObject> item(gameObject());
  _coroutine.Stop();
  _coroutine = Util::DelayFromSecond(lifetime, [item] {
    GameObject* go = item.Get();
    // Taken back earlier and handed out again since: this lifetime is not the current one.
    if (!go) return;
    if (ObjectPool* pools = ObjectPool::Current()) pools->Despawn(go);
  });
}

void Food::OnDisable() {
  _coroutine.Stop();
  _coroutine = {};
}

void Food::OnDestroy() { _coroutine.Stop(); }

}  // namespace cretacea
