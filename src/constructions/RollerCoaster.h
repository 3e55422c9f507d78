// The roller coaster: a track ride that announces the start and end of each ride, so that the ride
// animals run while it runs.
#pragma once

#include <memory>
#include <string>

#include "constructions/AbstractPathGameShowPeople.h"

namespace cretacea {

class RollerCoaster : public AbstractPathGameShowPeople {
 public:
  std::string _rollerCoasterStart = "RollerCoasterStart";
  std::string _rollerCoasterStop = "RollerCoasterStop";

  RollerCoaster() { constructionType = ConstructionType::ROLLER_COASTER; }

  void ExecuteLogicPlay(std::function<void()> callback) override;
  void OnEndGame() override;
  // The first place of the queue (the tutorial walks its visitor there).
  std::shared_ptr<Slot> GetFirstFreeNode() const;
};

}  // namespace cretacea
