// The entrance booths: lines, admission of arriving visitors, check-in, re-order and booth builds.
#include "constructions/TicketEntrance.h"

#include "constructions/VisitorHandOver.h"
#include "core/AudioManager.h"
#include "core/EconomyManager.h"
#include "core/EffectManager.h"
#include "core/GameDataManager.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "ui/CooldownUI.h"
#include "visitors/Guest.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cretacea {

// Runs the booth lines from a visitor's arrival to check-in. Awake places the barriers, Start
// builds the lines from the scene data and opens the stored number of them, and OpenLine gives
// each its countdown. TakeVisitor books a slot and sends the visitor walking; the countdown calls
// CheckIn for the head, which hands the visitor on and lets ReOrderLine close the gap. A line's
// index ties it to its barrier, widget and countdown, so it must be set before OpenLine.
void TicketEntrance::Awake() {
  _guestManager = InterfaceRef<VisitorHandOver>::Of(VisitorHandOver::Find());
  _effectManager = Ref<EffectManager>(World::Current().FindObjectOfType<EffectManager>(true));
  _barriers.clear();
  for (const Ref<Transform>& at : ticketBarrierPositions) {
    Transform* t = at.Get();
    GameObject* barrier = nullptr;
    if (t && !barrierPrefab.empty())
      barrier = Resources::Instantiate(barrierPrefab, t->position(), Math::Euler(kBarrierEuler));
    if (!barrier) Log::Error("The entrance could not place the booth barrier \"{}\"", barrierPrefab);
    // A failed barrier is stored as an empty reference, so that barrier i still belongs to line i.
    _barriers.push_back(Ref<GameObject>(barrier));
  }
}

void TicketEntrance::Start() {
  AbstractContruction::Start();
  CreateSlotFromData();
  OpenSlotOnStart();
}

// Stops the countdowns and drops the line subscriptions, since both were set up to call back for
// this entrance.
void TicketEntrance::OnDestroy() {
  for (auto& countdown : _contructionCountDowns)
    if (countdown) countdown->Stop();
  for (auto& sub : _lineSubscriptions) sub.Dispose();
}

void TicketEntrance::CreateSlotFromData() {
  lines_.clear();
  for (const SlotIDDataList& data : slotIdDataLists) {
    auto line = std::make_shared<Line>(data.isClosed);
    for (int node : data.slotDataList) {
      auto slot = std::make_shared<Slot>(Ref<AbstractMovingObject>(), node, false, true, false, line);
      line->slots.push_back(slot);
    }
    lines_.push_back(line);
  }
}

void TicketEntrance::OpenSlotOnStart() {
  int stored = GameDataManager::currentAmountEntranceTicket();
  // Keeps the stored number within the lines that exist: with 3 lines, 5 becomes 3 and -1 becomes
  // 0.
  int count = std::clamp(stored, 0, static_cast<int>(lines_.size()));
  if (stored > count)
    Log::Error("{} entrance booths are stored but the entrance has only {} lines_; {} open", stored, lines_.size(),
               count);
  for (int i = 0; i < count; ++i) {
    lines_[static_cast<size_t>(i)]->index = i;
    OpenLine(lines_[static_cast<size_t>(i)]);
    _tempCountIndex = i;
  }
}

void TicketEntrance::OpenLine(const std::shared_ptr<Line>& line) {
  if (!line) return;
  // A line opened twice would get a second countdown and wipe the visitors standing in it.
  if (std::find(_openedLines.begin(), _openedLines.end(), line) != _openedLines.end()) {
    Log::Info("The entrance line {} is open already", line->index);
    return;
  }
  _openedLines.push_back(line);
  // Reads line->index for the check-in time and the widget, which is why callers number the line
  // first.
  CreateCountDownTimer(line);
  line->isClosed = false;
  if (line->index >= 0 && line->index < static_cast<int>(_barriers.size()))
    if (GameObject* barrier = _barriers[static_cast<size_t>(line->index)].Get())
      Util::ScaleDownStatic(barrier->transform(), false);
  for (auto& slot : line->slots) {
    OpenSlot(*slot);
    // One free place is counted per slot, so a line of 6 slots opens with 6 added;
    // GetEmptySlotOnGround compares these counts.
    line->AddFreePlace();
  }
  _lineSubscriptions.push_back(SendCurrentInfoTicketEntrance().SendDataTicket(line, Id()));
  for (const Ref<GameObject>& fx : fxFreeCheckin) {
    GameObject* go = fx.Get();
    // Switches on the first effect that is still off, then stops, so each opened line adds one
    // until none is left.
    if (go && !go->activeSelf()) {
      go->SetActive(true);
      break;
    }
  }
}

