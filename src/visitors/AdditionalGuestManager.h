// The sea creature's VIP visit: on "CallShip" it stops, dives, surfaces at the harbour with a roar and
// lets the VIP visitors off one by one at the shore, then swims on slowly; a tap makes it roar.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <vector>

namespace cretacea {

class Animator;
class Graphway;
class Guest;
class GuestManager;
struct Message;
class RandomMoveGraphaway;
class Ship;
class Transform;

class AdditionalGuestManager : public Component, public PointerHandler {
 public:
  static constexpr float kSwimSpeed = 5.f;

  int harborNode = 0;              // scene: where the creature surfaces on its water graph
  float delayReleaseGuest = 1.f;   // scene: seconds between two visitors (read once, at creation)
  Ref<Transform> spawnPoint;       // scene: where the visitors step ashore

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerEvent& e) override;

  void CallShip(const Message& message);
  void GoToHarbor();
  void DiveDown();
  void TeleportToHarbor();
  void RotateToHarbor();
  void GoUp();
  void FloatAnim();
  void ReleaseAnim();
  void SwimAnim();
  void RoarAnim();
  void RoarSound();

  bool IsCanRoar() const { return isCanRoar; }
  void SetIsCanRoar(bool on) { isCanRoar = on; }
  bool isRunning() const { return _isRunning; }
  Animator* animator() const;

 private:
  static Routine ReleaseGuest(Ref<AdditionalGuestManager> self, int count, double wait, std::function<void()> done);
  void AfterRelease();

  Ref<Ship> _ship;
  Ref<GuestManager> _guestManager;
  Ref<Graphway> _graphwayShip;
  Ref<Animator> _animator;
  Ref<RandomMoveGraphaway> _randomMoveGraphaway;
  // The wait between visitors, fixed at creation.
  double _releaseWait = 1.0;
  bool _isRunning = false;
  bool isCanRoar = true;
  int _numberGuest = 0;
  RoutineHandle _releaseRoutine;
  TweenHandle floatTween;
};

}  // namespace cretacea
