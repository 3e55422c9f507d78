// The park camera: pan and glide, pinch and scroll zoom, flights to objects and camera spots, the
// freeze under full-screen popups and the island banner after a purchase.
#include "core/CameraHandler.h"

#include "constructions/IslandData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "core/Master.h"
#include "platform/bus/MessageBus.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Moves the park camera in one of two modes each frame: a flight to an object or spot, or panning
// by the player. Update picks the mode, and a flight goes first. The follow calls start a flight
// through BeginFlight, and StepFlight carries it on until it clears isCameraFollowObject. Covering
// popups and the new-island banner freeze both modes. Zoom changes the orthographic size, and the
// sign of _speedZoom sets its direction: positive goes in, negative goes out.
constexpr float kFieldOfView = 60.f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kPinchZoomPerPixel = 0.03f;
constexpr float kDragGain = 5.f;
constexpr float kGlideDamping = 4.5f;
constexpr float kDefaultZoomSpeed = 50.f;
constexpr float kTutorialZoomSlowdown = 0.6f;
constexpr float kTutorialFullSpeedAfter = 2.f;
constexpr float kIslandBannerSeconds = 4.f;

// The popups that cover the whole park; the construction popups leave the camera free for their zoom.
bool CoversThePark(ConstructionType type) {
  switch (type) {
    case ConstructionType::BUILD_NEW_GAME_IN_PARK:
    case ConstructionType::MANAGERMENT:
    case ConstructionType::BUY_NEW_ISLAND:
    case ConstructionType::MARKETING:
    case ConstructionType::EPIC:
    case ConstructionType::SHOP:
    case ConstructionType::QUEST:
    case ConstructionType::SETTING:
      return true;
    default:
      // Any other type leaves the camera running while its popup is open.
      return false;
  }
}

SceneSingleton<CameraHandler> s_instance;
}  // namespace

CameraHandler* CameraHandler::instance() { return s_instance.Get(); }

void CameraHandler::Awake() {
  s_instance.Set(this);
  cam = Ref<Camera>(gameObject()->GetComponent<Camera>());
  isCameraFollowObject = false;
  if (Camera* c = cam.Get()) c->fieldOfView = kFieldOfView;
}

void CameraHandler::Start() {
  // This blocks only the player's panning and zooming; flights still run, because Update checks
  // for them first.
  if (!GameDataManager::isTutorialShowed()) isEnablePanCamera = false;

  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::OpenPopupConstruction, [this](const Message& m) { CallbackOpenPopup(m); }, Id());
  bus.AddListener(ConstString::ClosePopupConstruction, [this](const Message&) { _isShowPopup = false; }, Id());

  if (!Common::IsResetIsland) {
    if (auto* intro = gameObject()->GetComponent<TweenGroup>()) {
      // The intro tween belongs to a new island only, so here it is removed before the camera is
      // placed.
      intro->Kill();
      Destroy(intro);
    }
    transform()->SetPosition(kStartPosition);
  } else {
    ShowNewIslandBanner();
  }
}

void CameraHandler::ShowNewIslandBanner() {
  const auto& islands = GameDataManager::Assets().islandData->lstIslandData;
  // The amount counts from 1: three islands give index 2. An amount of 0 gives -1, which the range
  // check below catches.
  const int index = GameDataManager::currentAmountIsland() - 1;
  GameObject* manager = World::Current().Find("ConstructionManager");
  GameObject* banner = manager ? Master::GetChildByName(manager, "new island ui") : nullptr;
  if (index < 0 || index >= static_cast<int>(islands.size())) {
    Log::Error("CameraHandler: no island record for island {} of {}", index + 1, islands.size());
  } else if (!banner) {
    Log::Error("CameraHandler: no \"new island ui\" under \"ConstructionManager\"");
  } else {
    const IslandItem& island = islands[static_cast<size_t>(index)];
    banner->SetActive(true);
    GameObject* name = Master::GetChildByName(banner, "name island");
    if (LocalizedText* label = name ? name->GetComponent<LocalizedText>() : nullptr) {
      label->SetKey(island.title);
    } else {
      Log::Error("CameraHandler: no localized \"name island\" label in the island banner");
    }
    GameObject* revenue = Master::GetChildByName(banner, "revenueTxt");
    if (Label* text = revenue ? revenue->GetComponent<Label>() : nullptr) {
      text->SetText(Localization::Get("revenue_upper") + ":" + std::to_string(island.multiplier) + "%");
    } else {
      Log::Error("CameraHandler: no \"revenueTxt\" label in the island banner");
    }
  }
  // Runs even when the banner could not be filled, as does the timer below, so a missing label
  // does not leave the camera frozen.
  if (auto* intro = gameObject()->GetComponent<TweenGroup>()) intro->Play();
  // The camera stays frozen until this runs; without a Master it runs on the camera itself.
  Component* host = Master::instance() ? static_cast<Component*>(Master::instance()) : this;
  Master::WaitAndDo(kIslandBannerSeconds, [] { Common::IsResetIsland = false; }, host);
}

