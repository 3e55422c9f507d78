// A photo spot: the walk, the flash, the pose.
#include "constructions/PhotoArea.h"

#include "core/ConstString.h"
#include "core/EffectManager.h"
#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "visitors/Guest.h"

namespace cretacea {

// Gives a visitor a chance to stop for a picture: a percentage draw, a walk to the spot, the flash
// with a turn to the pose, a wait, then the callback. The callback also runs at once when there is
// no visitor or the draw fails, so the caller can always continue from it. SpawnGuestToTakePhoto
// sends a pooled visitor through the same path.
void PhotoArea::Awake() { _effectManager = Ref<EffectManager>(World::Current().FindObjectOfType<EffectManager>(true)); }

void PhotoArea::ExecuteLogic(Guest* guest, Callback callback) {
  if (!guest || !Util::IsCanOccurWithPercentage(static_cast<float>(percentage))) {
    if (callback) callback();
    return;
  }
  // The visit id ties the walk and the wait together, and EndVisit closes it.
  const uint64_t visit = BeginVisit(guest);
  WalkTo(visit, nodePosition, [this, visit, callback](Guest* g) {
    if (EffectManager* effects = _effectManager.Get())
      effects->ShowTakePhotoEffect(g->transform()->position() + ConstString::OffSetHumanEffect);
    g->transform()->SetEulerAngles(kPoseEuler);
    Later(visit, delaySecondToGetFood, [this, visit, callback](Guest*) {
      // Closed before the callback, which may hand the visitor back to the pool.
      EndVisit(visit);
      if (callback) callback();
    });
  });
}

void PhotoArea::SpawnGuestToTakePhoto() {
  ObjectPool* pools = ObjectPool::Current();
  GameObject* go = pools ? pools->Spawn(ConstString::Guest, Vec3(0.f)) : nullptr;
  Guest* guest = go ? go->GetComponent<Guest>() : nullptr;
  if (!guest) {
    Log::Error("No visitor from the pool \"{}\" for the photo trial", ConstString::Guest);
    return;
  }
  guest->SetSpeed(kTrialSpeed);
  VisitRef<GameObject> trip(go);
  // If the draw fails, this runs inside the ExecuteLogic call itself and the visitor goes straight
  // back.
  ExecuteLogic(guest, [trip] {
    GameObject* g = trip.Get();
    if (g && ObjectPool::Current()) ObjectPool::Current()->Despawn(g);
  });
  // Only later trials are sure to pose.
  percentage = 100;
}

}  // namespace cretacea
