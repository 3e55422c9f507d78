// Test and tool helper: finds where a named scene object appears on screen through the main camera and
// feeds pointer input there. Fed input takes effect in the next frame; a tap is a press in one frame and
// a release in the next, so step the host two frames after TapObject.
#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <string_view>

namespace cretacea {

class GameObject;

class InputInjector {
 public:
  // The screen point of the object: the centre of its first enabled collider (its own, else one among
  // its children), else its position, seen by the main camera. Nothing when the object or the camera
  // is missing, or the point lies behind the camera or off screen.
  static std::optional<Vec2> ScreenPointOf(std::string_view objectName);
  static std::optional<Vec2> ScreenPointOf(const GameObject* go);

  // Feeds a press and a release at the object's screen point; false (with a warning) when the object
  // cannot be seen.
  static bool TapObject(std::string_view objectName);
  static void TapAt(const Vec2& screenPoint);
};

}  // namespace cretacea
