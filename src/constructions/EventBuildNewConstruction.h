// Raises a scene event when one attraction is being built ("BuildNewConstruction" with its kind).
#pragma once

#include "core/ConstructionType.h"
#include "platform/bus/Message.h"
#include "platform/object/Component.h"

#include <functional>
#include <vector>

namespace cretacea {

class EventBuildNewConstruction : public Component {
 public:
  ConstructionType _constructionType = ConstructionType::CAR_PARK;  // scene
  std::vector<std::function<void()>> onBuildConstruction;           // scene

  void Awake() override;
  void OnDestroy() override;
  void CallbackBuildNewConstruction(const Message& message);
};

}  // namespace cretacea
