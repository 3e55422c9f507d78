// The cinema: riders sit in the wheel-car rows of its SubCinema for the length of the film.
#pragma once

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class AbstractSubPlayableConstructionBase;

class Cinema : public AbstractPlayableConstruction {
 public:
  Cinema() { constructionType = ConstructionType::CINEMA; }

  void CallbackUpgradeSeating() override;
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;
  AbstractSubPlayableConstructionBase* subCinema();

 protected:
  int ReadySeats() override;

 private:
  Ref<AbstractSubPlayableConstructionBase> _subCinema;
};

}  // namespace cretacea
