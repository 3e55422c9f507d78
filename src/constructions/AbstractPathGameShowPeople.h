// An attraction whose ride is a train on a track (the river, the hill track, the roller coaster, the
// water dinosaur).
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class SplineGameShowPeople;

class AbstractPathGameShowPeople : public AbstractPlayableConstruction {
 public:
  void Start() override;
  void CallbackUpgradeSeating() override;
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;

  // The train among the attraction's children, looked up again whenever it is missing.
  SplineGameShowPeople* splineGameShowPeople();

 protected:
  int ReadySeats() override;

 private:
  Ref<SplineGameShowPeople> _splineGameShowPeople;
};

}  // namespace cretacea
