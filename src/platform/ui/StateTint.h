// The state tint of a selectable's target graphic (buttons, toggles, sliders, dropdowns, text fields):
// normal x1, pressed x0.8 brightness, disabled x0.78 brightness and x0.6 alpha, faded over 0.1 s of
// real time. It multiplies the graphic's own colour when drawn, so the game's colour stays its own.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

class Graphic;

class StateTint {
 public:
  static constexpr float kFadeSeconds = 0.1f;
  static Vec4 Normal() { return Vec4(1.f); }
  static Vec4 Pressed() { return Vec4(0.8f, 0.8f, 0.8f, 1.f); }
  static Vec4 Disabled() { return Vec4(0.78f, 0.78f, 0.78f, 0.6f); }
  static Vec4 For(bool interactable, bool pressed) {
    return !interactable ? Disabled() : pressed ? Pressed() : Normal();
  }

  // Moves the tint a frame toward the state's (at once the first time) and writes it to the graphic.
  void Apply(Graphic* graphic, bool interactable, bool pressed);
  // The next Apply jumps straight to its state (after the widget was switched off).
  void Snap() { started_ = false; }
  // Puts the graphic back to the normal tint.
  static void Clear(Graphic* graphic);

 private:
  bool started_ = false;
  Vec4 tint_{1.f};
};

}  // namespace cretacea
