// Screen points of named objects and taps fed there.
#include "platform/input/InputInjector.h"

#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace cretacea {
namespace {

// Where the named object is on screen; a warning when it is not (the tap, press or drag is not fed).
std::optional<Vec2> OnScreen(std::string_view objectName) {
  auto p = InputInjector::ScreenPointOf(objectName);
  if (!p) Log::Warning("InputInjector: \"{}\" is not on screen", objectName);
  return p;
}

}  // namespace

// Widgets and world objects take separate paths: a widget's point comes from its laid-out
// rectangle, while other objects are projected through the main camera.
std::optional<Vec2> InputInjector::ScreenPointOf(const GameObject* go) {
  if (!go) return std::nullopt;
  if (const RectTransform* rt = go->GetComponent<RectTransform>()) {
    const Canvas* canvas = rt->rootCanvas();
    if (!canvas || !go->activeInHierarchy()) return std::nullopt;
    Canvas::LayoutAll();  // the rectangles as the game left them, not as of the last frame
    if (!canvas->visible() || rt->layoutStamp() == 0) return std::nullopt;
    return rt->screenRect().center();
  }
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  // The object's own position is the fallback when the loop below finds no enabled collider.
  Vec3 world = go->transform()->position();
  for (Collider* c : go->GetComponentsInChildren<Collider>())
    if (c->isActiveAndEnabled()) {
      world = c->WorldCenter();
      break;
    }
  Vec3 s = cam->WorldToScreenPoint(world);
  // The depth must lie between the clip planes, so a point nearer than the near plane is refused
  // too.
  if (s.z < cam->nearClipPlane || s.z > cam->farClipPlane) return std::nullopt;
  float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
  if (s.x < 0.f || s.y < 0.f || s.x > w || s.y > h) return std::nullopt;
  return Vec2(s.x, s.y);
}

std::optional<Vec2> InputInjector::ScreenPointOf(std::string_view objectName) {
  return ScreenPointOf(World::Current().Find(objectName));
}

bool InputInjector::TapObject(std::string_view objectName) {
  const auto p = OnScreen(objectName);
  if (p) TapAt(*p);
  return p.has_value();
}

// Needs no frame break: the input queue itself holds a release back until the frame after its
// press.
void InputInjector::TapAt(const Vec2& screenPoint) {
  Input::FeedPointerDown(screenPoint);
  Input::FeedPointerUp(screenPoint);
}

void InputInjector::PressAt(const Vec2& screenPoint) { Input::FeedPointerDown(screenPoint); }

bool InputInjector::PressObject(std::string_view objectName) {
  const auto p = OnScreen(objectName);
  if (p) PressAt(*p);
  return p.has_value();
}

void InputInjector::MoveTo(const Vec2& screenPoint) {
  // The break comes before the move, so successive moves land in separate frames instead of adding
  // up in one.
  Input::FeedFrameBreak();
  Input::FeedPointerMove(screenPoint);
}

void InputInjector::ReleaseAt(const Vec2& screenPoint) {
  // Lets the last move be seen with the pointer still held before the release arrives.
  Input::FeedFrameBreak();
  Input::FeedPointerUp(screenPoint);
}

bool InputInjector::DragObject(std::string_view objectName, const Vec2& delta, int steps) {
  const auto p = OnScreen(objectName);
  if (p) DragAt(*p, delta, steps);
  return p.has_value();
}

// Each point is measured from the start, so rounding does not build up. A delta of 100 pixels in 4
// steps visits 25, 50, 75 and 100, then releases at 100: six frames with the press.
void InputInjector::DragAt(const Vec2& from, const Vec2& delta, int steps) {
  // At least one step, so the move to the end point is always fed.
  steps = std::max(steps, 1);
  PressAt(from);
  for (int i = 1; i <= steps; ++i) MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
  ReleaseAt(from + delta);
}

}  // namespace cretacea
