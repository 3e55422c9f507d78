// The tap target of a construction or a park section: a tap on its collider asks for the popup of its
// construction, unless the finger dragged (the player was panning the camera) or a popup is open.
#pragma once

#include "core/ConstructionType.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"

namespace cretacea {

class EventShowConstructionInfoPopup : public Component, public PointerHandler {
 public:
  // The popup to ask for; set in the scene, or by the attraction that owns the section.
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  bool isEnableClick = false;
  // A drag has passed over the target since the last release.
  bool isMouseDrag = false;
  // Some popup is open.
  bool _isShowPopup = false;

  void Start() override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerReleaseOver(const PointerEvent& e) override;
};

}  // namespace cretacea
