// The badge in the park that points a player who skipped the tutorial to the attraction, car-park and
// entrance popups, until the player first opens each of them.
#pragma once

#include <string>

namespace cretacea {

class SkipTutorialBadge {
 public:
  enum class Popup { Game, CarPark, Ticket };

  // The badge's object: this child of the scene object "NotificationBuildConstruction".
  static const std::string& BadgeName(Popup popup);

  // Before the first frame: shows the badge when the tutorial was skipped and the popup never opened.
  static void ShowAtStart(Popup popup);
  // The popup opens: the first time after a skip, the flag is stored and the badge hides.
  static void Opened(Popup popup);

 private:
  static bool Showed(Popup popup);
  static void SetShowed(Popup popup);
  static void SetBadgeActive(Popup popup, bool on);
};

}  // namespace cretacea