void TicketEntrance::CreateCountDownTimer(const std::shared_ptr<Line>& line) {
  auto countdown = std::make_shared<ContructionCountDown>();
  _contructionCountDowns.push_back(countdown);
  const int index = line->index;
  float seconds = EconomyManager::GetTimeCheckInTicketEntrance(index);
  CooldownUI* widget = nullptr;
  if (index >= 0 && index < static_cast<int>(_cooldownUis.size()))
    widget = _cooldownUis[static_cast<size_t>(index)].Get();
  Ref<TicketEntrance> self(this);
  // The entrance owns the countdown, so its callback holds the line weakly and does nothing once
  // either the entrance or the line is gone.
  std::weak_ptr<Line> weak = line;
  countdown->CheckCondition(
      this, line, widget,
      [self, weak] {
        TicketEntrance* entrance = self.Get();
        auto l = weak.lock();
        if (entrance && l) entrance->CheckIn(l);
      },
      seconds);
}

void TicketEntrance::TakeVisitor(Guest* guest) {
  if (!guest) return;
  std::shared_ptr<Slot> slot = GetEmptySlotOnGround();
  if (!slot) {
    Log::Error("The entrance has no free place for \"{}\"", guest->name());
    return;
  }
  // The walk takes time, and the visitor may have left before it ends; the visit reference then
  // comes back empty and the arrival is dropped.
  VisitRef<Guest> visit(guest);
  guest->GotoPoint(slot->nodeId, [visit, slot] {
    Guest* g = visit.Get();
    if (!g) return;
    // Marks the visitor as counted in the line. ReOrderLine reads this flag to tell those already
    // standing from those still walking.
    g->SetIsInLine(true);
    slot->Arrive();
    if (std::shared_ptr<Line> line = slot->parentLine()) line->GuestJoined();
  });
  slot->Reserve(Ref<AbstractMovingObject>(guest));
}

void TicketEntrance::CheckIn(const std::shared_ptr<Line>& line) {
  if (!line || line->slots.empty()) return;
  Guest* guest = dynamic_cast<Guest*>(line->slots.front()->movingObject.Get());
  // An empty head place ends the check-in here, with no income and no move of the line.
  if (!guest) return;
  Ref<Guest> ref(guest);
  guest->ReturnOldSpeed();
  MessageBus::Current().Send(makeProfit, std::tuple<bool>(guest->IsVipGuest()));
  guest->SetIsInLine(false);
  // Taken before the hand-over, which may move the visitor; the money effect shows here, and the
  // sound falls back to it if the visitor is gone.
  const Vec3 position = guest->transform()->position();
  if (EffectManager* effects = _effectManager.Get())
    effects->ShowMoneyEffect(position + ConstString::OffSetHumanEffect);
  if (VisitorHandOver* flow = _guestManager.Get()) flow->GetListPlayableConstruction(guest);
  // The head slot still holds the visitor who was just handed on; this call clears it and moves
  // the others up.
  ReOrderLine(line);
  line->GuestLeft();
  if (AudioManager::Instance()) AudioManager::Instance()->PlayBuyTicketSound(ref ? ref->transform()->position() : position);
}

