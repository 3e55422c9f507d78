// The park manager's Building tab: one row per attraction kind of the park data (and a coming-soon row),
// and the build badges on the HUD's and the park's entries to the manager and on each buildable spot,
// polled every second, that say an attraction can be built now.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

namespace cretacea {

class BuildNewGameUI;
class GameObject;
class Image;
class NotificationConstruction;

class BuildingManagerInfoPopup final : public Component {
 public:
  inline static const std::string kRowTemplate = "Constructions/BuildNewGameUI";
  inline static const std::string kComingSoonTemplate = "Constructions/BuildNewGameComingSoonUI";

  // Found by name when not set: the tab's content, the rows' parent, the two entry badges.
  Ref<GameObject> _popupGroup;
  Ref<GameObject> _parentListGameInPark;
  std::vector<Ref<BuildNewGameUI>> _lstBuildNewGameUi;
  Ref<GameObject> _notificationBuildNewGameInPark;
  Ref<Image> _notificationBuildNewGameUI;
  std::vector<Ref<NotificationConstruction>> _lstNotificationConstruction;

  void Awake() override;
  // Schedules the badge poll (at once, then every second), collects the spots and makes the rows.
  void Start() override;

  void InitTab();
  void DisableTab();
  // The badge poll.
  void CheckNotificationBuildNewGame();

 private:
  void MakeRows();
};

}  // namespace cretacea
