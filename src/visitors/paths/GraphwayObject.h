// Marks a navigation graph's object for the authoring tool; it has no behaviour in the game.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class GraphwayObject : public Component {};

}  // namespace cretacea
