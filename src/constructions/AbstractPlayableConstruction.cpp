// The attraction play cycle: queue, admission, ride check, riders, re-order, release, models.
#include "constructions/AbstractPlayableConstruction.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "constructions/ConstructionHooks.h"
#include "constructions/PlaySection.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/QueueGuest.h"
#include "constructions/SubConstructionBase.h"
#include "constructions/VisitorHandOver.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/World.h"
#include "ui/CooldownUI.h"
#include "visitors/Guest.h"
#include "ui/EventShowConstructionInfoPopup.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GuestPath.h"

namespace cretacea {

// --- Set-up -----------------------------------------------------------------------------------------

void AbstractPlayableConstruction::Awake() {
  _playableContructionManager = World::Current().FindObjectOfType<PlayableContructionManager>(true);
  // Built once from the shared prefix and this attraction's type, then sent for each ticket
  // bought.
  _eventGuestInGameEachGame = ConstString::GuestInQueueEvent + ToString(constructionType);
  levelData.clear();
  if (modelLevelDataScriptableObject) levelData = modelLevelDataScriptableObject->ModelLevelDatas();
}

// The order matters: the section supplies the node data from which CreateSlotFromData builds the
// line, and OpenSlotOnStart and the slot count then need that line. A missing section or graph is
// logged and the set-up goes on with an empty line or an unset exit.
void AbstractPlayableConstruction::Start() {
  PlayableContructionManager* manager = _playableContructionManager.Get();
  PlaySection* section = manager ? manager->GetInfoPlaySection(sectionEnum) : nullptr;
  if (section) {
    _playSection = Ref<PlaySection>(section);
    _sectionNodeData = section->NodeData();
    // A tap on the section opens this attraction's popup.
    if (EventShowConstructionInfoPopup* tap = section->ShowConstructionInfoPopup()) tap->constructionType = constructionType;
  } else {
    Log::Error("No park section {} for the attraction {}", ToString(sectionEnum), ToString(constructionType));
  }

  _graphway = Ref<Graphway>(GraphOf<GuestPath>());
  if (Graphway* graph = _graphway.Get()) {
    if (_sectionNodeData.outNode) _outPosition = graph->GetNodePositon(_sectionNodeData.outNode->number);
  } else {
    Log::Error("The attraction {} finds no visitors' path", ToString(constructionType));
  }

  _guestManager = InterfaceRef<VisitorHandOver>::Of(VisitorHandOver::Find());

  CreateSlotFromData();
  OpenSlotOnStart();

  // The check runs once a second and is what starts rides; arrivals only change the flags that it
  // reads. While a ride or its release is under way it does nothing.
  _rideCheck = Stream::Interval(1.0).Subscribe(
      [this](long) {
        if (!_isPlaying && IsAnyoneInLine()) Play();
      },
      Id());

  _isPlaying = false;
  // Counts all places, the locked ones included.
  slotCount = static_cast<int>(_line->slots.size());
  _listSlot = _line->slots;
}

void AbstractPlayableConstruction::OnDestroy() {
  // ReleaseGuest may be suspended between two riders, so it is stopped together with the ride
  // check.
  _release.Stop();
  _rideCheck.Dispose();
}

void AbstractPlayableConstruction::CreateSlotFromData() {
  if (_sectionNodeData.slotIdDataList) {
    _line = Line::FromSlotIds(*_sectionNodeData.slotIdDataList);
  } else {
    // An empty line instead of a null one, because Start and OpenSlotOnStart use the line without
    // a test.
    _line = std::make_shared<Line>();
  }
}

void AbstractPlayableConstruction::OpenSlotOnStart() {
  // The stored queue size can exceed the places the section has: 8 bought with 6 places opens 6.
  // Places beyond that number are not touched here.
  int n =
      std::min(GameDataManager::GetAmountQueueConstruction(constructionType), static_cast<int>(_line->slots.size()));
  for (int i = 0; i < n; ++i) {
    OpenSlot(*_line->slots[static_cast<size_t>(i)]);
    _line->AddFreePlace();
  }
}

VisitorHandOver* AbstractPlayableConstruction::guestManager() const {
  return _guestManager.Get();
}

CooldownUI* AbstractPlayableConstruction::cooldownUi() const { return _cooldownUi.Get(); }

uint64_t AbstractPlayableConstruction::AddDelay(float seconds, std::function<void()> action) {
  // Bound to this attraction: the action never runs once it is gone.
  return Scheduler::Current().AddTimer(Id(), "AttractionDelay", seconds, -1, true, std::move(action));
}

// --- Slots ------------------------------------------------------------------------------------------

bool AbstractPlayableConstruction::HasEmptySlot() {
  if (!_line) return false;
  return std::any_of(_line->slots.begin(), _line->slots.end(), [](const auto& s) { return CheckConditionOfSlot(*s); });
}

std::shared_ptr<Slot> AbstractPlayableConstruction::GetEmptySlotOnGround() {
  if (!_line) return nullptr;
  for (const auto& s : _line->slots)
    if (CheckConditionOfSlot(*s)) return s;
  return nullptr;
}

// Gives a percentage of the opened places, not of the whole line: 3 free places with 6 opened give
// 50. Locked places never count as free, and the early return avoids dividing by zero.
float AbstractPlayableConstruction::GetRatioOfFreeSlot() {
  int open = GameDataManager::GetAmountQueueConstruction(constructionType);
  if (open <= 0 || !_line) return 0.f;
  int free = static_cast<int>(
      std::count_if(_line->slots.begin(), _line->slots.end(), [](const auto& s) { return CheckConditionOfSlot(*s); }));
  return static_cast<float>(free) / static_cast<float>(open) * 100.f;
}

void AbstractPlayableConstruction::CallbackUpgradeQueue() {
  if (!_line) return;
  // One upgrade opens one place, the first locked one in line order; with none locked nothing
  // happens.
  for (const auto& s : _line->slots)
    if (s->isLocked) {
      OpenSlot(*s);
      return;
    }
}

void AbstractPlayableConstruction::LockAllSlot() {
  if (!_line) return;
  // Only the lock changes. Visitors already standing or expected keep their places, but no new one
  // is let in.
  for (const auto& s : _line->slots) s->isLocked = true;
}

// --- Admission --------------------------------------------------------------------------------------

void AbstractPlayableConstruction::TakeVisitor(Guest* guest) { HandleGuestCome(guest); }

// Admission takes the place first and sends the visitor to the booth second. If the line is full,
// the visitor goes back to the flow to look for another game.
void AbstractPlayableConstruction::HandleGuestCome(AbstractMovingObject* guest) {
  QueueGuest* visitor = QueueGuest::Of(guest);
  if (!visitor) {
    Log::Error("The attraction {} was handed something that is no visitor", ToString(constructionType));
    return;
  }
  if (!HasEmptySlot()) {
    if (VisitorHandOver* flow = guestManager()) {
      flow->CheckForNextGame(guest);
    } else {
      Log::Error("The attraction {} has no visitor flow to hand a visitor back to", ToString(constructionType));
    }
    return;
  }
  std::shared_ptr<Slot> slot = GetEmptySlotOnGround();
  // Reserved before the walk starts, so the next visitor admitted cannot be given the same place.
  // HasEmptySlot has just succeeded, so the slot is not null.
  slot->Reserve(Ref<AbstractMovingObject>(guest));
  visitor->destinationSlot = slot;

  if (!_sectionNodeData.ticketBoothNode) {
    // Bad section data: the visitor pays where it stands rather than waiting for ever.
    Log::Error("The attraction {} has no ticket node", ToString(constructionType));
    ArriveAtTicketNode(guest);
    return;
  }
  Ref<AbstractPlayableConstruction> self(this);
  // The arrival is ignored if the attraction is gone or if the pooled visitor has begun another
  // visit.
  VisitRef<AbstractMovingObject> who(guest);
  guest->GotoPoint(_sectionNodeData.ticketBoothNode->number, [self, who] {
    AbstractPlayableConstruction* a = self.Get();
    AbstractMovingObject* g = who.Get();
    if (a && g) a->ArriveAtTicketNode(g);
  });
}

// The guest must be a queue visitor, as the result of QueueGuest::Of is used without a test;
// HandleGuestCome has checked it. Payment is counted here, before the visitor has reached its
// place.
void AbstractPlayableConstruction::ArriveAtTicketNode(AbstractMovingObject* guest) {
  QueueGuest* visitor = QueueGuest::Of(guest);
  Vec3 at = guest->transform()->position();
  ConstructionHooks::ShowMoneyEffect(at + ConstString::OffSetHumanEffect);
  ConstructionHooks::PlayBuyTicketSound(at);
  MessageBus::Current().Send(_eventGuestInGameEachGame);
  MakeProfit(visitor->IsVipGuest());

  // The visitor waits at the booth, then walks to its place (a re-order may have moved it meanwhile).
  // The pool reuses visitors, so the wait checks that the same visit is still under way.
  VisitRef<AbstractMovingObject> who(guest);
  visitor->coroutine = Util::DelayFromSecond(kTicketWait, [who] {
    AbstractMovingObject* g = who.Get();
    if (!g) return;
    QueueGuest* v = QueueGuest::Of(g);
    // The place is read only after the wait. If ReOrderLine moved the visitor from place 5 to
    // place 2 meanwhile, it walks straight to 2.
    std::shared_ptr<Slot> slot = v->destinationSlot;
    if (!slot) return;
    g->GotoPoint(slot->nodeId, [who, slot] {
      AbstractMovingObject* arrived = who.Get();
      if (!arrived) return;
      QueueGuest* q = QueueGuest::Of(arrived);
      // These flags turn a walking visitor into a possible rider: TakeStandingGuests wants both
      // IsInLine and an occupied node, and clearing isOnTheLine stops IsAnyoneInLine from waiting
      // for this visitor.
      q->SetIsInLine(true);
      slot->Arrive();
      q->isOnTheLine = false;
      MessageBus::Current().Send(ConstString::GuestInQueueEvent);
    });
    // From now until arrival the flag holds back a partly filled ride and tells ReOrderLine to
    // redirect the walk. Before this point a re-order only has to change destinationSlot.
    v->isOnTheLine = true;
  });
}

void AbstractPlayableConstruction::MakeProfit(bool isVIPGuest) {
  MessageBus::Current().Send(ConstString::BuyTicket + ToString(constructionType), std::tuple<bool>(isVIPGuest));
}

// --- Ride -------------------------------------------------------------------------------------------

bool AbstractPlayableConstruction::IsAnyoneInLine() const {
  if (!_line) return false;
  int standing = 0;
  for (const auto& s : _line->slots)
    if (s->isObjectInNode) ++standing;
  // Enough visitors for all opened seats start the ride even if others are still walking. With 6
  // seats, 4 standing and 1 walking the ride waits; once that one arrives, 5 standing are enough,
  // as nobody is on the way.
  if (standing >= GetOpenedSeat()) return true;
  for (const auto& s : _line->slots) {
    QueueGuest* g = QueueGuest::Of(s->movingObject.Get());
    // Visitors going to the booth or waiting at it do not have this flag, so they do not delay the
    // ride.
    if (g && g->isOnTheLine) return false;  // the ride waits for the visitor walking to its place
  }
  return standing > 0;
}

void AbstractPlayableConstruction::Play() {
  if (_isPlaying) return;
  // A ride only starts on a mechanism that can seat its riders.
  int ready = ReadySeats();
  if (ready <= 0) return;
  // Stays set through the ride and the whole release, until EndRelease clears it. That keeps a
  // second ride from overwriting the rider list in use.
  _isPlaying = true;
  // Must be set before the riders are picked, since TakeStandingGuests limits itself by it.
  _rideCapacity = ready;
  GetGuestInLineToPlay();
  if (_tempListGuest.empty()) {
    // Nobody could board, so the flag is taken back and the next check may try again.
    _isPlaying = false;
    return;
  }
  for (size_t i = 0; i < _tempListGuest.size(); ++i) MessageBus::Current().Send(ConstString::GuestOutQueueEvent);
  // The riders' places are already clean at this point, so the re-order sees only those who stay
  // behind.
  ReOrderLine(_line);
  Ref<AbstractPlayableConstruction> self(this);
  // The mechanism runs this when the ride is over. It may come after the attraction has been
  // removed or marked for removal, in which case no release is started.
  ExecuteLogicPlay([self] {
    AbstractPlayableConstruction* a = self.Get();
    if (!a || a->destroyMarked()) return;
    // The release runs as a routine over several intervals, while OnEndGame takes the countdown
    // away without waiting for it.
    a->_release = StartDispatcherRoutine(a->ReleaseGuest());
    a->OnEndGame();
  });
}

void AbstractPlayableConstruction::TakeStandingGuests(int maxRiders) {
  _tempListGuest.clear();
  if (!_line) return;
  // The caller's limit and the capacity measured in Play both apply: a limit of 8 with 6 ready
  // seats takes 6.
  int s = std::min(maxRiders, _rideCapacity);
  for (const auto& slot : _line->slots) {
    if (static_cast<int>(_tempListGuest.size()) >= s) break;
    QueueGuest* g = QueueGuest::Of(slot->movingObject.Get());
    // Visitors who only hold a reservation are passed over, and those further back may board
    // before them.
    if (g && g->IsInLine() && slot->isObjectInNode) {
      // The mover is copied first, because cleaning the place drops it.
      _tempListGuest.push_back(slot->movingObject);
      CleanSlot(*slot);
    }
  }
}

void AbstractPlayableConstruction::OnEndGame() {
  if (CooldownUI* ui = cooldownUi()) ui->DisableUi();
}

// Closes the gaps by filling the line from the front, first with visitors standing in a node and
// then with those still expected. If place 2 has A standing, 3 has B walking and 4 has C standing,
// then A gets 0, C gets 1 and B gets 2. Order within each group is kept.
void AbstractPlayableConstruction::ReOrderLine(const std::shared_ptr<Line>& line) {
  if (!line) return;
  tempListGuestInNode.clear();
  tempListGuestNotInNode.clear();
  line->ResetFreePlaces(
      std::min(GameDataManager::GetAmountQueueConstruction(constructionType), static_cast<int>(line->slots.size())));
  for (const auto& slot : line->slots) {
    if (slot->movingObject.Alive()) {
      if (slot->isObjectInNode) {
        tempListGuestInNode.push_back(slot->movingObject);
      } else {
        tempListGuestNotInNode.push_back(slot->movingObject);
      }
    }
    // Every place is emptied before any is given out again, otherwise old and new reservations
    // would mix. Locks stay as they are.
    CleanSlot(*slot);
  }
  // Reserves the place at this index for the mover, or gives nullptr past the end of the line.
  auto take = [&](size_t index, const Ref<AbstractMovingObject>& mover) -> std::shared_ptr<Slot> {
    if (index >= line->slots.size()) return nullptr;
    std::shared_ptr<Slot> slot = line->slots[index];
    slot->Reserve(mover);
    return slot;
  };
  for (size_t i = 0; i < tempListGuestInNode.size(); ++i) {
    std::shared_ptr<Slot> slot = take(i, tempListGuestInNode[i]);
    AbstractMovingObject* mover = tempListGuestInNode[i].Get();
    if (!slot || !mover) continue;
    VisitRef<AbstractMovingObject> who(mover);
    mover->GotoPoint(slot->nodeId, [who, slot] {
      slot->Arrive();
      QueueGuest* g = QueueGuest::Of(who.Get());
      // A visitor who was already in line is only moving up, so it is not announced to the queue a
      // second time.
      if (g && !g->IsInLine()) {
        g->SetIsInLine(true);
        MessageBus::Current().Send(ConstString::GuestInQueueEvent);
      }
    });
  }
  // Expected visitors continue right behind the standing ones: with 3 standing, the first of them
  // gets place 3.
  const size_t base = tempListGuestInNode.size();
  for (size_t j = 0; j < tempListGuestNotInNode.size(); ++j) {
    std::shared_ptr<Slot> slot = take(base + j, tempListGuestNotInNode[j]);
    AbstractMovingObject* mover = tempListGuestNotInNode[j].Get();
    QueueGuest* g = QueueGuest::Of(mover);
    if (!slot || !g) continue;
    // Enough for a visitor still before or at the booth, which reads its place after the ticket
    // wait. Only one already walking to its place needs the new walk below.
    g->destinationSlot = slot;
    if (g->isOnTheLine) {
      VisitRef<AbstractMovingObject> who(mover);
      mover->GotoPoint(slot->nodeId, [who, slot] {
        QueueGuest* q = QueueGuest::Of(who.Get());
        if (!q) return;
        slot->Arrive();
        q->SetIsInLine(true);
        MessageBus::Current().Send(ConstString::GuestInQueueEvent);
        q->isOnTheLine = false;
      });
    }
  }
}

Routine AbstractPlayableConstruction::ReleaseGuest() {
  Ref<AbstractPlayableConstruction> self(this);
  // All riders are moved out of sight first; the loop below then brings them to the exit one at a
  // time.
  for (const auto& r : _tempListGuest)
    if (AbstractMovingObject* g = r.Get()) g->transform()->SetPosition(FarPosition);
  // The rider list must stay unchanged until EndRelease, because the routine indexes it again
  // after each pause.
  const size_t count = _tempListGuest.size();
  for (size_t i = 0; i < count; ++i) {
    // A rider may have gone during an earlier pause; it is skipped, but its interval still passes.
    if (AbstractMovingObject* g = _tempListGuest[i].Get()) {
      g->gameObject()->SetActive(true);
      g->transform()->SetPosition(_outPosition);
      ConstructionHooks::ShowTakeGuestFx(g->transform()->position() + ConstString::OffSetHumanEffect);
      if (VisitorHandOver* flow = guestManager()) {
        flow->CheckForAdditionalConstruction(g);
      } else {
        Log::Error("The attraction {} has no visitor flow to hand a rider to", ToString(constructionType));
      }
      // The flow may have sent the visitor straight on; it no longer stands in this line either way.
      if (AbstractMovingObject* still = _tempListGuest[i].Get())
        if (QueueGuest* q = QueueGuest::Of(still)) q->SetIsInLine(false);
    }
    co_await Seconds(kReleaseInterval);
    // The attraction may have been destroyed during the pause, so this is tested before any member
    // is used again.
    if (!self) co_return;
  }
  // With no riders there is no valid index to draw.
  if (count > 0) {
    const Ref<AbstractMovingObject>& chosen =
        _tempListGuest[static_cast<size_t>(Random::Default().Range(0, static_cast<int>(count)))];
    ConstructionHooks::ShowBubbleHappyAfterPlay(chosen.Get());
  }
  EndRelease();
}

// Reopens the attraction for the next ride check, so it belongs after the last use of the rider
// list.
void AbstractPlayableConstruction::EndRelease() {
  _isPlaying = false;
  _tempListGuest.clear();
}

// --- Queries ----------------------------------------------------------------------------------------

float AbstractPlayableConstruction::GetTimeOfPlay() const {
  return EconomyManager::GetDurationGameInPark(constructionType);
}

int AbstractPlayableConstruction::GetOpenedSeat() const {
  return GameDataManager::GetAmountSeatConstruction(constructionType);
}

int AbstractPlayableConstruction::GetTotalTrainCar() const {
  return GameDataManager::GetTotalSeatsOfConstruction(constructionType);
}

// --- Built attraction and models --------------------------------------------------------------------

void AbstractPlayableConstruction::EnableCollider() {
  if (PlaySection* s = _playSection.Get()) s->EnableCollider();
}

void AbstractPlayableConstruction::ActiveAndDeavtiveModelOnArea() {
  PlaySection* s = _playSection.Get();
  if (!s) return;
  // The wild area goes at once and the built one appears after the delay, if the section still
  // exists by then.
  s->DeactivateWildAreaObject();
  Ref<PlaySection> section(s);
  AddDelay(kModelDelay, [section] {
    if (PlaySection* p = section.Get()) p->ActivateBuildAreaObject();
  });
}

void AbstractPlayableConstruction::InitModel() {
  if (levelData.empty()) return;
  const int level = GameDataManager::GetLevelTicketPriceGame(constructionType);
  // Finds the first entry above the stored level and takes the one before it, which relies on the
  // table rising by level. With entries at 1, 10 and 25, level 12 gives 10, level 30 gives 25, and
  // level 0 has no model and is logged.
  auto above =
      std::find_if(levelData.begin(), levelData.end(), [&](const ModelLevelData& e) { return e.level > level; });
  if (above == levelData.begin()) {
    Log::Error("The model table of {} has no model for level {}", ToString(constructionType), level);
    return;
  }
  LoadModelLevel(above == levelData.end() ? levelData.back().level : std::prev(above)->level);
}

void AbstractPlayableConstruction::LoadModelLevel(int level) {
  // With two entries at one level the later one is the model: each load replaces the pending one.
  const ModelLevelData* chosen = nullptr;
  for (const ModelLevelData& e : levelData)
    if (e.level == level) chosen = &e;
  // Only an exact match changes the model. A level between two entries leaves the present one
  // standing, so upgrades that bring no new look cost no reload.
  if (!chosen) return;
  DestroyModel();
  ScheduleModelLoad(*chosen);
}

void AbstractPlayableConstruction::ScheduleModelLoad(const ModelLevelData& entry) {
  // A newer load replaces one still waiting, so the attraction ends up with exactly one model.
  if (_pendingModelLoad) Scheduler::Current().CancelTimer(_pendingModelLoad);
  std::string url = entry.url;
  _pendingModelLoad = AddDelay(kModelDelay, [this, url] {
    // The timer has fired, so its number is forgotten; otherwise the next load would try to cancel
    // a finished timer.
    _pendingModelLoad = 0;
    Transform* t = transform();
    GameObject* model = Resources::Instantiate(url, t->position(), t->rotation(), t);
    if (model) _currentModel = Ref<GameObject>(model);
  });
}

// Retires the model in two steps: it lets riders go and starts the shrinking now, and destroys the
// object after the delay. Without a current model it does nothing, as on the first load.
void AbstractPlayableConstruction::DestroyModel() {
  GameObject* model = _currentModel.Get();
  if (!model) return;
  if (auto* mechanism = model->GetComponentInChildren<SubConstructionBase>(true)) {
    // Visitors are detached and moved away before the model shrinks, so they are not scaled down
    // with it.
    mechanism->DetachChildren();
    mechanism->MoveGuestFarAway();
  }
  ConstructionHooks::ScaleDownAllObject(model);
  // Forgotten at once: a second level-up within the delay does not retire it again.
  _currentModel.Reset();
  Ref<GameObject> retired(model);
  // The old model still exists during the delay; this list lets UsableMechanism tell it from the
  // new one.
  _retiringModels.push_back(retired);
  AddDelay(kModelDelay, [this, retired] {
    std::erase(_retiringModels, retired);
    GameObject* g = retired.Get();
    if (!g) return;
    // Riders seated meanwhile are let go first, so they do not leave the park with the model.
    if (auto* mechanism = g->GetComponentInChildren<SubConstructionBase>(true)) mechanism->DetachChildren();
    Destroy(g);
  });
}

// A mechanism under a retiring model is refused even though nothing has marked it for destruction
// yet. Without this a ride could start on a model about to vanish.
bool AbstractPlayableConstruction::UsableMechanism(const Component* c) const {
  if (!c || c->destroyMarked() || c->gameObject()->destroyMarked()) return false;
  for (const Ref<GameObject>& r : _retiringModels)
    if (GameObject* m = r.Get(); m && c->transform()->IsChildOf(m->transform())) return false;
  return true;
}

void AbstractPlayableConstruction::CallbackUpgradeSuccess(const Message& message) {
  int level = 0;
  if (auto v = message.GetInt()) {
    level = *v;
  } else {
    // The popup stores the new level before it announces it.
    level = GameDataManager::GetLevelTicketPriceGame(constructionType);
    Log::Error("\"{}\" came without its level; the stored level {} is used", message.name, level);
  }
  LoadModelLevel(level);
}

// Steps through a working copy of the model table, whatever level is stored. Each call uses up the
// first entry, and an empty copy is filled again, so with three entries the fourth call shows the
// first model again.
void AbstractPlayableConstruction::LoadNextModel() {
  if (_modelLevelDatas.empty()) _modelLevelDatas = levelData;
  if (_modelLevelDatas.empty() || _modelLevelDatas.front().url.empty()) {
    Log::Info("no data path to load model");
    return;
  }
  DestroyModel();
  ScheduleModelLoad(_modelLevelDatas.front());
  _modelLevelDatas.erase(_modelLevelDatas.begin());
}

// Puts a newly spawned visitor straight at the front of the line, without a booth, a payment or a
// queue message.
void AbstractPlayableConstruction::MoveGuestToGame() {
  ObjectPool* pool = ObjectPool::Current();
  if (!pool || !_line || _line->slots.empty()) return;
  GameObject* go = pool->Spawn(ConstString::Guest, Vec3(0.f));
  AbstractMovingObject* mover = go ? go->GetComponent<AbstractMovingObject>() : nullptr;
  if (!mover) return;
  mover->MAX_SPEED = 15.f;
  std::shared_ptr<Slot> slot = _line->slots.front();
  slot->Reserve(Ref<AbstractMovingObject>(mover));
  // Placed on the node itself before the walk, so the visitor starts where it is meant to stand.
  if (Graphway* graph = _graphway.Get()) mover->transform()->SetPosition(graph->GetNodePositon(slot->nodeId));
  VisitRef<AbstractMovingObject> who(mover);
  mover->GotoPoint(slot->nodeId, [who, slot] {
    // Both the visitor's flag and the place's arrival are needed before TakeStandingGuests will
    // let it board.
    if (QueueGuest* g = QueueGuest::Of(who.Get())) g->SetIsInLine(true);
    slot->Arrive();
  });
}

}  // namespace cretacea
