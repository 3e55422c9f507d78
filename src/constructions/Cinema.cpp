// Cinema: seat upgrades and films go to its mechanism.
#include "constructions/Cinema.h"

#include <algorithm>

#include "constructions/AbstractSubPlayableConstructionBase.h"

namespace cretacea {

// Looks up the mechanism through FindMechanism whenever it is needed, and hands it seat upgrades
// and film runs.
AbstractSubPlayableConstructionBase* Cinema::subCinema() { return FindMechanism(_subCinema); }

void Cinema::CallbackUpgradeSeating() {
  if (auto* m = subCinema()) m->OnUpgradeSeat();
}

void Cinema::ExecuteLogicPlay(std::function<void()> callback) {
  if (auto* m = subCinema()) m->ExeLogic(GetTimeOfPlay(), std::move(callback), _tempListGuest, _cooldownUi);
}

// The smaller number wins: with a slotCount of 10 and 6 opened seats, 6 is passed.
void Cinema::GetGuestInLineToPlay() { TakeStandingGuests(std::min(slotCount, GetOpenedSeat())); }

int Cinema::ReadySeats() {
  auto* m = subCinema();
  return m ? m->ReadySeats() : 0;
}

}  // namespace cretacea
