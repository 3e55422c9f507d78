// The graph on the object that carries a path marker (CarPath, GuestPath, GuestPathSecond, ...), looked
// up in the current world, inactive objects included; nullptr when there is none.
#pragma once

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "visitors/paths/Graphway.h"

namespace cretacea {

template <class Marker>
Graphway* GraphOf() {
  Marker* marker = World::Current().FindObjectOfType<Marker>(true);
  return marker ? marker->gameObject()->template GetComponent<Graphway>() : nullptr;
}

}  // namespace cretacea
