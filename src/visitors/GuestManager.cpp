// The visitor's road from the car to the attractions and back. Every stage ends in an arrival action of
// the visitor's walk or in a hand-over to a construction; the visitors are pooled, so each delayed or
// arrival step first checks that the same visit is still under way.
#include "visitors/GuestManager.h"

#include "constructions/AdditionalConstructionManager.h"
#include "constructions/Food.h"
#include "constructions/PlayableContructionManager.h"
#include "core/EconomyManager.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "visitors/Car.h"
#include "visitors/CarSeatingController.h"
#include "visitors/Guest.h"
#include "visitors/GuestReactions.h"
#include "visitors/Seat.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"

#include <algorithm>
#include <cmath>

namespace cretacea {

namespace {

// Drives a visit as a chain of callbacks: out of the car, to the entrance, through attractions and
// strolls, then home. CheckForNextGame is the hub to which a served visitor returns, and it picks
// an attraction, a stroll or the way out. The state of a visit lives in the visitor's Info(),
// while this class keeps the scene references and the list of visitors under way. An attraction
// leaves the visitor's list when chosen, so the list shrinks with each ride until GoAway ends the
// visit.
SceneSingleton<GuestManager> s_instance;

}  // namespace

GuestManager* GuestManager::Instance() { return s_instance.Get(); }

void GuestManager::Awake() {
  s_instance.Claim(this);
  FindParts();
}

// Parts made after the flow (in a later build) are found before the first frame.
void GuestManager::Start() { FindParts(); }

// Runs from both Awake and Start. Each lookup happens only while its reference is empty, so a part
// already assigned or found is kept.
void GuestManager::FindParts() {
  World& world = World::Current();
  if (!_ticketEntrance) _ticketEntrance = InterfaceRef<VisitorStop>::Of(VisitorStop::Find(VisitorStop::Kind::Entrance));
  if (!_graphwayCarPath) _graphwayCarPath = Ref<Graphway>(GraphOf<CarPath>());
  if (!_carParkController)
    _carParkController = InterfaceRef<VisitorStop>::Of(VisitorStop::Find(VisitorStop::Kind::CarPark));
  if (!_playableContructionManager)
    _playableContructionManager =
        Ref<PlayableContructionManager>(world.FindObjectOfType<PlayableContructionManager>(true));
  if (!_additionalConstructionManager)
    _additionalConstructionManager =
        Ref<AdditionalConstructionManager>(world.FindObjectOfType<AdditionalConstructionManager>(true));
  if (!_guestManagerBubbleText) {
    // A GuestReactions on the same object takes precedence over one found elsewhere in the scene.
    GuestReactions* r = gameObject()->GetComponent<GuestReactions>();
    if (!r) r = world.FindObjectOfType<GuestReactions>(true);
    _guestManagerBubbleText = InterfaceRef<GuestReactions>::Of(r);
  }
}

Graphway* GuestManager::GraphwayCarPath() const { return _graphwayCarPath.Get(); }
Graphway* GuestManager::GraphwayGuestPath() const { return _graphwayGuestPath.Get(); }

GuestReactions* GuestManager::Reactions() const {
  return _guestManagerBubbleText.Get();
}

// --- Into the car -------------------------------------------------------------------------------------

void GuestManager::SpawnGuestOnCar(Car* car) {
  if (!car) return;
  CarSeatingController* seating = car->SeatingController();
  if (!seating) return;
  // A car that went back to the pool meanwhile takes nobody along.
  if (!car->gameObject()->activeInHierarchy()) return;
  // Visitors are drawn from the pool only here, after the checks, so a car that cannot seat them
  // takes none out.
  seating->PushGuestOnCar(GetListGuestSpawned());
}

std::vector<Ref<Guest>> GuestManager::GetListGuestSpawned() {
  std::vector<Ref<Guest>> out;
  ObjectPool* pool = ObjectPool::Current();
  if (!pool) {
    Log::Error("No object pool for the visitors of a car");
    return out;
  }
  const int count = GetGuestPerCar();
  // A failed spawn is skipped, not retried, so the car may get fewer visitors than the economy's
  // number.
  for (int i = 0; i < count; ++i) {
    GameObject* go = pool->Spawn("Guest", Vec3(0.f), Math::Identity());
    Guest* guest = go ? go->GetComponent<Guest>() : nullptr;
    if (!guest) {
      Log::Error("The pool \"Guest\" gave no visitor");
      if (go) pool->Despawn(go);
      continue;
    }
    // Tests the result list, not the index: if the first spawn fails, the next visitor that
    // succeeds becomes the driver.
    if (out.empty()) guest->Info().IsDriver = true;
    out.emplace_back(guest);
    guests.emplace_back(guest);
  }
  return out;
}

int GuestManager::GetGuestPerCar() const { return EconomyManager::GetAmountUserInCar(); }

// --- Out of the car -----------------------------------------------------------------------------------

void GuestManager::TakeDownGuestFromCar(const std::vector<Ref<Guest>>& seated, Car* car) {
  const std::vector<Ref<Guest>> list = seated;  // the car may forget its list meanwhile
  if (car) SendMessageBeforeTakeDownGuestFromCar(car);
  Ref<GuestManager> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    Guest* g = list[i].Get();
    if (!g) continue;
    // Visitors leave one second apart. With three in the list, they set out at 0, 1 and 2 s, and
    // the closing message follows at 3 s. An empty entry is skipped but its second still passes.
    if (i == 0) {
      GuestGoToTicketEntrance(g);
      continue;
    }
    VisitRef<Guest> visit(g);
    Util::DelayFromSecond(static_cast<float>(i), [self, visit] {
      GuestManager* m = self.Get();
      if (Guest* guest = visit.Get(); m && guest) m->GuestGoToTicketEntrance(guest);
    });
  }
  // The closing message is tied to this trip of the car through VisitRef, and an empty list sends
  // none.
  if (car && !list.empty()) {
    VisitRef<Car> trip(car);
    Util::DelayFromSecond(static_cast<float>(list.size()), [self, trip] {
      GuestManager* m = self.Get();
      if (Car* c = trip.Get(); m && c) m->SendMessageAfterTakeDownGuestFromCar(c);
    });
  }
}

