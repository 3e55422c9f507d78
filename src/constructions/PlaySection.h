// One park section: its number, the path nodes of its attraction, its tap target (off until the
// attraction is built) and the land that changes when it is built.
#pragma once

#include "constructions/SectionEnum.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "visitors/SectionNodeData.h"

namespace cretacea {

class BoxCollider;
class EventShowConstructionInfoPopup;
class SectionObjectManager;

class PlaySection : public Component {
 public:
  // The tap target, on the object with its box collider.
  Ref<EventShowConstructionInfoPopup> _showConstructionInfoPopup;
  SectionEnum _sectionEnum = SectionEnum::Section1;
  SectionNodeData _nodeData;
  Ref<SectionObjectManager> _sectionObjectManager;

  EventShowConstructionInfoPopup* ShowConstructionInfoPopup() const;
  SectionEnum GetSectionEnum() const { return _sectionEnum; }
  const SectionNodeData& NodeData() const { return _nodeData; }

  // Switches the tap target's collider off and finds the section's land.
  void Awake() override;

  // The tap target becomes tappable.
  void EnableCollider();
  void DeactivateWildAreaObject();
  void ActivateBuildAreaObject();
  void ActivateWildAreaObject();
  void DeactivateBuildAreaObject();

 private:
  BoxCollider* TapCollider() const;
};

}  // namespace cretacea