void CameraHandler::CallbackOpenPopup(const Message& m) {
  std::optional<ConstructionType> type = m.Get<ConstructionType>();
  if (!type) {
    // The type may also arrive as a plain number; a message with neither leaves the camera as it
    // is.
    if (auto n = m.GetInt()) type = static_cast<ConstructionType>(*n);
  }
  if (type && CoversThePark(*type)) _isShowPopup = true;
}

void CameraHandler::BeginFlight(bool zoom, std::optional<ArrivalMessage> message) {
  isZoom = zoom;
  _zoomValue = 0.f;
  _iMessage = std::move(message);
  // An earlier zoom out leaves the speed negative, and a new flight has to start inward.
  _speedZoom = std::abs(_speedZoom);
  if (zoom) {
    _isZoomIn = true;
    _defaultPosition = transform()->position();
    // The size to come back to is the one the camera has as this flight begins.
    if (Camera* c = cam.Get()) _defaultCameraZoom = c->orthographicSize;
  }
}

void CameraHandler::CallbackCameraFollowPosition(GameObject* obj, bool zoom, std::optional<ArrivalMessage> message) {
  if (!obj) {
    Log::Warning("CameraHandler: asked to fly to no object");
    return;
  }
  isCameraFollowObject = true;
  _objFollow = Ref<GameObject>(obj);
  BeginFlight(zoom, std::move(message));
}

void CameraHandler::CallbackCameraFollowPosition(const CameraZoomData& zoomData, bool zoom,
                                                 std::optional<ArrivalMessage> message) {
  isCameraFollowObject = true;
  _cameraZoomData = zoomData;
  BeginFlight(zoom, std::move(message));
}

void CameraHandler::CallBackMoveToDefault() {
  _isZoomIn = false;
  // Always outward: a second call (two popups closing) must not turn the zoom back in for good.
  _speedZoom = -std::abs(_speedZoom);
}

void CameraHandler::CallBackMoveToDefaultTutorial() {
  _isZoomIn = false;
  _defaultCameraZoom = kTutorialZoom;
  // A speed of 50 becomes -30, a slower way out.
  _speedZoom = -std::abs(_speedZoom) * kTutorialZoomSlowdown;
  // The sign is kept, so a flight that began inward during the 2 seconds is not turned round.
  Master::WaitAndDo(kTutorialFullSpeedAfter, [this] { _speedZoom = _speedZoom < 0 ? -kDefaultZoomSpeed : kDefaultZoomSpeed; },
                    this);
}

