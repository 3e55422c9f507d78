// Switches a balloon's companion object on whenever the balloon itself is switched on.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class SubBalloonActivateObject : public Component {
 public:
  Ref<GameObject> referenceObject;

  void OnEnable() override;
};

}  // namespace cretacea