void GuestManager::SendMessageBeforeTakeDownGuestFromCar(Car* car) {
  MessageBus::Current().Send(MessageBeforeTakeDownGuestFromCar, Car::Payload(car));
}

void GuestManager::SendMessageAfterTakeDownGuestFromCar(Car* car) {
  MessageBus::Current().Send(MessageAfterTakeDownGuestFromCar, Car::Payload(car));
}

// --- Entrance -----------------------------------------------------------------------------------------

void GuestManager::GuestGoToTicketEntrance(Guest* guest) {
  if (!guest) return;
  VisitorStop* entrance = _ticketEntrance.Get();
  if (!entrance) {
    Log::Error("The park has no ticket entrance; \"{}\" leaves", guest->name());
    GoAway(guest);
    return;
  }
  Ref<GuestManager> self(this);
  VisitRef<Guest> visit(guest);
  // No place is claimed when the visitor sets out; whether the entrance can take it is decided on
  // arrival.
  guest->GotoPoint(entrance->ArrivalNode(), [self, visit] {
    GuestManager* m = self.Get();
    if (Guest* g = visit.Get(); m && g) m->ArriveAtEntrance(g);
  });
}

bool GuestManager::RequestTicketEntranceToGetSlot() {
  VisitorStop* entrance = _ticketEntrance.Get();
  return entrance && entrance->CanTakeVisitor();
}

// The entrance may have filled up during the walk, so it is asked now. A refused visitor is sent
// away and shows its anger.
void GuestManager::ArriveAtEntrance(Guest* guest) {
  if (!RequestTicketEntranceToGetSlot()) {
    GoAway(guest);
    if (GuestReactions* r = Reactions()) r->ShowEmotionAngryTicketEntrance(guest);
    return;
  }
  // The request above succeeds only with an entrance present, so the reference can be used without
  // another check.
  _ticketEntrance->TakeVisitor(guest);
}

// --- Attractions --------------------------------------------------------------------------------------

