// The crocodile scene: on a tap a man rows to the island store, buys fish, rows back and feeds the
// crocodile; the scene's end hook pays the reward.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class Boat;
class Fisherman2;
class GameObject;
class ParticleSystem;
class SendEventBase;
class Transform;

class CrocodileArea : public Component {
 public:
  // The fixed nodes of the man's and the boat's graph.
  static constexpr int kBoatNode = 2, kStoreJettyNode = 5, kStoreNode = 8, kCrocodileNode = 9;

  Ref<Fisherman2> _CrocodileMan;  // scene
  Ref<Boat> boat;                 // scene
  Ref<GameObject> creelOfMan, crealOfBoat, fishOnBoat, fishOfMan;  // scene
  Ref<ParticleSystem> effectMoney;                                  // scene
  std::string keyOfCrocodileMan;                                    // scene: his bubble's text key
  Ref<Transform> bubblePosCrocodileMan;                             // scene
  Ref<GameObject> _fishGroup;                                       // scene: the fish thrown to the crocodile
  Ref<GameObject> itemSymbol;                                       // scene: the tap icon

  void Start() override;

  // Runs the scene once; a tap while it runs is ignored.
  void ManGoToBoat();
  bool isProcessing() const { return _isProcessing; }

 private:
  void ManAtBoat();
  void BoatAtStore();
  void ManAtStore();
  void ManBackAtJetty();
  void BoatHome();
  void ManAtCrocodile();

  Ref<SendEventBase> _sendEventBase;
  bool _isProcessing = false;
};

}  // namespace cretacea
