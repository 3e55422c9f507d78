// The skip-tutorial badges of the construction popups and their stored flags.
#include "ui/SkipTutorialBadge.h"

#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea {

// Shows a badge for a construction popup when the tutorial was skipped, until that popup is opened
// for the first time. ShowAtStart and Opened both test the skip flag and the popup's stored flag;
// Opened sets the stored flag, after which neither acts for that popup. The badge objects are
// found by name on each call, so no handle is kept between calls.
const std::string& SkipTutorialBadge::BadgeName(Popup popup) {
  static const std::string kGame = "NotificationConstruction_Game";
  static const std::string kCarPark = "NotificationTutorialCarParkSkipTut";
  static const std::string kTicket = "NotificationTutorialTicketSkipTut";
  switch (popup) {
    case Popup::Game:
      return kGame;
    case Popup::CarPark:
      return kCarPark;
    case Popup::Ticket:
      break;
  }
  // Ticket leaves the switch to arrive here, which gives the function a result on every path.
  return kTicket;
}

bool SkipTutorialBadge::Showed(Popup popup) {
  switch (popup) {
    case Popup::Game:
      return GameDataManager::isShowedNotificationGameSkipTut();
    case Popup::CarPark:
      return GameDataManager::isShowedNotificationCarParkSkipTut();
    case Popup::Ticket:
      break;
  }
  return GameDataManager::isShowedNotificationTicketSkipTut();
}

void SkipTutorialBadge::SetShowed(Popup popup) {
  switch (popup) {
    case Popup::Game:
      GameDataManager::SetIsShowedNotificationGameSkipTut(true);
      return;
    case Popup::CarPark:
      GameDataManager::SetIsShowedNotificationCarParkSkipTut(true);
      return;
    case Popup::Ticket:
      GameDataManager::SetIsShowedNotificationTicketSkipTut(true);
      return;
  }
}

void SkipTutorialBadge::SetBadgeActive(Popup popup, bool on) {
  GameObject* holder = World::Current().Find("NotificationBuildConstruction");
  GameObject* badge = holder ? holder->FindChildByName(BadgeName(popup)) : nullptr;
  // A missing holder and a missing badge end the same way, with a warning and no change.
  if (!badge) {
    Log::Warning("No badge \"{}\" under \"NotificationBuildConstruction\"", BadgeName(popup));
    return;
  }
  badge->SetActive(on);
}

// Showing the badge does not set the stored flag, so it appears again at each start until the
// popup has been opened.
void SkipTutorialBadge::ShowAtStart(Popup popup) {
  if (GameDataManager::isSkipTut() && !Showed(popup)) SetBadgeActive(popup, true);
}

void SkipTutorialBadge::Opened(Popup popup) {
  if (!GameDataManager::isSkipTut() || Showed(popup)) return;
  // Stored before the badge is hidden, so the popup counts as opened even when its badge object
  // cannot be found.
  SetShowed(popup);
  SetBadgeActive(popup, false);
}

}  // namespace cretacea
