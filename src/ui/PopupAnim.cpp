// Construction popups' slide and fade, the camera flight to the construction and its camera spots.
#include "ui/PopupAnim.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/CameraHandler.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <memory>
#include <utility>

namespace cretacea {

// Runs the slide, the fade and the camera flight of a popup. OnEnable caches the components;
// opening and closing then record the rest position before they start a slide and a fade of equal
// length, and only the fade carries the completion callback. The camera spot comes from the static
// helpers: the construction's type picks a zoom list, its level picks an entry, and the offset is
// added to a copy, so the shared data stays unchanged.
void PopupAnim::OnEnable() {
  _canvasGroup = Ref<CanvasGroup>(gameObject()->GetComponent<CanvasGroup>());
  _rectTransform = Ref<RectTransform>(gameObject()->GetComponent<RectTransform>());
  _cameraHandler = Ref<CameraHandler>(World::Current().FindObjectOfType<CameraHandler>());
}

// Must run before openY() or closedY() is used, so both animations call it first. With a closed y
// of -200 and a range of 200, the popup opens at 0. Without a rectangle nothing is recorded, and
// the next animation tries again.
void PopupAnim::RecordRestPosition() {
  if (_restRecorded) return;
  RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  // The authored position is the closed one; the open popup rests _rangeMove above it. Both are kept,
  // so an open or close that starts before the last one has ended cannot shift the group.
  _closedY = rect->anchoredPosition().y;
  _restRecorded = true;
}

void PopupAnim::Slide(float toY) {
  // The running slide is stopped first, so two tweens never write the same y.
  _slide.Kill(false);
  RectTransform* rect = _rectTransform.Get();
  if (!rect) {
    Log::Error("The popup group \"{}\" has no rectangle to slide", name());
    return;
  }
  _slide = UiTweens::AnchorPosY(rect, toY, _timeAnim);
}

void PopupAnim::FadeTo(float alpha, Ease ease, std::function<void()> onComplete) {
  _fade.Kill(false);
  // The callbacks keep the handle and look the group up again on each step, since it may be
  // destroyed while the fade runs.
  Ref<CanvasGroup> group = _canvasGroup;
  if (!group) Log::Error("The popup group \"{}\" has no canvas group to fade", name());
  // Without a group the fade still takes its time, so the popup opens and closes on schedule.
  auto shown = std::make_shared<float>(group ? group->alpha : 0.f);
  _fade = Tweens::To(
              Id(), [group, shown] { return group ? group->alpha : *shown; },
              [group, shown](float a) {
                *shown = a;
                if (CanvasGroup* g = group.Get()) g->alpha = a;
              },
              alpha, _timeAnim)
              .SetEase(ease)
              .OnComplete([onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
              });
}

void PopupAnim::OpenPopup(ConstructionType constructionType, std::function<void()> onComplete) {
  RecordRestPosition();
  // This has to come before FadeTo, which starts from the group's current alpha. An opening popup
  // therefore fades in from fully transparent even when it interrupts a close.
  if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.f;
  Slide(openY());
  if (CameraHandler* camera = _cameraHandler.Get()) {
    // Tested here because GetObjCameraFollow answers an empty list with a default spot, and the
    // camera would fly there.
    if (GetLstCameraData(constructionType).empty()) {
      Log::Error("The construction {} has no camera spots; the camera stays where it is", ToString(constructionType));
    } else {
      camera->CallbackCameraFollowPosition(GetObjCameraFollow(constructionType), true);
    }
  }
  FadeTo(1.f, Ease::InCubic, std::move(onComplete));
}

// Unlike OpenPopup, this does not reset the alpha: a popup closed halfway through opening fades
// out from the value it has reached.
void PopupAnim::ClosePopup(std::function<void()> onComplete) {
  RecordRestPosition();
  if (CameraHandler* camera = _cameraHandler.Get()) camera->CallBackMoveToDefault();
  Slide(closedY());
  FadeTo(0.f, Ease::OutCubic, std::move(onComplete));
}

std::vector<CameraZoomData> PopupAnim::GetLstCameraData(ConstructionType constructionType) {
  const GameDataAssets& data = GameDataManager::Assets();
  switch (constructionType) {
    case ConstructionType::ENTRANCE_TICKETS:
      return data.ticketBuildingData->lstCameraZoomData;
    case ConstructionType::CAR_PARK:
      return data.carParkContent->lstCameraZoomData;
    default:
      // Any other type is looked up as an attraction, and one without data yields an empty list,
      // which callers take as having no camera spots.
      if (const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(constructionType))
        return game->lstCameraZoomData;
      return {};
  }
}

int PopupAnim::GetLevelConstruction(ConstructionType constructionType) {
  switch (constructionType) {
    case ConstructionType::ENTRANCE_TICKETS:
      return GameDataManager::currentAmountEntranceTicket();
    case ConstructionType::CAR_PARK:
      return GameDataManager::currentLevelParkSpacing();
    default:
      return GameDataManager::GetLevelTicketPriceGame(constructionType);
  }
}

CameraZoomData PopupAnim::GetObjCameraFollow(ConstructionType constructionType) {
  const std::vector<CameraZoomData> list = GetLstCameraData(constructionType);
  if (list.empty()) {
    Log::Error("The construction {} has no camera spots", ToString(constructionType));
    return CameraZoomData{};
  }
  const int level = GetLevelConstruction(constructionType);
  // The last entry (down to index 1) whose level is at most one above the construction's; else entry 0.
  size_t chosen = 0;
  // The empty list has already returned, so size() - 1 cannot wrap, and stopping at 1 keeps the
  // unsigned index from passing below zero. With entry levels 0, 5 and 10, a construction at level
  // 4 gets the entry of level 5, while one at level 3 falls back to entry 0.
  for (size_t i = list.size() - 1; i >= 1; --i) {
    if (list[i].level <= level + 1) {
      chosen = i;
      break;
    }
  }
  const CameraZoomData& entry = list[chosen];
  CameraZoomData out;
  out.level = entry.level;
  out.size = entry.size;
  out.position = entry.position + kCameraSpotOffset;
  return out;
}

}  // namespace cretacea