void GuestManager::GetListPlayableConstruction(Guest* guest) {
  if (!guest) return;
  std::vector<InterfaceRef<VisitorStop>>& list = guest->Info().ContructionListToPlay;
  list.clear();
  // The visitor gets a list of its own, so striking off a chosen attraction does not touch other
  // visitors. Without a manager the list stays empty, and CheckForNextGame sends the visitor home.
  if (PlayableContructionManager* manager = _playableContructionManager.Get()) {
    list = manager->GetListPlayableConstruction();
  } else {
    Log::Error("The park has no attraction manager; \"{}\" finds nothing to ride", guest->name());
  }
  CheckForNextGame(guest);
}

// Entry for callers that know the visitor only as a moving object. Null is ignored silently, while
// another kind of walker is logged and left where it is.
void GuestManager::CheckForNextGame(AbstractMovingObject* guest) {
  if (Guest* g = dynamic_cast<Guest*>(guest)) {
    CheckForNextGame(g);
  } else if (guest) {
    Log::Error("\"{}\" was handed to the visitor flow but is no visitor", guest->name());
  }
}

void GuestManager::CheckForAdditionalConstruction(AbstractMovingObject* guest) {
  if (Guest* g = dynamic_cast<Guest*>(guest)) {
    CheckForAdditionalConstruction(g);
  } else if (guest) {
    Log::Error("\"{}\" was handed to the visitor flow but is no visitor", guest->name());
  }
}

void GuestManager::CheckForNextGame(Guest* guest) {
  if (!guest) return;
  std::vector<InterfaceRef<VisitorStop>>& list = guest->Info().ContructionListToPlay;
  // Attractions that no longer exist must go first, or a list of dead entries would count as
  // something left to ride and cause a stroll.
  std::erase_if(list, [](const InterfaceRef<VisitorStop>& a) { return !a; });
  if (list.empty()) {
    GoAway(guest);
    if (GuestReactions* r = Reactions()) r->ShowEmotionHappyAfterPlay(guest);
    return;
  }
  // Attractions remain, but all may be full. The stroll gives them time to free a place, and
  // EndStroll then asks again.
  if (HasAnySlotToPlay(guest)) {
    GotoPlayableConstruction(guest);
  } else {
    GoRandomNode(guest);
  }
}

// Gives the first attraction in list order with a free place. The callers here use it only as a
// yes or no; GotoPlayableConstruction makes the actual choice.
VisitorStop* GuestManager::HasAnySlotToPlay(Guest* guest) {
  if (!guest) return nullptr;
  for (const InterfaceRef<VisitorStop>& r : guest->Info().ContructionListToPlay)
    if (VisitorStop* a = r.Get(); a && a->CanTakeVisitor()) return a;
  return nullptr;
}

void GuestManager::GotoPlayableConstruction(Guest* guest) {
  if (!guest) return;
  std::vector<InterfaceRef<VisitorStop>>& list = guest->Info().ContructionListToPlay;
  // The best ratio of free places among the attractions that have a free place at all, scanning in
  // list order: a later one wins only with a strictly higher ratio.
  const InterfaceRef<VisitorStop>* best = nullptr;
  float bestRatio = 0.f;
  for (const InterfaceRef<VisitorStop>& r : list) {
    VisitorStop* a = r.Get();
    if (!a || !a->CanTakeVisitor()) continue;
    float ratio = a->FreeShare();
    // A NaN held as the best ratio would lose no comparison, so no later attraction could replace
    // it.
    if (!std::isfinite(ratio)) ratio = 0.f;
    // The first candidate is taken whatever its ratio, even 0. With ratios 0.25, 0.5 and 0.5 the
    // second one wins, as the third is not strictly higher.
    if (!best || ratio > bestRatio) {
      best = &r;
      bestRatio = ratio;
    }
  }
  if (!best) {
    GoRandomNode(guest);
    return;
  }
  // Off the list first: an attraction that hands the visitor straight back is not tried again, so the
  // choice always comes to an end.
  const InterfaceRef<VisitorStop> chosen = *best;
  // chosen is a copy because best points into this list, and the erase shifts or destroys that
  // element.
  std::erase(list, chosen);
  chosen->TakeVisitor(guest);
}

void GuestManager::CheckForAdditionalConstruction(Guest* guest) {
  if (!guest) return;
  // The side stop hands the visitor back to CheckForNextGame once it has served it.
  AdditionalConstructionManager* stops = _additionalConstructionManager.Get();
  // A missing manager and a manager that offers no stop are treated alike: the visitor goes on to
  // its next attraction.
  if (VisitorStop* stop = stops ? stops->ChooseConstruction() : nullptr) {
    stop->TakeVisitor(guest);
  } else {
    CheckForNextGame(guest);
  }
}

