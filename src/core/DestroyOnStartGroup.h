// Removes a list of placeholder objects before the first frame.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class GameObject;

class DestroyOnStartGroup final : public Component {
 public:
  std::vector<Ref<GameObject>> _objects;

  void Start() override;
};

}  // namespace cretacea
