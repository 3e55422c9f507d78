// A decorative ride animal: it runs (its tween animations play, "Run") while its ride runs and idles
// otherwise ("Idle"), now and then showing a bubble when it stops.
#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Animator;
class Transform;
class TweenGroup;

class DinoWheelAnim : public Component {
 public:
  // The animal's authored tween animations; its own object's groups when empty.
  std::vector<Ref<TweenGroup>> tweenAnimations;
  Ref<Animator> dinoAnimator;
  static int Run();
  static int Idle();
  std::string eventStartReceived;
  std::string eventStopReceived;
  Ref<Transform> dinoBubblePos;
  float percentageDinoBubble = 20.f;

  void Start() override;

  void OnStart();
  void OnStop();
};

}  // namespace cretacea