// --- Stroll -------------------------------------------------------------------------------------------

std::vector<int> GuestManager::PickNumberOfRandomFromAList() const {
  std::vector<int> pool = randomMoveNodes.slotDataList;
  int count = numberOfNodeToRandomMove;
  if (static_cast<int>(pool.size()) < count) {
    Log::Error("The visitors' stroll needs {} nodes but has {}", count, pool.size());
    // Without this limit the loop would draw from an empty pool once the nodes ran out.
    count = static_cast<int>(pool.size());
  }
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    // Draws without repeats, relying on the upper bound being excluded. From 4, 7 and 9, index 1
    // picks 7 and leaves 4 and 9 for the next draw.
    int index = Random::Default().Range(0, static_cast<int>(pool.size()));
    out.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  return out;
}

void GuestManager::GoRandomNode(Guest* guest) {
  if (!guest) return;
  // A new stroll replaces whatever was left of an earlier one.
  guest->Info().randomNodes = PickNumberOfRandomFromAList();
  if (guest->Info().randomNodes.empty()) {
    // With no nodes to walk, the visitor goes straight to the decision that normally follows the
    // stroll. WalkStroll must not be entered then, as it reads the front of the list.
    EndStroll(guest);
    return;
  }
  WalkStroll(guest);
}

void GuestManager::WalkStroll(Guest* guest) {
  Ref<GuestManager> self(this);
  VisitRef<Guest> visit(guest);
  guest->GotoPoint(guest->Info().randomNodes.front(), [self, visit] {
    GuestManager* m = self.Get();
    Guest* g = visit.Get();
    if (!m || !g) return;
    std::vector<int>& nodes = g->Info().randomNodes;
    // The node is removed on arrival, not at departure, so the front is the one being walked to.
    // For nodes 5 and 8 the visitor walks to 5, waits a second, walks to 8 and ends the stroll
    // there without a pause.
    if (!nodes.empty()) nodes.erase(nodes.begin());
    if (nodes.empty()) {
      m->EndStroll(g);
      return;
    }
    Util::DelayFromSecond(1.f, [self, visit] {
      GuestManager* m2 = self.Get();
      Guest* g2 = visit.Get();
      // The list is checked again because it may have been emptied during the pause, and
      // WalkStroll needs at least one node.
      if (m2 && g2 && !g2->Info().randomNodes.empty()) m2->WalkStroll(g2);
    });
  });
}

void GuestManager::EndStroll(Guest* guest) {
  std::erase_if(guest->Info().ContructionListToPlay, [](const InterfaceRef<VisitorStop>& a) { return !a; });
  // Second chance after the stroll: a free place leads to a ride, otherwise the visitor leaves
  // angry instead of strolling again.
  if (HasAnySlotToPlay(guest)) {
    GotoPlayableConstruction(guest);
    return;
  }
  GoAway(guest);
  if (GuestReactions* r = Reactions()) r->ShowEmotionAngryNoSlotToPlay(guest);
}

// --- Leaving ------------------------------------------------------------------------------------------

void GuestManager::GoAway(Guest* guest) {
  if (!guest) return;
  // A driver has to fetch its car first. Passengers walk to the exit node and go back to the pool
  // there.
  if (guest->Info().IsDriver) {
    GoToTakeCar(guest);
    return;
  }
  Ref<GuestManager> self(this);
  VisitRef<Guest> visit(guest);
  guest->GotoPoint(goAwayNode.number, [self, visit] {
    GuestManager* m = self.Get();
    if (Guest* g = visit.Get(); m && g) m->ReturnPool(g);
  });
}

