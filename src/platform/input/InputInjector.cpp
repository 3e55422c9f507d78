// Screen points of named objects and taps fed there.
#include "platform/input/InputInjector.h"

#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace cretacea {

std::optional<Vec2> InputInjector::ScreenPointOf(const GameObject* go) {
  Camera* cam = Camera::main();
  if (!go || !cam) return std::nullopt;
  Vec3 world = go->transform()->position();
  for (Collider* c : go->GetComponentsInChildren<Collider>())
    if (c->isActiveAndEnabled()) {
      world = c->WorldCenter();
      break;
    }
  Vec3 s = cam->WorldToScreenPoint(world);
  if (s.z < cam->nearClipPlane || s.z > cam->farClipPlane) return std::nullopt;
  float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
  if (s.x < 0.f || s.y < 0.f || s.x > w || s.y > h) return std::nullopt;
  return Vec2(s.x, s.y);
}

std::optional<Vec2> InputInjector::ScreenPointOf(std::string_view objectName) {
  return ScreenPointOf(World::Current().Find(objectName));
}

bool InputInjector::TapObject(std::string_view objectName) {
  auto p = ScreenPointOf(objectName);
  if (!p) {
    Log::Warning("InputInjector: \"{}\" is not on screen", objectName);
    return false;
  }
  TapAt(*p);
  return true;
}

void InputInjector::TapAt(const Vec2& screenPoint) {
  Input::FeedPointerDown(screenPoint);
  Input::FeedPointerUp(screenPoint);
}

}  // namespace cretacea
