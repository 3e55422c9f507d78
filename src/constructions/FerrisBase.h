// Base of the two ferris wheels: riders go round on the wheel cars of a SubFerrisWheel.
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class AbstractSubPlayableConstructionBase;

class FerrisBase : public AbstractPlayableConstruction {
 public:
  void CallbackUpgradeSeating() override;
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;
  AbstractSubPlayableConstructionBase* subFerrisWheel();

 protected:
  int ReadySeats() override;

 private:
  Ref<AbstractSubPlayableConstructionBase> _subFerrisWheel;
};

}  // namespace cretacea
