// Choosing a visitor's side stop.
#include "constructions/AdditionalConstructionManager.h"

#include "constructions/AbstractAdditionalConstruction.h"
#include "core/Util.h"

namespace cretacea {

void AdditionalConstructionManager::ChooseConstruction(Guest* guest, std::function<void()> callback) {
  // A stop that is gone from the scene cannot serve anyone.
  std::vector<AbstractAdditionalConstruction*> available;
  for (const auto& ref : _abstractAdditionalConstructions)
    if (AbstractAdditionalConstruction* stop = ref.Get()) available.push_back(stop);
  auto chosen = Util::RandomElement(available);
  if (!chosen || !guest) {
    if (callback) callback();
    return;
  }
  (*chosen)->ExecuteLogic(guest, std::move(callback));
}

void AdditionalConstructionManager::AddConstructionToList(AbstractAdditionalConstruction* construction) {
  if (construction) _abstractAdditionalConstructions.emplace_back(construction);
}

}  // namespace cretacea
