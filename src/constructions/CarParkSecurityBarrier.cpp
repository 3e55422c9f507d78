// The car park's barrier arms, watch tower and guard.
#include "constructions/CarParkSecurityBarrier.h"

#include "constructions/CarParkController.h"
#include "core/GameDataManager.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace cretacea {

// Swings two arms from the park's reactive flag: its value reaches DoPlay or DoPlayBackward, and
// both pass their pair of angles to TurnArms. The tower and the guard don't depend on that flag;
// Start shows or hides each of them from the stored purchase flags.
void CarParkSecurityBarrier::Awake() {
  _carParkController = Ref<CarParkController>(World::Current().FindObjectOfType<CarParkController>(true));
  if (CarParkController* park = _carParkController.Get())
    _barrier = park->PropertyhasEmptySlot().Subscribe(
        [this](const bool& open) {
          if (open) {
            DoPlay();
          } else {
            DoPlayBackward();
          }
        },
        Id());
}

void CarParkSecurityBarrier::Start() {
  if (GameDataManager::isUpgradeSecurityCamera()) {
    ActiveWatchTower();
  } else {
    DeactiveWatchTower();
  }
  if (GameDataManager::isUpgradeSecurityGuard()) {
    ActiveSecurityMan();
  } else {
    DeactiveSecurityMan();
  }
}

// The two arms are handled independently, so a missing transform skips its own swing and leaves
// the other's alone.
void CarParkSecurityBarrier::TurnArms(const Vec3& first, const Vec3& second) {
  auto turn = [](const Ref<Transform>& arm, TweenHandle& tween, const Vec3& to) {
    Transform* t = arm.Get();
    if (!t) return;
    // The new swing starts wherever the arm is; the old one must not pull against it.
    tween.Kill(false);
    // The handle is kept because the next call needs it to stop this swing.
    tween = Tweens::LocalRotate(t, to, kArmSeconds).SetEase(Ease::InOutBack);
  };
  // The size checks allow a short list: with one entry, only the first angle is used.
  if (_armTransforms.size() > 0) turn(_armTransforms[0], _tweenFirst, first);
  if (_armTransforms.size() > 1) turn(_armTransforms[1], _tweenSecond, second);
}

void CarParkSecurityBarrier::DoPlay() {
  TurnArms(endValueFirst, endValueSecond);
  // Set as the swing starts, so it is already true while the arms are still turning.
  isOpening = true;
}

void CarParkSecurityBarrier::DoPlayBackward() {
  TurnArms(originRotationFirst, originRotationSecond);
  isOpening = false;
}

void CarParkSecurityBarrier::ActiveWatchTower() {
  if (GameObject* go = watchTower.Get()) go->SetActive(true);
}
void CarParkSecurityBarrier::DeactiveWatchTower() {
  if (GameObject* go = watchTower.Get()) go->SetActive(false);
}
void CarParkSecurityBarrier::ActiveSecurityMan() {
  if (GameObject* go = securityMan.Get()) go->SetActive(true);
}
void CarParkSecurityBarrier::DeactiveSecurityMan() {
  if (GameObject* go = securityMan.Get()) go->SetActive(false);
}

}  // namespace cretacea
