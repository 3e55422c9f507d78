// Choosing a visitor's side stop.
#include "constructions/AdditionalConstructionManager.h"

#include "constructions/AbstractAdditionalConstruction.h"
#include "core/Util.h"

namespace cretacea {

VisitorStop* AdditionalConstructionManager::ChooseConstruction() const {
  // A stop that is gone from the scene cannot serve anyone.
  std::vector<AbstractAdditionalConstruction*> available;
  for (const auto& ref : _abstractAdditionalConstructions)
    if (AbstractAdditionalConstruction* stop = ref.Get()) available.push_back(stop);
  auto chosen = Util::RandomElement(available);
  return chosen ? *chosen : nullptr;
}

void AdditionalConstructionManager::AddConstructionToList(AbstractAdditionalConstruction* construction) {
  if (construction) _abstractAdditionalConstructions.emplace_back(construction);
}

}  // namespace cretacea