void GuestManager::GoToTakeCar(Guest* guest) {
  Ref<GuestManager> self(this);
  VisitRef<Guest> visit(guest);
  // A basement car has no parking node to walk to, so the driver goes to the basement entrance and
  // the car park takes over from there.
  if (guest->Info().IsFromBasement) {
    guest->GotoPoint(basementGuestInNode.number, [self, visit] {
      GuestManager* m = self.Get();
      Guest* g = visit.Get();
      if (!m || !g) return;
      // The visitor leaves this list before the hand-over, because from then on the car park is in
      // charge of it.
      m->ClearGuestFromList(g);
      if (VisitorStop* park = m->_carParkController.Get()) {
        park->TakeVisitor(g);
      } else {
        Log::Error("The park has no car park; \"{}\" leaves without its car", g->name());
        m->ReturnPool(g);
      }
    });
    return;
  }
  std::shared_ptr<CarSlot> place = guest->Info().CarSlot;
  Graphway* road = GraphwayCarPath();
  if (!place || !road || !road->nodes.Contains(place->nodeId)) {
    // A driver that cannot find its car leaves on foot rather than standing for ever.
    Log::Error("\"{}\" finds no parking place of its car; it leaves on foot", guest->name());
    // Must be cleared before GoAway, which would otherwise send the driver straight back here
    // without end.
    guest->Info().IsDriver = false;
    GoAway(guest);
    return;
  }
  // The parking node belongs to the cars' graph while the visitor walks a footpath graph, so the
  // target is given as a position instead of a node id.
  guest->GotoPosition(road->GetNodePositon(place->nodeId), [self, visit] {
    GuestManager* m = self.Get();
    if (Guest* g = visit.Get(); m && g) m->ArriveAtCar(g);
  });
}

void GuestManager::ArriveAtCar(Guest* guest) {
  std::shared_ptr<CarSlot> place = guest->Info().CarSlot;
  Car* car = place ? place->movingObject.As<Car>().Get() : nullptr;
  auto freePlace = [&place] {
    if (!place) return;
    // All four fields are reset together, so the place no longer points to a car or counts as
    // occupied, locked or reserved.
    place->movingObject.Reset();
    place->isObjectInNode = false;
    place->isLocked = false;
    place->isReserved = false;
  };
  VisitorStop* park = _carParkController.Get();
  if (!car || !park) {
    Log::Error("\"{}\" reached its parking place but {}", guest->name(), car ? "there is no car park" : "no car");
    // place is a shared copy, so it stays valid when ReturnPool clears the visitor's own reference
    // to it.
    freePlace();
    ReturnPool(guest);
    // Reached with a car only when the car park is missing. Nothing would drive the car out, so it
    // goes back to its pool.
    if (car)
      if (ObjectPool* pool = ObjectPool::Current()) pool->Despawn(car->gameObject());
    return;
  }
  ClearGuestFromList(guest);
  park->TakeVisitor(guest);
}

void GuestManager::ReturnPool(Guest* guest) {
  if (!guest) return;
  // Food comes off first, while it is still a child of the visitor; otherwise it would go into the
  // pool along with it.
  DeleteFood(guest);
  guest->ClearDataGuestInfo();
  ClearGuestFromList(guest);
  ObjectPool* pool = ObjectPool::Current();
  // If there is no pool, or the pool does not take the visitor, it is at least switched off so
  // that it disappears.
  if (!pool || !pool->Despawn(guest->gameObject())) guest->gameObject()->SetActive(false);
}

void GuestManager::DeleteFood(Guest* guest) {
  if (!guest) return;
  Food* food = guest->gameObject()->GetComponentInChildren<Food>(true);
  if (!food) return;
  if (Seat* hand = guest->gameObject()->GetComponentInChildren<Seat>(true)) {
    // The children are copied to a separate list, because taking one off its parent changes the
    // parent's own list during the loop.
    std::vector<Transform*> held = hand->transform()->children();
    for (Transform* t : held) t->SetParent(nullptr, true);
  }
  GameObject* item = food->gameObject();
  ObjectPool* pool = ObjectPool::Current();
  // Food that the pool does not take is detached and hidden, so it cannot reappear with the
  // visitor's next visit.
  if (!pool || !pool->Despawn(item)) {
    item->transform()->SetParent(nullptr, true);
    item->SetActive(false);
  }
}

void GuestManager::ClearGuestFromList(Guest* guest) {
  // Entries whose visitor no longer exists are swept out in the same pass. A visitor that is not
  // listed does no harm, so repeated calls are fine.
  std::erase_if(guests, [guest](const Ref<Guest>& r) { return !r || r.Get() == guest; });
}

}  // namespace cretacea
