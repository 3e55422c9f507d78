// The park camera: the player pans with a drag (gliding on after release), pinches or scrolls to zoom,
// and the park asks it to fly to an object or to a construction's camera spot with a zoom-in and back.
// It stands still while a full-screen popup is open and while the park reloads after an island purchase.
#pragma once

#include "core/CameraZoomData.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <any>
#include <optional>
#include <string>

namespace cretacea {

class Camera;
class GameObject;
struct Message;

class CameraHandler final : public Component {
 public:
  // A bus message the camera sends when it arrives at the object it flies to.
  struct ArrivalMessage {
    std::string name;
    std::any payload;
  };

  // The newest park camera.
  static CameraHandler* instance();

  // Where the camera stands relative to what it looks at.
  static constexpr Vec3 kLookOffset{-63.f, 90.f, -26.f};
  // Where the camera starts when no island banner plays.
  static constexpr Vec3 kStartPosition{-51.f, 90.f, -21.f};
  // Units per second of a flight.
  static constexpr float kFlightSpeed = 70.f;
  // The tutorial's farewell zoom-out goes this far.
  static constexpr float kTutorialZoom = 31.f;

  Ref<Camera> cam;
  float zoomOutMin = 1.f;
  float zoomOutMax = 8.f;
  // The box the pan keeps the camera in; the scene sets the park's values.
  float cameraMinX = -10000.f, cameraMaxX = 10000.f;
  float cameraMinY = -10000.f, cameraMaxY = 10000.f;
  float cameraMinZ = -10000.f, cameraMaxZ = 10000.f;
  bool isEnablePanCamera = true;
  bool isCameraFollowObject = false;
  // The flight goes to a camera spot with zoom (else to an object).
  bool isZoom = false;
  bool isPinch = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Flies to an object; with an arrival message the flight ends there and the message is sent, without
  // one the camera keeps following the object.
  void CallbackCameraFollowPosition(GameObject* obj, bool isZoom, std::optional<ArrivalMessage> message = {});
  // Flies to a construction's camera spot (the popups ask with zoom and no message).
  void CallbackCameraFollowPosition(const CameraZoomData& zoomData, bool isZoom,
                                    std::optional<ArrivalMessage> message = {});
  // The zoom flight turns round and zooms back out to the size it started from.
  void CallBackMoveToDefault();
  // The tutorial's farewell: a slower zoom-out to a wide view, back to full speed after 2 s.
  void CallBackMoveToDefaultTutorial();
  // A positive increment zooms in (the orthographic size shrinks), within the zoom limits.
  void Zoom(float increment);

  // Read by tests and tools.
  bool isShowPopup() const { return _isShowPopup; }
  bool isZoomIn() const { return _isZoomIn; }
  float speedZoom() const { return _speedZoom; }
  float defaultCameraZoom() const { return _defaultCameraZoom; }
  bool panFlag() const { return _panFlag; }

 private:
  void CallbackOpenPopup(const Message& m);
  // Starts the flight to the target already set: zooming in from the current view when `zoom`.
  void BeginFlight(bool zoom, std::optional<ArrivalMessage> message);
  void ShowNewIslandBanner();
  void StepFlight(Camera& camera, float dt);
  void StepPan(Camera& camera, float dt);
  Vec3 PointerWorldPoint(const Camera& camera) const;
  Vec3 Clamped(const Vec3& p) const;
  // The zoom-out ends at the remembered size, or at the widest size the camera can reach.
  float ZoomOutTarget() const;
  void MoveToward(const Vec3& target, float dt);

  Ref<GameObject> _objFollow;
  CameraZoomData _cameraZoomData;
  bool _isZoomIn = false;
  float _speedZoom = 50.f;
  float _zoomValue = 0.f;
  Vec3 _defaultPosition{0.f};
  float _defaultCameraZoom = 0.f;
  std::optional<ArrivalMessage> _iMessage;
  bool _isShowPopup = false;
  Vec3 _touchStart{0.f};
  Vec3 _position{0.f};
  Vec3 _direction{0.f};
  bool _panFlag = false;
};

}  // namespace cretacea
