// The tap target of a construction or park section (`EventShowConstructionInfoPopup`) as the sections
// use it: the popup kind it asks for. Its object carries the box collider that makes it tappable.
#pragma once

#include "core/ConstructionType.h"

namespace cretacea {

class Component;

class ConstructionTapTarget {
 public:
  virtual ~ConstructionTapTarget() = default;

  // The popup to ask for; the attraction that owns the section writes its own kind here.
  ConstructionType constructionType = ConstructionType::CAR_PARK;

  // The tap-target side of a scene component, or nullptr.
  static ConstructionTapTarget* Of(Component* component);
};

}  // namespace cretacea
