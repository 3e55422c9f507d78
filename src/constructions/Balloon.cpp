// Balloon flight: seat upgrades and flights go to its mechanism.
#include "constructions/Balloon.h"

#include <algorithm>

#include "constructions/AbstractSubPlayableConstructionBase.h"

namespace cretacea {

// Forwards seat upgrades and flights to the wheel-car mechanism found among the children. While
// there is none, upgrades do nothing and ReadySeats answers 0, so that no flight takes riders
// whose callback would never come.
AbstractSubPlayableConstructionBase* Balloon::subBalloon() { return FindMechanism(_subBalloon); }

void Balloon::CallbackUpgradeSeating() {
  if (auto* m = subBalloon()) m->OnUpgradeSeat();
}

void Balloon::ExecuteLogicPlay(std::function<void()> callback) {
  if (auto* m = subBalloon()) m->ExeLogic(GetTimeOfPlay(), std::move(callback), _tempListGuest, _cooldownUi);
}

void Balloon::GetGuestInLineToPlay() { TakeStandingGuests(std::min(slotCount, GetOpenedSeat())); }

int Balloon::ReadySeats() {
  auto* m = subBalloon();
  return m ? m->ReadySeats() : 0;
}

}  // namespace cretacea
