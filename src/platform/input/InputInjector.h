// Test and tool helper: finds where a named scene object appears on screen (a widget by its laid-out
// rectangle, a park object through the main camera) and feeds pointer input there. Fed input takes
// effect in the next frame; a tap is a press in one frame and a release in the next, so step the host
// two frames after TapObject.
#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <string_view>

namespace cretacea {

class GameObject;

class InputInjector {
 public:
  // The screen point of the object: for a widget (an object with a rectangle) the centre of its
  // rectangle as laid out now; else the centre of its first enabled collider (its own, else one among
  // its children), else its position, seen by the main camera. Nothing when the object or the camera
  // is missing, the widget is not drawn, or the point lies behind the camera or off screen.
  static std::optional<Vec2> ScreenPointOf(std::string_view objectName);
  static std::optional<Vec2> ScreenPointOf(const GameObject* go);

  // Feeds a press and a release at the object's screen point; false (with a warning) when the object
  // cannot be seen.
  static bool TapObject(std::string_view objectName);
  static void TapAt(const Vec2& screenPoint);

  // A press held over frames: down, moves and the release, each fed for the next frame(s).
  static void PressAt(const Vec2& screenPoint);
  static bool PressObject(std::string_view objectName);
  static void MoveTo(const Vec2& screenPoint);
  static void ReleaseAt(const Vec2& screenPoint);
  // A drag from the object's screen point by `delta` pixels: the press, `steps` moves in frames of
  // their own, then the release; it plays out over steps + 2 frames. False when it cannot be seen.
  static bool DragObject(std::string_view objectName, const Vec2& delta, int steps = 4);
  static void DragAt(const Vec2& from, const Vec2& delta, int steps = 4);
};

}  // namespace cretacea
