// The park entrance: a row of ticket booths, each with its waiting line on the visitors' graph. It gives
// arriving visitors the line with the most free places, runs each booth's check-in countdown, takes the
// entrance ticket, hands the visitor on to the attractions and moves the line up; it opens new booths
// and applies each booth's check-in time.
#pragma once

#include "constructions/AbstractContruction.h"
#include "constructions/ContructionCountDown.h"
#include "constructions/SendCurrentInfoTicketEntrance.h"
#include "constructions/VisitorStop.h"
#include "core/ConstString.h"
#include "platform/object/GameObject.h"
#include "platform/object/InterfaceRef.h"
#include "platform/reactive/Reactive.h"
#include "visitors/NodeIdData.h"
#include "visitors/SlotIDDataList.h"

#include <memory>
#include <string>
#include <vector>

namespace cretacea {

class CooldownUI;
class EffectManager;
class Line;
class Slot;
class Transform;
class VisitorHandOver;

class TicketEntrance : public AbstractContruction, public VisitorStop {
 public:
  // Orientation of a booth barrier as it stands in the line.
  inline static const Vec3 kBarrierEuler{270.f, 270.f, 0.f};

  // Scene: one entry per booth line, head first, with the line's closed flag.
  std::vector<SlotIDDataList> slotIdDataLists;
  NodeIdData nextNodeToMove;  // scene; not used by the entrance
  // Scene: resource path of the barrier that stands in a closed booth line.
  std::string barrierPrefab;
  // Scene: booth effects; one more is switched on for every line that opens.
  std::vector<Ref<GameObject>> fxFreeCheckin;
  // Scene: where arriving visitors gather before asking for a place.
  NodeIdData _preNodeOfTicketEntrance;
  // Scene: one barrier position per booth line.
  std::vector<Ref<Transform>> ticketBarrierPositions;
  // Scene: the radial widget of each booth, by the line's index.
  std::vector<Ref<CooldownUI>> _cooldownUis;
  // "BuyTicket_ENTRANCE_TICKETS".
  std::string makeProfit = ConstString::BuyTicket + ToString(ConstructionType::ENTRANCE_TICKETS);

  TicketEntrance() { constructionType = ConstructionType::ENTRANCE_TICKETS; }

  const NodeIdData& PreNodeOfTicketEntrance() const { return _preNodeOfTicketEntrance; }
  // Built before the first frame from slotIdDataLists; a line's position is its booth number.
  const std::vector<std::shared_ptr<Line>>& lines() const { return lines_; }
  // The barriers made at creation; barrier i belongs to line i.
  const std::vector<Ref<GameObject>>& barriers() const { return _barriers; }
  // One per opened line, in the order of opening (entry i counts down the line with index i).
  const std::vector<std::shared_ptr<ContructionCountDown>>& contructionCountDowns() const {
    return _contructionCountDowns;
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSlotOnStart() override;
  void CreateSlotFromData() override;
  // Any place of any line is free.
  bool HasEmptySlot() override;
  // Moves the visitors of a line up after its head has left.
  void ReOrderLine(const std::shared_ptr<Line>& line) override;
  // The first free place of the open line with the most free places (the earlier line on ties);
  // nullptr when no open line has one.
  std::shared_ptr<Slot> GetEmptySlotOnGround() override;

  // --- The visitor flow's stop: an arriving visitor ----------------------------------------------------
  Kind StopKind() const override { return Kind::Entrance; }
  // Arriving visitors gather at the entrance's front before they ask for a place.
  int ArrivalNode() const override { return _preNodeOfTicketEntrance.number; }
  // An open line has a free place.
  bool CanTakeVisitor() override { return GetEmptySlotOnGround() != nullptr; }
  // Books the free place of the open line with the most free places and walks the visitor there; it
  // joins the line on arrival.
  void TakeVisitor(Guest* guest) override;

  void OpenLine(const std::shared_ptr<Line>& line);
  // Opens the first closed line; nothing when every line is open.
  void BuildNewTicketLine();
  // Sets the check-in time of a line's countdown from the next visitor on. A line that is not open or
  // a time that is not a finite positive number is logged and ignored.
  void ChangeTimeTicketLine(int lineNumber, float duration);
  // The widget of booth 0, or nullptr.
  CooldownUI* GetFirstCooldownUI() const;
  // Scene-bound: lock every place of every line / open every line.
  void LockAllSlot();
  void UnlockAllLine();

  // The check-in at the head of a line.
  void CheckIn(const std::shared_ptr<Line>& line);

 private:
  void CreateCountDownTimer(const std::shared_ptr<Line>& line);

  std::vector<std::shared_ptr<Line>> lines_;
  std::vector<Ref<GameObject>> _barriers;
  std::vector<std::shared_ptr<ContructionCountDown>> _contructionCountDowns;
  InterfaceRef<VisitorHandOver> _guestManager;
  Ref<EffectManager> _effectManager;
  // The index given to the line opened last.
  int _tempCountIndex = 0;

  // The lines opened so far (a line opens once).
  std::vector<std::shared_ptr<Line>> _openedLines;
  // The visitor-count relays of the open lines.
  std::vector<Subscription> _lineSubscriptions;
};

}  // namespace cretacea
