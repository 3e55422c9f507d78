// Raises a scene event when one attraction is being built ("BuildNewConstruction" with its kind).
#pragma once

#include "core/ConstructionType.h"
#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"

namespace cretacea {

class EventBuildNewConstruction : public Component {
 public:
  ConstructionType _constructionType = ConstructionType::CAR_PARK;  // scene
  SceneEvent onBuildConstruction;           // scene

  void Awake() override;
  void CallbackBuildNewConstruction(const Message& message);
};

}  // namespace cretacea
