// The up-and-down ride: riders go round its track in single cars of a SplinePingPongPathGame and walk
// from their cars to the section's exit when the ride is over.
#pragma once

#include <memory>

#include "constructions/AbstractPlayableConstruction.h"

namespace cretacea {

class SplinePingPongPathGame;

class UpDownGame : public AbstractPlayableConstruction {
 public:
  UpDownGame() { constructionType = ConstructionType::UpDownGame; }

  void Start() override;
  void CallbackUpgradeSeating() override;
  void ExecuteLogicPlay(std::function<void()> callback) override;
  void GetGuestInLineToPlay() override;
  // The first place of the queue (the tutorial walks its visitor there).
  std::shared_ptr<Slot> GetFirstFreeNode() const;
  SplinePingPongPathGame* splinePingPongPathGame();

 protected:
  int ReadySeats() override;
  Routine ReleaseGuest() override;

 private:
  Ref<SplinePingPongPathGame> _splinePingPongPathGame;
};

}  // namespace cretacea
