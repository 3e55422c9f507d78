// One row of the attraction popup's milestone panel: the shown level at which a development stage
// begins and its income bonus, with the stage's icon once the attraction has passed it. The base row
// (index below 0) reads level 1 with no bonus.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

struct GameInParkData;

class ItemMultiplier : public Component {
 public:
  // Scene: the milestone this row shows, or below 0 for the base row.
  int index = -1;

  // Fills the row for the attraction (its children "LevelTxt", "LevelMultiplierTxt", "IconImg" are
  // looked up at each fill).
  void InitData(const GameInParkData& record);
};

}  // namespace cretacea
