// How widgets find their parts by name when the links were left empty: the component of the
// descendant with that name (never the widget's own object).
#pragma once

#include "platform/object/GameObject.h"

#include <string>

namespace cretacea {

template <typename T>
T* NamedChild(GameObject* go, const std::string& name) {
  if (name.empty()) return nullptr;
  GameObject* child = go->FindChildByName(name);
  return child && child != go ? child->GetComponent<T>() : nullptr;
}

}  // namespace cretacea
