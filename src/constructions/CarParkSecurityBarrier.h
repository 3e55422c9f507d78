// The car park's barrier arms, which swing open while spaces are free, and the watch tower and guard
// that stand once the security camera and the security guard are bought.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"
#include "platform/tween/TweenManager.h"

#include <vector>

namespace cretacea {

class CarParkController;
class Transform;

class CarParkSecurityBarrier : public Component {
 public:
  static constexpr float kArmSeconds = 1.f;

  Ref<GameObject> securityMan;  // scene
  Ref<GameObject> watchTower;   // scene
  // Scene: the two arms, first and second.
  std::vector<Ref<Transform>> _armTransforms;
  TweenHandle _tweenFirst;
  TweenHandle _tweenSecond;
  // Scene: local Euler angles of the arms when open and when closed.
  Vec3 endValueFirst{0.f};
  Vec3 endValueSecond{0.f};
  Vec3 originRotationFirst{0.f};
  Vec3 originRotationSecond{0.f};
  bool isOpening = false;
  Ref<CarParkController> _carParkController;

  void Awake() override;
  void Start() override;

  void DoPlay();
  void DoPlayBackward();
  void ActiveWatchTower();
  void DeactiveWatchTower();
  void ActiveSecurityMan();
  void DeactiveSecurityMan();

 private:
  void TurnArms(const Vec3& first, const Vec3& second);
  Subscription _barrier;
};

}  // namespace cretacea
