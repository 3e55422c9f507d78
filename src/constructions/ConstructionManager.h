// Shows the build objects of the ferris wheel and the roller coaster when their build buttons send.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class ConstructionManager : public Component {
 public:
  // The newest one.
  static ConstructionManager* instance;

  Ref<GameObject> gameFerrisWheel;
  Ref<GameObject> gameRollerCoaster;

  ~ConstructionManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void ResetProcessState() { instance = nullptr; }
};

}  // namespace cretacea
