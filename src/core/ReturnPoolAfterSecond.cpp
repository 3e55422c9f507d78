// The timed return of a pooled effect.
#include "core/ReturnPoolAfterSecond.h"

#include "core/Util.h"
#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"

namespace cretacea {

void ReturnPoolAfterSecond::OnEnable() {
  // A return left over from the previous showing would cut this one short.
  _handle.Stop();
  VisitRef<GameObject> self(gameObject());
  _handle = Util::DelayFromSecond(delaySecond, [self] {
    GameObject* go = self.Get();
    if (!go) return;
    if (ObjectPool* pools = ObjectPool::Current()) pools->Despawn(go);
  });
}

void ReturnPoolAfterSecond::OnDestroy() { _handle.Stop(); }

}  // namespace cretacea
