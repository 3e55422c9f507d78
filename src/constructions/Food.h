// A pooled food item in a visitor's hand: it goes back to its pool after a random lifetime, unless it
// was taken back earlier (its visitor left).
#pragma once

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace cretacea {

class Food : public Component {
 public:
  float minSecond = 5.f;   // set on the item
  float maxSecond = 10.f;  // set on the item
  RoutineHandle _coroutine;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace cretacea