// A positive increment zooms in: size 10 with increment 0.6 becomes 9.4. zoomOutMin is the
// smallest size allowed, zoomOutMax the largest.
void CameraHandler::Zoom(float increment) {
  if (Camera* c = cam.Get()) c->orthographicSize = std::clamp(c->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

// Zoom never goes past zoomOutMax, so a larger target could never be reached and the flight out
// would not end.
float CameraHandler::ZoomOutTarget() const { return std::min(_defaultCameraZoom, zoomOutMax); }

void CameraHandler::Update() {
  Camera* camera = cam.Get();
  if (!camera || _isShowPopup || Common::IsResetIsland) return;
  const float dt = Time::deltaTime();
  if (isCameraFollowObject) {
    StepFlight(*camera, dt);
  } else if (isEnablePanCamera) {
    StepPan(*camera, dt);
  }
}

void CameraHandler::MoveToward(const Vec3& target, float dt) {
  transform()->SetPosition(Math::MoveTowards(transform()->position(), target, kFlightSpeed * dt));
}

void CameraHandler::StepFlight(Camera& camera, float dt) {
  // Stops a glide left over from panning, so it does not resume after the flight.
  _panFlag = false;
  // A zoom flight does not end on reaching its spot. It holds the camera there, with panning off,
  // until one of the move-to-default calls clears _isZoomIn and the size has grown back.
  if (isZoom) {
    MoveToward(_cameraZoomData.position + kLookOffset, dt);
    // At 0.02 seconds a frame, speed 50 shrinks the size by 1 and speed -30 grows it by 0.6.
    _zoomValue = dt * _speedZoom;
    if (_isZoomIn) {
      // The last step may pass the target: from 5.4 towards 5 with a step of 1, the size ends at
      // 4.4 if the limits allow it.
      if (camera.orthographicSize > _cameraZoomData.size) Zoom(_zoomValue);
    } else if (camera.orthographicSize < ZoomOutTarget()) {
      Zoom(_zoomValue);
    } else {
      isCameraFollowObject = false;
    }
    return;
  }
  GameObject* target = _objFollow.Get();
  if (!target) {
    // What the camera flew to is gone (a visitor back in its pool, a car that left): the flight ends.
    isCameraFollowObject = false;
    _iMessage.reset();
    return;
  }
  const Vec3 goal = target->transform()->position() + kLookOffset;
  // Without a message there is no arrival: the camera goes on following the object as it moves.
  if (Math::Distance(transform()->position(), goal) < kArrivalDistance && _iMessage) {
    isCameraFollowObject = false;
    _panFlag = false;
    // The message is taken out and the flight closed before sending, because a listener may start
    // a new flight at once and its state must not be wiped.
    ArrivalMessage message = std::move(*_iMessage);
    _iMessage.reset();
    MessageBus::Current().Send(message.name, message.payload);
    return;
  }
  MoveToward(goal, dt);
}

Vec3 CameraHandler::PointerWorldPoint(const Camera& camera) const {
  Vec3 p = camera.ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0.f));
  // Puts the point at the camera's own height, so that dragging shifts x and z.
  p.y = transform()->position().y;
  return p;
}

Vec3 CameraHandler::Clamped(const Vec3& p) const {
  return {std::clamp(p.x, cameraMinX, cameraMaxX), std::clamp(p.y, cameraMinY, cameraMaxY),
          std::clamp(p.z, cameraMinZ, cameraMaxZ)};
}

void CameraHandler::StepPan(Camera& camera, float dt) {
  if (Input::PointerPressed()) {
    _touchStart = PointerWorldPoint(camera);
    // A fresh press after a pinch pans again, even when the pinch's last release came with two fingers
    // still on the glass.
    if (Input::touchCount() < 2) isPinch = false;
  }
  if (Input::touchCount() == 2) {
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    // The finger distance one frame ago, rebuilt by taking each finger's last movement off its
    // position.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    // Blocks dragging when one finger lifts before the other; the camera would otherwise jump
    // towards the old _touchStart.
    isPinch = true;
    // Fingers spreading from 200 to 220 pixels give 0.6, which zooms in.
    Zoom((now - before) * kPinchZoomPerPixel);
  } else if (Input::PointerHeld() && !isPinch) {
    _position = transform()->position();
    // The pressed point stays fixed while the pointer's point is read anew through the moved
    // camera, so this is the distance still left to cover.
    _direction = _touchStart - PointerWorldPoint(camera);
    // At 0.02 seconds a frame this adds a tenth: a step of 1 becomes 1.1.
    _direction = _direction + _direction * (dt * kDragGain);
    _position = Clamped(_position + _direction);
    transform()->SetPosition(_position);
    _panFlag = false;
  } else if (Input::PointerReleased()) {
    isPinch = false;
    // No glide after a flight: the release only lets go of the object.
    if (!_objFollow) _panFlag = true;
    // Must come after the check above, which tells a release following a flight from an ordinary
    // one. The next release can glide again.
    _objFollow.Reset();
  }
  if (_panFlag) {
    // The glide starts from the last drag step and keeps 91% of it per frame at 0.02 seconds. It
    // has no cut-off at low speed; a new drag or a flight clears _panFlag.
    _direction = _direction - _direction * (dt * kGlideDamping);
    _position = Clamped(_position + _direction);
    transform()->SetPosition(_position);
  }
  Zoom(Input::ScrollDelta());
}

}  // namespace cretacea
