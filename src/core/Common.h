// Run-time state that the park's systems share while the game runs: boost switches, counters,
// the back-key stack of close buttons and a few markers of what is on screen. Never stored.
#pragma once

#include "core/AdsType.h"
#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"

#include <string>
#include <vector>

namespace cretacea {

class Button;

class Common {
 public:
  // Parking spaces occupied now (never below 0).
  static int AmountCarOccupied;
  // The attraction that the attraction popup shows.
  static ConstructionType ConstructionTypeGameInPark;
  // An egg-machine draw is under way (the back key does nothing meanwhile).
  static bool IsUseMachine;
  static ReactiveValue<bool> IsBoostSpeedGameInPark;
  // The revenue factor applies to every income.
  static bool IsBoostRevenue;
  static ReactiveValue<bool> IsBoostFreeCheckIn;
  // Makers' test switch: money reads as 1.79769313486231E+300.
  static bool IsInfinityMoney;
  // An island purchase is reloading the park.
  static bool IsResetIsland;
  // A tutorial dialog is on screen.
  static bool IsTutorialShowing;
  // Back-key stack: the close buttons of the open popups, last opened last. Handles, because the
  // popups die with their scene; the stack is emptied whenever the park scene loads.
  static std::vector<Ref<Button>> LstBtnClose;
  // Seconds of one quest row's show or hide animation.
  static float TimeAnimQuestItem;
  // The boost whose dialog is in progress.
  static ::cretacea::AdsType AdsType;
  // The offer for the time away is open (no new time of leaving meanwhile).
  static bool PopupAdsOfflineOpen;
  // The tutorial was skipped in this process.
  static bool IsSkipTut;
  static std::string iconMoney;
  static std::string iconGold;

  // Tags of the figure bonus icons.
  inline static const std::string IconCostEpic = "<sprite=0>";
  inline static const std::string IconMoneyEpic = "<sprite=1>";
  inline static const std::string IconTimeEpic = "<sprite=2>";
  inline static const std::string IconSpeedEpic = "<sprite=3>";
  inline static const std::string IconUserEpic = "<sprite=4>";

  // Back to the values at process start (observers of the reactive flags are dropped).
  static void ResetProcessState();
};

}  // namespace cretacea
