// Ferris wheels: seat upgrades and turns go to the wheel.
#include "constructions/FerrisBase.h"

#include <algorithm>

#include "constructions/AbstractSubPlayableConstructionBase.h"
#include "platform/log/Log.h"

namespace cretacea {

// The wheel is looked up through FindMechanism on each use, and a null result is handled by each
// caller: a seat upgrade or a turn then does nothing, and ReadySeats reports 0.
AbstractSubPlayableConstructionBase* FerrisBase::subFerrisWheel() { return FindMechanism(_subFerrisWheel); }

void FerrisBase::CallbackUpgradeSeating() {
  if (auto* m = subFerrisWheel()) m->OnUpgradeSeat();
}

void FerrisBase::ExecuteLogicPlay(std::function<void()> callback) {
  if (auto* m = subFerrisWheel()) m->ExeLogic(GetTimeOfPlay(), std::move(callback), _tempListGuest, _cooldownUi);
}

void FerrisBase::GetGuestInLineToPlay() {
  const int seats = GetOpenedSeat();
  if (seats > slotCount) Log::Error("Max Seat > max queue");
  // The smaller number wins: with 6 slots and 8 opened seats, 6 guests are asked for, and with 4
  // seats, 4.
  TakeStandingGuests(std::min(slotCount, seats));
}

int FerrisBase::ReadySeats() {
  auto* m = subFerrisWheel();
  return m ? m->ReadySeats() : 0;
}

}  // namespace cretacea
