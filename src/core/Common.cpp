// Initial values of the shared run-time state.
#include "core/Common.h"

#include "platform/engine/Engine.h"

namespace cretacea {

// Holds the storage and starting values of the shared flags, counters and button stack, and puts
// them back when the engine resets. Each value stands twice, in its definition and in
// ResetProcessState, so a changed default or a new field needs both places to agree.
int Common::AmountCarOccupied = 0;
ConstructionType Common::ConstructionTypeGameInPark = ConstructionType::WHEEL;
bool Common::IsUseMachine = false;
ReactiveValue<bool> Common::IsBoostSpeedGameInPark{false};
bool Common::IsBoostRevenue = false;
ReactiveValue<bool> Common::IsBoostFreeCheckIn{false};
bool Common::IsInfinityMoney = false;
bool Common::IsResetIsland = false;
bool Common::IsTutorialShowing = false;
std::vector<Ref<Button>> Common::LstBtnClose;
float Common::TimeAnimQuestItem = 0.25f;
::cretacea::AdsType Common::AdsType = ::cretacea::AdsType::NONE;
bool Common::PopupAdsOfflineOpen = false;
bool Common::IsSkipTut = false;
std::string Common::iconMoney = "<sprite=0>";
std::string Common::iconGold = "<sprite=1>";

void Common::ResetProcessState() {
  AmountCarOccupied = 0;
  ConstructionTypeGameInPark = ConstructionType::WHEEL;
  IsUseMachine = false;
  // Subscribers go before the Set, so the change back to false finds no observer of the ending run
  // to call.
  IsBoostSpeedGameInPark.ClearSubscribers();
  IsBoostSpeedGameInPark.Set(false);
  IsBoostRevenue = false;
  IsBoostFreeCheckIn.ClearSubscribers();
  IsBoostFreeCheckIn.Set(false);
  IsInfinityMoney = false;
  IsResetIsland = false;
  IsTutorialShowing = false;
  LstBtnClose.clear();
  TimeAnimQuestItem = 0.25f;
  AdsType = ::cretacea::AdsType::NONE;
  PopupAdsOfflineOpen = false;
  IsSkipTut = false;
  iconMoney = "<sprite=0>";
  iconGold = "<sprite=1>";
}

namespace {
// The constant exists for its initialiser, which hands ResetProcessState to the engine during
// static initialisation.
const bool kResetRegistered = [] {
  Engine::OnReset(&Common::ResetProcessState);
  return true;
}();
}  // namespace

}  // namespace cretacea
