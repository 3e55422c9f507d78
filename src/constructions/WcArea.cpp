// The restroom: the visit, its sound, the time inside and the bubble afterwards.
#include "constructions/WcArea.h"

#include "constructions/RestroomBubble.h"
#include "core/AudioManager.h"
#include "core/ConstString.h"
#include "core/Util.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "visitors/Guest.h"

namespace cretacea {

// Runs a restroom visit as a chain of delayed steps: walk to a toilet, sound, wait, callback,
// second wait, bubble. The visit number from BeginVisit links the steps until EndVisit closes it.
// The trial sends a pooled visitor down the same path.
void WcArea::Start() {
  if (RestroomBubble* bubbles = RestroomBubble::Find())
    _bubbleTextManager = InterfaceRef<RestroomBubble>::Of(bubbles);
}

void WcArea::ExecuteLogic(Guest* guest, Callback callback) {
  // No guest, a lost roll or no toilet to pick all end in an empty result, and the callback then
  // runs at once so that the visitor's journey goes on.
  auto toilet = guest && Util::IsCanOccurWithPercentage(percentage) ? Util::RandomElement(slotList) : std::nullopt;
  if (!toilet) {
    if (callback) callback();
    return;
  }
  const uint64_t visit = BeginVisit(guest);
  WalkTo(visit, *toilet, [this, visit, callback](Guest* g) {
    g->transform()->SetRotation(Math::Identity());
    // Two visitors at once: the second one is quiet while the first one's sound still plays.
    if (AudioManager::Instance() && !AudioToolkit::Current().IsPlaying(_fartFX))
      AudioManager::Instance()->PlayAudioFxWithCameraDistance(_fartFX, g->transform()->position());
    // With the default delay the callback runs 3 seconds after arrival, and the visit ends 2
    // seconds later, at 5.
    Later(visit, delayOutSecond, [this, visit, callback](Guest*) {
      if (callback) callback();
      Later(visit, kBubbleDelay, [this, visit](Guest* after) {
        // Closed before the bubble's roll, so the visit ends whether or not a bubble shows.
        EndVisit(visit);
        if (!Util::IsCanOccurWithPercentage(percentageOfBubbleWC)) return;
        if (RestroomBubble* bubbles = _bubbleTextManager.Get())
          bubbles->BubbleTextWC(after->BubblePos());
      });
    });
  });
}

void WcArea::SpawnGuestAndGoToWc() {
  ObjectPool* pools = ObjectPool::Current();
  GameObject* go = pools ? pools->Spawn(ConstString::Guest, Vec3(0.f)) : nullptr;
  Guest* guest = go ? go->GetComponent<Guest>() : nullptr;
  if (!guest) {
    Log::Error("No visitor from the pool \"{}\" for the restroom trial", ConstString::Guest);
    return;
  }
  guest->SetSpeed(kTrialSpeed);
  // Must be set before ExecuteLogic, which rolls against it straight away.
  percentage = 100.f;
  // The callback runs after the walk and the wait, so the object is looked up again before it is
  // despawned.
  VisitRef<GameObject> trip(go);
  ExecuteLogic(guest, [trip] {
    GameObject* g = trip.Get();
    if (g && ObjectPool::Current()) ObjectPool::Current()->Despawn(g);
  });
}

}  // namespace cretacea
