// The rhythmic squash of a car's body while it drives, paused while it stands parked.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace cretacea {

class CarShakeAnimation : public Component {
 public:
  // The message that resumes the squash (the car has backed out).
  std::string startMoveEvent = "CarStopBackwardEvent";

  void Awake() override;
  void OnDestroy() override;

  // Resumes, for the car that the message names.
  void PlayShakeAnim(const Message& message);
  void PauseShakeAnim();
  const TweenHandle& shakeTween() const { return _tween; }

 private:
  TweenHandle _tween;
};

}  // namespace cretacea
