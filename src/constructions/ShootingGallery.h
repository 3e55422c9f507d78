// The shooting gallery: riders stand at the gallery for the ride time; it has no ride mechanism.
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class ShootingGallery : public AbstractPlayableConstruction {
 public:
  void Start() override;
  void CallbackUpgradeSeating() override {}
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;

 protected:
  int ReadySeats() override { return GetOpenedSeat(); }
};

}  // namespace cretacea
