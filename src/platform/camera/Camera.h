// A camera: orthographic (by half-height) or perspective (by vertical field of view), filling the
// screen, looking along its object's forward axis. Converts between screen pixels (origin bottom-left)
// and world points; the z of a screen point is its distance in front of the camera.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/Ray.h"

namespace cretacea {

class Camera final : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool orthographic = false;
  float orthographicSize = 5.f;  // half the visible height in world units
  float fieldOfView = 60.f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;

  // Screen width over height.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
  Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vec2& screenPoint) const;

  // The first enabled camera (in creation order) on an active object tagged "MainCamera", or nullptr.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at distance 1 (perspective) or at any distance (orthographic).
  Vec2 HalfExtent() const;
};

}  // namespace cretacea
