// The icon of a round HUD button darkens with the button while it is pressed (the button tints only its
// own disc).
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Button;
class Graphic;

class ButtonIconTint final : public Component {
 public:
  // The child "Icon" of the button's object, found at start when not set.
  Ref<Graphic> icon;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Button> button_;
};

}  // namespace cretacea
