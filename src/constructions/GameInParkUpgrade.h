// Connects an attraction to its upgrade messages: the paid ticket-price level swaps the model, the seat
// and queue taps open one more car or place.
#pragma once

#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AbstractPlayableConstruction;

class GameInParkUpgrade : public Component {
 public:
  ConstructionType _constructionType = ConstructionType::CAR_PARK;
  Ref<AbstractPlayableConstruction> _abstractPlayableConstruction;

  void Start() override;
};

}  // namespace cretacea
