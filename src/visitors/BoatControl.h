// The fishing trip: on a tap the wife walks to her husband, he boards the boat, it visits every fishing
// spot once in a random order (one more fish on board at each), comes home, and he carries the catch
// to the store, whose end hook pays the reward.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

namespace cretacea {

class Boat;
class Fisherman2;
class GameObject;
class NPC;
class ParticleSystem;
class SendEventBase;
class Transform;

class BoatControl : public Component {
 public:
  // The nodes of the boat's graph (shared by the fisherman) and of the wife's graph.
  static constexpr int kJettyNode = 0, kStoreDoorNode = 11, kWifeMeetNode = 12, kWifeHomeNode = 14,
                       kStoreNode = 15;

  Ref<Boat> _boat;              // scene
  Ref<Fisherman2> _fisherman2;  // scene
  Ref<NPC> _womanWife;          // scene
  std::vector<int> listFishNode;           // scene: the boat's fishing nodes
  std::vector<Ref<GameObject>> fishList;   // scene: the fish on the boat, one per fishing node
  Ref<ParticleSystem> _particleSystem;     // scene: played at the store
  Ref<GameObject> fishOfFisherman, fishInFisherman, fishOnBoat;  // scene
  std::string keyOfWife;          // scene
  Ref<Transform> posOfwife;       // scene
  std::string keyOfHusband;       // scene
  Ref<Transform> posOfHusband;    // scene
  Ref<GameObject> itemSymbol;     // scene: shown while the trip can be started

  void Start() override;

  // Starts the trip; a tap while it runs is ignored.
  void WifeMoveToHusband();
  void FisherManMoveToBoat();
  void GoToFishing();
  void GoHome();
  void FisherManGotoStore();
  void CompleteSession();
  void OnCompleteMove();
  void DisableAllFish();
  void DisableItemSymbol();
  void ActiveItemSymbol();

  bool isProcessing() const { return _isProcessing; }
  int count() const { return _count; }
  const std::vector<int>& tempNode() const { return _tempNode; }

 private:
  void WifeArrived();
  void FishingLeg();
  void AtStoreDoor();
  // Ends a run whose walker is gone, so the trip can be started again.
  void Abort(const char* who);

  std::vector<int> _tempNode;
  int _count = 0;
  bool _isProcessing = false;
  Ref<SendEventBase> _sendEventBase;
};

}  // namespace cretacea
