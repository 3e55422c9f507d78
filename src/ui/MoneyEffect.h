// The floating "+money" text over the park: a world-space label made from the template
// "Effects/MoneyEffect" that turns to face away from the park camera, rises and fades, then removes itself.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class MoneyEffect final : public Component {
 public:
  static constexpr const char* kTemplate = "Effects/MoneyEffect";
  static constexpr float kRise = 15.f;
  static constexpr float kSeconds = 1.5f;

  // Shows "+" and the amount, then rises and fades; the object is destroyed when the fade ends.
  void StartEffect(double value);

  // The template "Effects/MoneyEffect": a world canvas with this component and a label child.
  static void RegisterTemplate();
};

}  // namespace cretacea
