// A visitor's own state: its footpath graph, its VIP mark, its speeds and the clean slate it gets
// when it goes back to the pool.
#include "visitors/Guest.h"

#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GuestPath.h"
#include "visitors/paths/GuestPathSecond.h"

namespace cretacea {

void Guest::Awake() {
  AbstractMovingObject::Awake();
  SetIsVipGuest(false);
  RandomGuestPath();
  _islandLevel = GameDataManager::currentAmountIsland();
}

void Guest::OnDisable() {
  // Only a visitor given back to the pool forgets its visit; one that is merely hidden with the
  // object it stands on keeps it.
  ObjectPool* pool = ObjectPool::Current();
  if (pool && pool->IsSpawned(gameObject())) return;
  ClearDataGuestInfo();
  ForgetMoves();
}

void Guest::RandomGuestPath() {
  // Both footpath graphs carry the same node ids, so either serves the whole visit.
  Graphway* second = GraphOf<GuestPathSecond>();
  Graphway* first = GraphOf<GuestPath>();
  Graphway* chosen = Random::Default().Range(0, 2) == 0 ? second : first;
  if (!chosen) chosen = first ? first : second;
  if (!chosen) Log::Error("\"{}\" finds no visitors' footpath graph", name());
  _graphway = Ref<Graphway>(chosen);
}

void Guest::SetIsVipGuest(bool on) {
  isVIPGuest = on;
  if (GameObject* fx = _vipEffect.Get()) fx->SetActive(on);
}

Transform* Guest::BubblePos() const {
  Transform* t = bubblePos.Get();
  return t ? t : const_cast<Guest*>(this)->transform();
}

void Guest::ReturnOldSpeed() { MAX_SPEED = EconomyManager::GetSpeedMove(true); }

void Guest::IncreaseSpeedWithIslandLevel() {
  MAX_SPEED = MAX_SPEED * 1.5f;
  Log::Info("Speed: {}", MAX_SPEED);
}

void Guest::ClearDataGuestInfo() {
  guestInfo.randomNodes.clear();
  guestInfo.CarSlot.reset();
  guestInfo.IsDriver = false;
  guestInfo.IsFromBasement = false;
  SetIsInLine(false);
  guestInfo.ContructionListToPlay.clear();
  isOnTheLine = false;
  destinationSlot.reset();
  StopGameCoroutine();
  SetIsVipGuest(false);
  ReturnOldSpeed();
}

void Guest::StopGameCoroutine() {
  coroutine.Stop();
  coroutine = RoutineHandle{};
}

void Guest::ForgetMoves() {
  waypoints.clear();
  speed = 0.f;
  realSpeed.Set(0.f);
  if (Graphway* graph = _graphway.Get()) {
    if (movingOrder().HasOrder) {
      // The queued order is dropped by a fresh request, which is then cancelled with the others.
      int here = graph->ClosestNodeID(transform()->position());
      if (here >= 0) GotoPoint2(here, nullptr);
    }
    graph->CancelJobs(Id());
  }
  SetOnCompleteMoveEventCurrent(nullptr);
  SetOnCompleteMoveEventBefore(nullptr);
}

}  // namespace cretacea
