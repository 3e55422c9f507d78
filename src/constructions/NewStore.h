// The chicken-store scene: on a tap the chicken man walks to the yard, maybe says something, comes back
// with a chicken and the scene's end hook pays the reward.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <cstdint>

namespace cretacea {

class AbstractMovingObject;
class GameObject;
class ParticleSystem;
class SendEventBase;
class Transform;

class NewStore : public Component {
 public:
  int fishPondNodeID = 0;  // scene: where he fetches the chicken, on his graph
  int beginNode = 0;       // scene: the store door
  Ref<AbstractMovingObject> _chickenMan;  // scene
  Ref<GameObject> fish;                   // scene: what he brings back
  Ref<ParticleSystem> effectTakeFish;     // scene
  float percentageBubble = 40.f;          // scene: chance in percent of his bubble
  Ref<Transform> bubbleTextPos;           // scene
  Ref<GameObject> symbolOfItem;           // scene: the icon that invites a tap

  void Start() override;

  // Runs the scene once; a tap while it runs (up to the man's leaving) is ignored.
  void GoFishing();
  bool isGoing() const { return _isGoing; }

 private:
  void AtYard();
  void BackAtStore();

  bool _isGoing = false;
  Ref<SendEventBase> _sendEventBase;
  // The pending 2-second wait at the yard (a timer of this store: it ends with it).
  uint64_t _coroutine = 0;
};

}  // namespace cretacea
