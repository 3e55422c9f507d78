// The core of every attraction: its queue built from the section's nodes, admission through the
// ticket node with the ticket income message, the ride check every second, the riders taken out of the
// queue, the waiting visitors moved up, the ride handed to the kind's mechanism, the release one rider
// every 0.25 s at the exit, the queue upgrades and the 3D model of the ticket-price level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructions/AbstractContruction.h"
#include "constructions/ModelLevelData.h"
#include "constructions/SectionEnum.h"
#include "constructions/VisitorStop.h"
#include "platform/bus/Message.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/InterfaceRef.h"
#include "platform/reactive/Reactive.h"
#include "platform/routine/Routine.h"
#include "visitors/SectionNodeData.h"

namespace cretacea {

class AbstractMovingObject;
class CooldownUI;
class Guest;
class Graphway;
class Line;
class PlaySection;
class PlayableContructionManager;
class Slot;
class SubConstructionBase;
class VisitorHandOver;

class AbstractPlayableConstruction : public AbstractContruction, public VisitorStop {
 public:
  // Where a visitor waits unseen (riders during the release, riders of a retired model).
  inline static const Vec3 FarPosition{1000.f, 1000.f, 1000.f};
  static constexpr float kReleaseInterval = 0.25f;
  static constexpr float kModelDelay = 1.6f;
  static constexpr float kTicketWait = 0.7f;

  SectionEnum sectionEnum = SectionEnum::Section1;  // scene
  // The model per level (scene); none builds no model.
  std::shared_ptr<const ModelLevelDataScriptableObject> modelLevelDataScriptableObject;
  // The ride timer over the attraction (scene, may be absent).
  Ref<CooldownUI> _cooldownUi;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSlotOnStart() override;
  void CreateSlotFromData() override;
  // A ride runs, from the start of Play to the end of the release.
  bool IsPlaying() const { return _isPlaying; }
  bool HasEmptySlot() override;
  void ReOrderLine(const std::shared_ptr<Line>& line) override;
  std::shared_ptr<Slot> GetEmptySlotOnGround() override;
  virtual void CallbackUpgradeSeating() = 0;
  // The kind's mechanism seats the riders and runs the ride; it calls `callback` once at the end.
  virtual void ExecuteLogicPlay(std::function<void()> callback) = 0;
  // Takes the riders of this ride out of the queue into the rider list.
  virtual void GetGuestInLineToPlay() = 0;
  virtual void OnEndGame();

  // --- Called by the visitor flow, the manager, the upgrade listener and the tutorial ---------------
  // Admits a visitor: reserves its place and walks it there through the ticket node.
  void HandleGuestCome(AbstractMovingObject* guest);
  bool CheckEmptySlotFromOutSide() { return HasEmptySlot(); }
  // Free places over the bought queue length, times 100 (0 when no place is bought).
  float GetRatioOfFreeSlot();

  // The visitor flow's stop: its queue.
  Kind StopKind() const override { return Kind::Attraction; }
  bool CanTakeVisitor() override { return CheckEmptySlotFromOutSide(); }
  float FreeShare() override { return GetRatioOfFreeSlot(); }
  // HandleGuestCome.
  void TakeVisitor(Guest* guest) override;
  // Starts a ride with the standing visitors, when the mechanism is ready.
  void Play();
  // The ride duration with the speed boost and the figure bonus.
  float GetTimeOfPlay() const;
  int GetOpenedSeat() const;
  int GetTotalTrainCar() const;
  int GetNumberOfGuestInLine() const { return static_cast<int>(_tempListGuest.size()); }
  void InitModel();
  void LoadModelLevel(int level);
  void EnableCollider();
  void ActiveAndDeavtiveModelOnArea();
  void CallbackUpgradeSuccess(const Message& message);
  void CallbackUpgradeQueue();
  // Sends the ticket income message.
  void MakeProfit(bool isVIPGuest);
  const SectionNodeData& NodeData() const { return _sectionNodeData; }
  const std::vector<Ref<AbstractMovingObject>>& TempListGuest() const { return _tempListGuest; }
  const std::shared_ptr<Line>& line() const { return _line; }
  // Scene-bound actions.
  void LockAllSlot();
  void MoveGuestToGame();
  void LoadNextModel();

  // The line test of the ride check.
  bool IsAnyoneInLine() const;
  GameObject* currentModel() const { return _currentModel.Get(); }
  CooldownUI* cooldownUi() const;
  VisitorHandOver* guestManager() const;

 protected:
  // The seats the kind's mechanism has ready; 0 while it has none (no model yet, cars not made), so no
  // ride takes riders it cannot seat. A kind without a mechanism answers the open seats.
  virtual int ReadySeats() = 0;
  // The common rule: at most `maxRiders` standing visitors (and never more than the mechanism seats),
  // in line order, each place cleaned.
  void TakeStandingGuests(int maxRiders);
  // The release of the riders at the exit, one every 0.25 s; ends the ride.
  virtual Routine ReleaseGuest();
  // The live mechanism of the kind among the attraction's children (a retired model's does not count);
  // looked up again whenever the one in `field` is gone.
  template <class T>
  T* FindMechanism(Ref<T>& field) {
    if (T* t = field.Get(); t && UsableMechanism(t)) return t;
    field.Reset();
    for (T* t : gameObject()->GetComponentsInChildren<T>())
      if (UsableMechanism(t)) {
        field = Ref<T>(t);
        return t;
      }
    return nullptr;
  }
  // Runs `action` after `seconds` of game time, unless this attraction is gone by then.
  uint64_t AddDelay(float seconds, std::function<void()> action);
  // Where released riders come out: the section's exit node.
  Vec3 outPosition() const { return _outPosition; }
  // The last step of a kind's own release: the ride is over and the riders are forgotten.
  void EndRelease();

  // The places of the line, counted at the start.
  int slotCount = 0;
  std::vector<Ref<AbstractMovingObject>> _tempListGuest;
  std::shared_ptr<Line> _line;
  int _tempCount = 0;
  std::string _eventGuestInGameEachGame;

 private:
  bool UsableMechanism(const Component* c) const;
  void DestroyModel();
  void ScheduleModelLoad(const ModelLevelData& entry);
  void ArriveAtTicketNode(AbstractMovingObject* guest);

  // The section's nodes, taken at the start.
  SectionNodeData _sectionNodeData;
  Ref<PlayableContructionManager> _playableContructionManager;
  bool _isPlaying = false;
  std::vector<std::shared_ptr<Slot>> _listSlot;
  Vec3 _outPosition{0.f};
  Ref<Graphway> _graphway;
  Ref<PlaySection> _playSection;
  // The visitor flow (a VisitorHandOver component).
  InterfaceRef<VisitorHandOver> _guestManager;
  std::vector<ModelLevelData> levelData;
  RoutineHandle _release;
  Subscription _rideCheck;
  // Seats of the ride being started, as the mechanism reported them.
  int _rideCapacity = 0;
  Ref<GameObject> _currentModel;
  std::vector<Ref<GameObject>> _retiringModels;
  uint64_t _pendingModelLoad = 0;
  std::vector<ModelLevelData> _modelLevelDatas;
  std::vector<Ref<AbstractMovingObject>> tempListGuestInNode;
  std::vector<Ref<AbstractMovingObject>> tempListGuestNotInNode;
};

}  // namespace cretacea
