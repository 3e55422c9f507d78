// Camera projection and the set of enabled cameras from which the main one is taken.
#include "platform/camera/Camera.h"

#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

#include <algorithm>
#include <vector>

namespace cretacea {
namespace {

// Never destroyed, so cameras torn down at exit may still leave it.
std::vector<Ref<Camera>>& Cameras() {
  // Created on first use, so the reset registration and calls made during static start-up find a
  // valid list whatever order files initialise in.
  static auto* cameras = new std::vector<Ref<Camera>>();
  return *cameras;
}
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { Cameras().clear(); }), true);

}  // namespace

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vec2 Camera::HalfExtent() const {
  // Perspective gives the half height at distance 1: 60 degrees gives tan(30°) = 0.577, and a
  // 1080x1920 screen narrows the half width to 0.325.
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Math::kDeg2Rad);
  return {halfH * aspect(), halfH};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
  Vec2 half = HalfExtent();
  // Maps pixels 0..width to -1..1, so x = 540 of 1080 gives 0, the centre. Points off the screen
  // fall outside that range and are not clamped.
  float nx = s.x / static_cast<float>(pixelWidth()) * 2.f - 1.f;
  float ny = s.y / static_cast<float>(pixelHeight()) * 2.f - 1.f;
  // Perspective offsets grow with distance, so at z = 0 all pixels give the camera's own position.
  float depth = orthographic ? 1.f : s.z;
  Vec3 view(nx * half.x * depth, ny * half.y * depth, s.z);
  const Transform* t = transform();
  return t->position() + t->rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& w) const {
  const Transform* t = transform();
  // Undoes ScreenToWorldPoint in reverse order: position first, then rotation.
  Vec3 view = glm::inverse(t->rotation()) * (w - t->position());
  Vec2 half = HalfExtent();
  float depth = 1.f;
  if (!orthographic) {
    // A point in the camera's own plane has no screen position; keep the result finite.
    depth = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
  }
  float nx = view.x / (half.x * depth);
  float ny = view.y / (half.y * depth);
  // The z returned is the true distance, not the adjusted divisor. It is negative behind the
  // camera, where perspective x and y come out mirrored, so check its sign before using them.
  return {(nx + 1.f) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1.f) * 0.5f * static_cast<float>(pixelHeight()),
          view.z};
}

Ray Camera::ScreenPointToRay(const Vec2& s) const {
  Vec3 origin = ScreenToWorldPoint(Vec3(s, nearClipPlane));
  if (orthographic) return Ray(origin, transform()->forward());
  // The direction runs from the eye to the near-plane point, so a perspective camera needs a
  // nonzero nearClipPlane.
  return Ray(origin, origin - transform()->position());
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (const auto& r : Cameras()) {
    Camera* c = r.Get();
    if (!c || !c->isActiveAndEnabled() || !c->gameObject()->CompareTag(kMainCameraTag)) continue;
    // Compares serials because list order follows enabling: if the older of two cameras is
    // disabled and enabled again it moves to the end, yet it stays the main one.
    if (!best || c->creationSerial() < best->creationSerial()) best = c;
  }
  return best;
}

void Camera::OnEnable() {
  Ref<Camera> r(this);
  // Keeps a camera listed once however often it is enabled.
  if (std::find(Cameras().begin(), Cameras().end(), r) == Cameras().end()) Cameras().push_back(r);
}

void Camera::OnDisable() {
  Ref<Camera> r(this);
  std::erase_if(Cameras(), [&](const Ref<Camera>& x) { return x == r || !x.Alive(); });
}

}  // namespace cretacea
