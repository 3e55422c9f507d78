// The balloon flight attraction: riders fly in the balloons of its SubBalloon.
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class AbstractSubPlayableConstructionBase;

class Balloon : public AbstractPlayableConstruction {
 public:
  Balloon() { constructionType = ConstructionType::BALLOON; }

  void CallbackUpgradeSeating() override;
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;
  AbstractSubPlayableConstructionBase* subBalloon();

 protected:
  int ReadySeats() override;

 private:
  Ref<AbstractSubPlayableConstructionBase> _subBalloon;
};

}  // namespace cretacea
