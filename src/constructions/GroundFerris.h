// The ground wheel: a ferris wheel that announces the start and end of each ride for its animals.
#pragma once

#include <string>

#include "constructions/FerrisBase.h"

namespace cretacea {

class GroundFerris : public FerrisBase {
 public:
  std::string GroundFerrisStart = "GroundFerrisStart";
  std::string GroundFerrisStop = "GroundFerrisStop";

  GroundFerris() { constructionType = ConstructionType::GROUND_FERRIS; }

  void ExecuteLogicPlay(std::function<void()> callback) override;
  void OnEndGame() override;
};

}  // namespace cretacea
