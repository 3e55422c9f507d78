// Knows every attraction of the park and the park sections: builds the attractions the player owns one
// second after the park starts and each newly bought one, announces each build, and gives the visitor
// flow the attractions built so far.
#pragma once

#include <string>
#include <vector>

#include "constructions/PlayableConstructionInfo.h"
#include "constructions/SectionEnum.h"
#include "core/ConstructionType.h"
#include "constructions/VisitorStop.h"
#include "platform/object/Component.h"
#include "platform/object/InterfaceRef.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AbstractPlayableConstruction;
class PlaySection;

class PlayableContructionManager : public Component {
 public:
  // The built attractions in build order.
  std::vector<Ref<AbstractPlayableConstruction>> playableContructions;
  // Every attraction of the park, built or not (authored with the scene).
  std::vector<PlayableConstructionInfo> playableConstructionInfos;
  // The sections among the manager's children.
  std::vector<Ref<PlaySection>> _playSections;
  std::string buildEvent = "OnBuildConstruction";

  void Awake() override;
  void Start() override;

  // Builds every attraction the player owns.
  void LoadConstruction();
  // Builds the attractions of the type that are not built yet, announcing each.
  void BuildNewConstruction(ConstructionType type);

  // The first section (child order) with that number, or nullptr.
  PlaySection* GetInfoPlaySection(SectionEnum section) const;
  // The built attractions in build order, as the visitor flow's stops (a gone one reads empty).
  std::vector<InterfaceRef<VisitorStop>> GetListPlayableConstruction() const;
  bool IsBuilt(const AbstractPlayableConstruction* construction) const;
};

}  // namespace cretacea
