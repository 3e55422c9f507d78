// Chooses the side stop of a visitor between two attractions: one available stop uniformly at random,
// which then decides by its own chance whether the visitor goes.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <vector>

namespace cretacea {

class AbstractAdditionalConstruction;
class Guest;

class AdditionalConstructionManager : public Component {
 public:
  // Scene: the stops available from the start (restroom, photo spots); food stands join when their
  // attraction is built.
  std::vector<Ref<AbstractAdditionalConstruction>> _abstractAdditionalConstructions;

  // A random available stop serves the visitor; with none, the callback runs at once.
  void ChooseConstruction(Guest* guest, std::function<void()> callback);
  void AddConstructionToList(AbstractAdditionalConstruction* construction);
};

}  // namespace cretacea
