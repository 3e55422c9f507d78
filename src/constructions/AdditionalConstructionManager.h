// Chooses the side stop of a visitor between two attractions: one available stop uniformly at random,
// which then decides by its own chance whether the visitor goes.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class AbstractAdditionalConstruction;
class VisitorStop;

class AdditionalConstructionManager : public Component {
 public:
  // Scene: the stops available from the start (restroom, photo spots); food stands join when their
  // attraction is built.
  std::vector<Ref<AbstractAdditionalConstruction>> _abstractAdditionalConstructions;

  // A random available stop, or nullptr when none stands.
  VisitorStop* ChooseConstruction() const;
  void AddConstructionToList(AbstractAdditionalConstruction* construction);
};

}  // namespace cretacea
