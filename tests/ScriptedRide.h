// A ride whose mechanism the test drives: it keeps the end-of-ride callback until told to end.
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace cretacea::test {

class ScriptedRide : public AbstractPlayableConstruction {
 public:
  int readySeats = 100;
  int rides = 0;
  int seatUpgrades = 0;
  std::function<void()> callback;
  void CallbackUpgradeSeating() override { ++seatUpgrades; }
  void ExecuteLogicPlay(std::function<void()> cb) override {
    callback = std::move(cb);
    ++rides;
  }
  void GetGuestInLineToPlay() override { TakeStandingGuests(std::min(slotCount, GetOpenedSeat())); }
  void EndRide() {
    auto cb = std::move(callback);
    callback = nullptr;
    if (cb) cb();
  }

 protected:
  int ReadySeats() override { return readySeats; }
};

}  // namespace cretacea::test
