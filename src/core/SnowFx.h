// Lets snow fall on the snowy islands (the second and the fifth).
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class SnowFx final : public Component {
 public:
  Ref<GameObject> snowFx;

  void Start() override;
};

}  // namespace cretacea
