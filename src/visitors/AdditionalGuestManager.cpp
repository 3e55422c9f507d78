// The sea creature's call: dive, rise at the harbour, release the VIP visitors, swim on.
#include "visitors/AdditionalGuestManager.h"

#include "core/AudioManager.h"
#include "core/ConstString.h"
#include "core/ParkLifeHooks.h"
#include "core/Util.h"
#include "platform/animator/Animator.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "visitors/Guest.h"
#include "visitors/GuestManager.h"
#include "visitors/Ship.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/RandomMoveGraphaway.h"
#include "visitors/paths/ShipPath.h"

#include <algorithm>

namespace cretacea {
namespace {

const char* const kRoarSound = "Mosasaurus";
const char* const kReleaseTrigger = "ReleaseGuest";
const char* const kIdleTrigger = "Idle";
const char* const kRoarTrigger = "Roar";
// Moves relative to the current position. The creature surfaces 10 below the harbour node and
// rises 12, so it ends 2 above the node and then bobs between 2 and 1 above it.
const Vec3 kDive{0.f, -10.f, 0.f};
const Vec3 kRise{0.f, 12.f, 0.f};
const Vec3 kBob{0.f, -1.f, 0.f};
const Vec3 kHarbourTurn{0.f, 353.f, 3.f};
constexpr float kDiveSeconds = 1.f, kRiseSeconds = 2.f, kBobSeconds = 1.f;
constexpr double kBeforeRelease = 2.0, kVipBubbleDelay = 6.0, kCallableAgain = 3.0;

}  // namespace

void AdditionalGuestManager::Awake() {
  _ship = Ref<Ship>(gameObject()->GetComponent<Ship>());
  _guestManager = Ref<GuestManager>(World::Current().FindObjectOfType<GuestManager>(true));
  _graphwayShip = Ref<Graphway>(GraphOf<ShipPath>());
  _animator = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  _randomMoveGraphaway = Ref<RandomMoveGraphaway>(gameObject()->GetComponent<RandomMoveGraphaway>());
  // Copied once, so a later change to delayReleaseGuest does not reach the releases by itself.
  _releaseWait = delayReleaseGuest;
  Ref<AdditionalGuestManager> self(this);
  MessageBus::Current().AddListener(
      ConstString::CallShip,
      [self](const Message& m) {
        if (AdditionalGuestManager* a = self.Get()) a->CallShip(m);
      },
      Id());
}

// The tween and delay callbacks check their Ref and end by themselves; the release routine is
// stopped here.
void AdditionalGuestManager::OnDestroy() { _releaseRoutine.Stop(); }

Animator* AdditionalGuestManager::animator() const { return _animator.Get(); }

void AdditionalGuestManager::OnPointerDown(const PointerEvent&) { RoarAnim(); }

// Starts a chain in which each step sets off the next: the dive's end moves the creature to the
// harbour and starts the rise, FloatAnim follows the rise and starts ReleaseGuest, and that ends
// in AfterRelease. _isRunning is cleared only 3 seconds later, so a new step must still lead to
// AfterRelease, or later calls stay dropped.
void AdditionalGuestManager::CallShip(const Message& message) {
  // A call while one is carried out is dropped, with its visitors.
  if (_isRunning) return;
  _isRunning = true;
  // A message without a number counts as 0 and a negative number is raised to 0; the creature then
  // makes the whole trip but releases nobody.
  _numberGuest = std::max(0, message.GetInt().value_or(0));
  GoToHarbor();
  DiveDown();
}

void AdditionalGuestManager::GoToHarbor() {
  // The creature stops where it swims, and its wandering with it: no pause under way, no path still
  // being searched may move it on afterwards.
  if (RandomMoveGraphaway* w = _randomMoveGraphaway.Get()) w->Stop();
  if (Ship* ship = _ship.Get()) {
    ship->MAX_SPEED = 0.f;
    ship->StopMoving();
  }
  isCanRoar = false;
}

void AdditionalGuestManager::DiveDown() {
  Ref<AdditionalGuestManager> self(this);
  Tweens::Move(transform(), transform()->position() + kDive, kDiveSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([self] {
        AdditionalGuestManager* a = self.Get();
        if (!a) return;
        // The teleport has to come first, because GoUp takes the current position as the start of
        // the rise.
        a->TeleportToHarbor();
        a->GoUp();
        a->RotateToHarbor();
        // ReleaseAnim hangs on the end of the rise and FloatAnim on this delay of the same length.
        // A shorter delay would start the bob while the rise still moves the creature.
        Util::DelayFromSecond(kRiseSeconds, [self] {
          if (AdditionalGuestManager* m = self.Get()) m->FloatAnim();
        });
      });
}

void AdditionalGuestManager::TeleportToHarbor() {
  if (!_ship.Get()) return;
  const Graphway* water = _graphwayShip.Get();
  if (!water) {
    Log::Warning("The sea creature has no water graph; it surfaces where it dived");
    return;
  }
  // Placed at diving depth under the node, so the jump happens below the surface and the rise ends
  // at the right height.
  transform()->SetPosition(water->GetNodePositon(harborNode) + kDive);
}

void AdditionalGuestManager::RotateToHarbor() {
  if (_ship.Get()) transform()->SetEulerAngles(kHarbourTurn);
}

void AdditionalGuestManager::GoUp() {
  Ref<AdditionalGuestManager> self(this);
  Tweens::Move(transform(), transform()->position() + kRise, kRiseSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([self] {
        if (AdditionalGuestManager* a = self.Get()) a->ReleaseAnim();
      });
}

void AdditionalGuestManager::FloatAnim() {
  // Loops without end, so the handle is kept for AfterRelease to pause it.
  floatTween = Tweens::Move(transform(), transform()->position() + kBob, kBobSeconds)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo);
  Ref<AdditionalGuestManager> self(this);
  _releaseRoutine.Stop();
  _releaseRoutine = StartDispatcherRoutine(ReleaseGuest(self, _numberGuest, _releaseWait, [self] {
    if (AdditionalGuestManager* a = self.Get()) a->AfterRelease();
  }));
}

// Looks the creature up again after each pause, since it can be destroyed while the routine waits.
// The wait also follows the last visitor: with a count of 3 and a wait of 1, visitors come after
// 2, 3 and 4 seconds and `done` runs after 5.
Routine AdditionalGuestManager::ReleaseGuest(Ref<AdditionalGuestManager> self, int count, double wait,
                                             std::function<void()> done) {
  co_await Seconds(kBeforeRelease);
  for (int i = 0; i < count; ++i) {
    AdditionalGuestManager* a = self.Get();
    if (!a) co_return;
    ObjectPool* pool = ObjectPool::Current();
    const Transform* at = a->spawnPoint.Get();
    const Vec3 where = at ? at->position() : a->transform()->position();
    GameObject* go = pool ? pool->Spawn(ConstString::Guest, where, Math::Identity()) : nullptr;
    Guest* guest = go ? go->GetComponent<Guest>() : nullptr;
    if (!guest) {
      Log::Error("The pool \"Guest\" gave no VIP visitor");
      // An object without a Guest goes back to the pool instead of staying in the scene. The loop
      // carries on, so that visitor is lost from the count.
      if (go && pool) pool->Despawn(go);
    } else {
      guest->IncreaseSpeedWithIslandLevel();
      guest->SetIsVipGuest(true);
      guest->transform()->SetParent(nullptr);
      if (GuestManager* flow = a->_guestManager.Get()) {
        flow->GuestGoToTicketEntrance(guest);
      } else {
        Log::Error("The park has no visitor flow; the VIP visitor stays on the shore");
      }
      // One bubble per call, for the first visitor. It is looked up again after the 6 seconds, as
      // it may be gone by then.
      if (i == 0) {
        VisitRef<Guest> visit(guest);
        Util::DelayFromSecond(kVipBubbleDelay, [visit] {
          if (Guest* g = visit.Get()) ParkLifeHooks::BubbleVip(g->BubblePos());
        });
      }
    }
    co_await Seconds(wait);
  }
  if (self.Get()) done();
}

void AdditionalGuestManager::AfterRelease() {
  // The endless bob has to stop before Move below, or both would set the creature's position.
  floatTween.Pause();
  SwimAnim();
  // GoToHarbor set the speed to 0, so it is restored before the wandering resumes.
  if (Ship* ship = _ship.Get()) ship->MAX_SPEED = kSwimSpeed;
  if (RandomMoveGraphaway* w = _randomMoveGraphaway.Get()) w->Move();
  Ref<AdditionalGuestManager> self(this);
  Util::DelayFromSecond(kCallableAgain, [self] {
    if (AdditionalGuestManager* a = self.Get()) {
      a->_isRunning = false;
      a->isCanRoar = true;
    }
  });
}

void AdditionalGuestManager::ReleaseAnim() {
  if (Animator* a = _animator.Get()) a->SetTrigger(kReleaseTrigger);
  RoarSound();
}

void AdditionalGuestManager::SwimAnim() {
  if (Animator* a = _animator.Get()) a->SetTrigger(kIdleTrigger);
}

// A tap uses up the roar; the delay at the end of AfterRelease allows it again. GoToHarbor also
// clears the flag, so taps during a call do not disturb the release animation.
void AdditionalGuestManager::RoarAnim() {
  if (!isCanRoar) return;
  isCanRoar = false;
  if (Animator* a = _animator.Get()) a->SetTrigger(kRoarTrigger);
  RoarSound();
}

void AdditionalGuestManager::RoarSound() {
  AudioToolkit::Current().PlayEffect(kRoarSound, AudioPlayOptions().On(gameObject()));
}

}  // namespace cretacea
