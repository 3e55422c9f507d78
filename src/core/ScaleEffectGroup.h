// The pieces of a model that shrink away together, each after its own random delay (a retired model).
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class GameObject;

class ScaleEffectGroup final : public Component {
 public:
  // The managed pieces, authored with the model; empty entries are skipped.
  std::vector<Ref<GameObject>> lstObject;

  void Awake() override;
  void ScaleDownAllObject();
};

}  // namespace cretacea
