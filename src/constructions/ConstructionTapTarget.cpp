// The tap-target side of a component.
#include "constructions/ConstructionTapTarget.h"

#include "platform/object/Component.h"

namespace cretacea {

ConstructionTapTarget* ConstructionTapTarget::Of(Component* component) {
  return dynamic_cast<ConstructionTapTarget*>(component);
}

}  // namespace cretacea
