// Shows the build objects of the ferris wheel and the roller coaster when their build buttons send.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class ConstructionManager : public Component {
 public:
  // The newest one.
  static ConstructionManager* instance();

  Ref<GameObject> gameFerrisWheel;
  Ref<GameObject> gameRollerCoaster;

  void Awake() override;
  void Start() override;
};

}  // namespace cretacea
