// The fishing scene: on a tap the fisherman walks to the pond, catches a fish, brings it to the store
// door and the scene's end hook pays the reward.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AbstractMovingObject;
class GameObject;
class ParticleSystem;
class SendEventBase;

class Store : public Component {
 public:
  int fishPondNodeID = 0;  // scene: the pond, on the fisherman's graph
  int beginNode = 0;       // scene: the store door
  Ref<AbstractMovingObject> _fisherman;  // scene
  Ref<GameObject> fish;                  // scene: the caught fish
  Ref<ParticleSystem> effectTakeFish;    // scene

  void Start() override;

  // Runs the scene once; a tap while it runs is ignored.
  void GoFishing();
  // Fires the end hook.
  void SendNotify();
  bool isGoing() const { return _isGoing; }

 private:
  void AtPond();

  bool _isGoing = false;
  Ref<SendEventBase> _sendEventBase;
};

}  // namespace cretacea
