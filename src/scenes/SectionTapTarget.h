// The tap target of a park section as the park scene places it on the section's site: it carries the
// popup kind the section's attraction writes; its object holds the box collider that makes it tappable.
#pragma once

#include "constructions/ConstructionTapTarget.h"
#include "platform/object/Component.h"

namespace cretacea {

class SectionTapTarget : public Component, public ConstructionTapTarget {};

}  // namespace cretacea
