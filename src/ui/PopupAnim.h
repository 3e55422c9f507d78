// The open and close animation of a construction popup's content: it slides up and fades in while the
// park camera flies to the construction's camera spot, and slides back down and fades out while the
// camera returns.
#pragma once

#include "core/CameraZoomData.h"
#include "core/ConstructionType.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <vector>

namespace cretacea {

class CameraHandler;
class CanvasGroup;
class RectTransform;

class PopupAnim : public Component {
 public:
  // Where the camera looks relative to a camera spot's position.
  static constexpr Vec3 kCameraSpotOffset{-11.f, 0.f, -5.f};

  // Seconds of each tween.
  float _timeAnim = 0.3f;
  // The vertical slide, in canvas units.
  float _rangeMove = 200.f;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _rectTransform;
  ConstructionType _constructionType = ConstructionType::CAR_PARK;
  Ref<CameraHandler> _cameraHandler;

  // Takes the group's canvas group and rectangle and finds the park camera.
  void OnEnable() override;

  // Each calls onComplete once, when its fade ends.
  void OpenPopup(ConstructionType constructionType, std::function<void()> onComplete);
  void ClosePopup(std::function<void()> onComplete);

  // The camera spot for a construction: the zoom list entry of its level, shifted by the spot offset.
  static CameraZoomData GetObjCameraFollow(ConstructionType constructionType);
  // The construction's zoom list (empty when the data has none).
  static std::vector<CameraZoomData> GetLstCameraData(ConstructionType constructionType);
  // The level that selects the zoom list entry: booths built, parking level, or ticket-price level.
  static int GetLevelConstruction(ConstructionType constructionType);

  // The anchored y of the closed and of the open popup (recorded at the first animation).
  float closedY() const { return _closedY; }
  float openY() const { return _closedY + _rangeMove; }

 private:
  void RecordRestPosition();
  void Slide(float toY);
  void FadeTo(float alpha, Ease ease, std::function<void()> onComplete);

  bool _restRecorded = false;
  float _closedY = 0.f;
  TweenHandle _slide;
  TweenHandle _fade;
};

}  // namespace cretacea
