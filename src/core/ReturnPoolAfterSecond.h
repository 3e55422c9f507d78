// Sends a pooled effect back to its pool a few seconds of game time after each time it is shown.
#pragma once

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace cretacea {

class ReturnPoolAfterSecond final : public Component {
 public:
  float delaySecond = 5.f;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The pending return of the current showing.
  RoutineHandle _handle;
};

}  // namespace cretacea