void TicketEntrance::ReOrderLine(const std::shared_ptr<Line>& line) {
  if (!line) return;
  // The head is cleared before the waiting visitors are gathered, otherwise the one who just
  // checked in would be put back in first place. With A, B, an empty slot and C, A is dropped and
  // B and C take slots 0 and 1, which also closes the gap.
  if (!line->slots.empty()) CleanSlot(*line->slots.front());
  std::vector<Ref<Guest>> waiting;
  for (auto& slot : line->slots) {
    if (Guest* g = dynamic_cast<Guest*>(slot->movingObject.Get())) waiting.emplace_back(g);
    CleanSlot(*slot);
  }
  std::weak_ptr<Line> weakLine = line;
  // Every slot has just been cleaned, so the count restarts at the full length of the line before
  // the places are booked again.
  line->ResetFreePlaces(static_cast<int>(line->slots.size()));
  for (size_t i = 0; i < waiting.size() && i < line->slots.size(); ++i) {
    Guest* guest = waiting[i].Get();
    std::shared_ptr<Slot> slot = line->slots[i];
    slot->Reserve(Ref<AbstractMovingObject>(guest));
    std::weak_ptr<Slot> weakSlot = slot;
    VisitRef<Guest> visit(guest);
    guest->GotoPoint(slot->nodeId, [visit, weakSlot, weakLine] {
      Guest* g = visit.Get();
      auto s = weakSlot.lock();
      auto l = weakLine.lock();
      // A visitor who has left the park since (and may be back as someone else) is no longer in line.
      if (!g || !s || !l) return;
      // A visitor who was already standing in line was counted on first arrival; only one caught
      // on the way joins now, so nobody counts twice.
      if (!g->IsInLine()) {
        g->SetIsInLine(true);
        l->GuestJoined();
      }
      s->Arrive();
    });
  }
}

// Picks the line by its free-place count, then the first usable slot from the head. Open lines
// with 2, 3 and 3 free places give the second. Only the chosen line is searched, so if none of its
// slots passes the check the result is nullptr.
std::shared_ptr<Slot> TicketEntrance::GetEmptySlotOnGround() {
  std::shared_ptr<Line> chosen;
  for (auto& line : lines_) {
    if (line->isClosed) continue;
    // A later line wins only with strictly more free places, so ties keep the earlier line.
    if (!chosen || line->currentAvailableSlot.Value() > chosen->currentAvailableSlot.Value()) chosen = line;
  }
  if (!chosen) return nullptr;
  for (auto& slot : chosen->slots)
    if (CheckConditionOfSlot(*slot)) return slot;
  return nullptr;
}

// Looks at the slots alone and does not skip closed lines, unlike GetEmptySlotOnGround.
bool TicketEntrance::HasEmptySlot() {
  for (auto& line : lines_)
    for (auto& slot : line->slots)
      if (CheckConditionOfSlot(*slot)) return true;
  return false;
}

void TicketEntrance::BuildNewTicketLine() {
  for (auto& line : lines_) {
    if (!line->isClosed) continue;
    line->isClosed = false;
    ++_tempCountIndex;
    line->index = _tempCountIndex;
    OpenLine(line);
    return;
  }
}

void TicketEntrance::ChangeTimeTicketLine(int lineNumber, float duration) {
  // The number is a position in the list of countdowns, which grows by one per opened line, so
  // this bound also turns away booths that have not opened.
  if (lineNumber < 0 || lineNumber >= static_cast<int>(_contructionCountDowns.size())) {
    Log::Error("\"{}\" for booth {}, which is not open; ignored", ConstString::UpgradeEntrance, lineNumber);
    return;
  }
  if (!std::isfinite(duration) || duration <= 0.f) {
    Log::Error("\"{}\" for booth {} with a check-in time of {} s; ignored", ConstString::UpgradeEntrance, lineNumber,
               duration);
    return;
  }
  _contructionCountDowns[static_cast<size_t>(lineNumber)]->ChangeTime(duration);
}

CooldownUI* TicketEntrance::GetFirstCooldownUI() const {
  return _cooldownUis.empty() ? nullptr : _cooldownUis.front().Get();
}

void TicketEntrance::LockAllSlot() {
  for (auto& line : lines_)
    for (auto& slot : line->slots) slot->isLocked = true;
}

void TicketEntrance::UnlockAllLine() {
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Goes by the list of opened lines rather than the closed flag; lines already open keep their
    // index and countdown.
    const bool opened = std::find(_openedLines.begin(), _openedLines.end(), lines_[i]) != _openedLines.end();
    if (opened) continue;
    lines_[i]->index = static_cast<int>(i);
    OpenLine(lines_[i]);
    _tempCountIndex = static_cast<int>(i);
  }
}

}  // namespace cretacea
