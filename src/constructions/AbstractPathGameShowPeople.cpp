// Track attraction: seat upgrades and rides go to the train.
#include "constructions/AbstractPathGameShowPeople.h"

#include <algorithm>

#include "constructions/SplineGameShowPeople.h"
#include "visitors/Line.h"

namespace cretacea {

void AbstractPathGameShowPeople::Start() {
  AbstractPlayableConstruction::Start();
  // The result is not used here; the call fills the cached reference early.
  splineGameShowPeople();
}

SplineGameShowPeople* AbstractPathGameShowPeople::splineGameShowPeople() {
  return FindMechanism(_splineGameShowPeople);
}

void AbstractPathGameShowPeople::CallbackUpgradeSeating() {
  if (SplineGameShowPeople* train = splineGameShowPeople()) train->UpGradeSeat();
}

void AbstractPathGameShowPeople::ExecuteLogicPlay(std::function<void()> callback) {
  // The callback must run for the ride to end. Play asks ReadySeats first, and that is above zero
  // only with a train, so a ride does not normally get here without one.
  if (SplineGameShowPeople* train = splineGameShowPeople())
    train->StartMove(std::move(callback), _tempListGuest, GetTimeOfPlay(), _cooldownUi);
}

void AbstractPathGameShowPeople::GetGuestInLineToPlay() {
  if (!_line || _line->slots.empty()) return;
  // TakeStandingGuests also caps this by the seats ready now: 12 places, 8 opened seats and 6
  // ready ones give at most 6 riders.
  TakeStandingGuests(std::min(slotCount, GetOpenedSeat()));
}

int AbstractPathGameShowPeople::ReadySeats() {
  SplineGameShowPeople* train = splineGameShowPeople();
  return train ? train->ReadySeats() : 0;
}

}  // namespace cretacea
