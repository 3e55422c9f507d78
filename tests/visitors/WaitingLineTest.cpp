// Waiting-line records: defaults of the empty constructors, lines built from their data, places and
// lines shared by reference with their owners and visitors.
#include "GraphKit.h"

#include "visitors/CarSlot.h"
#include "visitors/Line.h"
#include "visitors/SectionNodeData.h"
#include "visitors/Slot.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea::test {
namespace {

class Walker : public AbstractMovingObject {};

class WaitingLineTest : public EngineFixture {};

TEST_F(WaitingLineTest, EmptyConstructorsMakeLockedEmptyPlacesAndClosedLines) {
  Slot slot;
  EXPECT_TRUE(slot.isLocked);
  EXPECT_FALSE(slot.isReserved);
  EXPECT_FALSE(slot.isObjectInNode);
  EXPECT_FALSE(slot.movingObject);
  EXPECT_EQ(slot.nodeId, 0);
  EXPECT_EQ(slot.parentLine(), nullptr);

  CarSlot car;
  EXPECT_TRUE(car.isLocked);
  EXPECT_FALSE(car.isReserved || car.isObjectInNode || car.movingObject);
  EXPECT_EQ(car.nodeId, 0);
  EXPECT_EQ(car.backwardNodeId, 0);

  Line line;
  EXPECT_TRUE(line.isClosed);
  EXPECT_TRUE(line.slots.empty());
  EXPECT_EQ(line.index, 0);
  EXPECT_EQ(line.currentAvailableSlot.Value(), 0);
  EXPECT_EQ(line.currentGuestInQueue.Value(), 0);
  EXPECT_FALSE(Line(false).isClosed);
}

TEST_F(WaitingLineTest, FullConstructorsKeepTheirArgumentOrder) {
  Walker* w = CreateObject("Guest")->AddComponent<Walker>();
  auto line = std::make_shared<Line>(false);
  // The three bools are isObjectInNode, isLocked and isReserved, in that order. They share one
  // type, so a call with two neighbours swapped still compiles.
  Slot slot(w, 12, true, false, true, line);
  EXPECT_EQ(slot.movingObject.Get(), w);
  EXPECT_EQ(slot.nodeId, 12);
  EXPECT_TRUE(slot.isObjectInNode);
  EXPECT_FALSE(slot.isLocked);
  EXPECT_TRUE(slot.isReserved);
  EXPECT_EQ(slot.parentLine(), line);

  // A car place takes the same leading arguments but ends with a second node id where a plain
  // place has its line.
  CarSlot car(w, 30, false, false, true, 31);
  EXPECT_EQ(car.movingObject.Get(), w);
  EXPECT_EQ(car.nodeId, 30);
  EXPECT_EQ(car.backwardNodeId, 31);
  EXPECT_FALSE(car.isLocked);
  EXPECT_TRUE(car.isReserved);

  // A place holds its mover by a checked handle: once the visitor is gone it reads empty.
  Destroy(w->gameObject());
  host.Step();
  EXPECT_FALSE(slot.movingObject);
  EXPECT_FALSE(car.movingObject);
}

TEST_F(WaitingLineTest, ALineBuiltFromItsDataHasOneLockedPlacePerNodeInOrder) {
  for (bool closed : {true, false}) {
    // With 43 ahead of 42, a sort by id would show: the places must follow the order of the data.
    SlotIDDataList data{{40, 41, 43, 42}, closed};
    std::shared_ptr<Line> line = Line::FromSlotIds(data);
    EXPECT_EQ(line->isClosed, closed);
    ASSERT_EQ(line->slots.size(), 4u);
    std::vector<int> nodes;
    for (auto& s : line->slots) {
      nodes.push_back(s->nodeId);
      // The closed flag belongs to the line alone; places start locked in open lines too.
      EXPECT_TRUE(s->isLocked);
      EXPECT_FALSE(s->isReserved || s->isObjectInNode || s->movingObject);
      EXPECT_EQ(s->parentLine(), line);
    }
    EXPECT_EQ(nodes, data.slotDataList);
  }
  // A default data list names no nodes and is closed, which gives a line without places rather
  // than a null one.
  EXPECT_TRUE(Line::FromSlotIds(SlotIDDataList{})->slots.empty());
  EXPECT_TRUE(Line::FromSlotIds(SlotIDDataList{})->isClosed);
}

TEST_F(WaitingLineTest, TheLineKeepsItsBooksThroughReserveArriveAndFree) {
  std::shared_ptr<Line> line = Line::FromSlotIds({{1, 2, 3}, false});
  // Building a line leaves the free count at 0 although it has three places; the caller announces
  // each one. Three calls make 3, and the single Reserve below brings it to 2.
  for (int i = 0; i < 3; ++i) line->AddFreePlace();
  Walker* walker = CreateObject("Walker")->AddComponent<Walker>();
  std::shared_ptr<Slot> place = line->slots[0];
  place->Reserve(Ref<AbstractMovingObject>(walker));
  EXPECT_TRUE(place->isReserved);
  EXPECT_EQ(place->movingObject.Get(), walker);
  EXPECT_FALSE(place->isObjectInNode) << "booked, still on its way";
  EXPECT_EQ(line->currentAvailableSlot.Value(), 2);
  place->Arrive();
  // The place and the line are told of an arrival separately: Arrive marks the place, GuestJoined
  // counts the guest, and leaving pairs Free with GuestLeft in the same way.
  line->GuestJoined();
  EXPECT_TRUE(place->isObjectInNode);
  EXPECT_EQ(line->currentGuestInQueue.Value(), 1);
  place->Free();
  line->GuestLeft();
  EXPECT_FALSE(place->isReserved || place->isObjectInNode || place->movingObject);
  EXPECT_EQ(line->currentGuestInQueue.Value(), 0);
  line->ResetFreePlaces(3);
  EXPECT_EQ(line->currentAvailableSlot.Value(), 3) << "a re-order counts its line anew";

  Slot loose;  // a place of no line books without counting
  loose.Reserve(Ref<AbstractMovingObject>(walker));
  EXPECT_TRUE(loose.isReserved);
}

TEST_F(WaitingLineTest, PlacesAndCountersAreSharedByReference) {
  std::shared_ptr<Line> line = Line::FromSlotIds({{1, 2, 3}, false});
  std::shared_ptr<Slot> heading = line->slots[1];  // what a visitor keeps of the place it walks to
  std::vector<int> seen;
  // A subscriber is called at once with the present value, so the 0 comes first in seen, ahead of
  // the two Set calls.
  line->currentAvailableSlot.Subscribe([&](const int& v) { seen.push_back(v); });
  // Writing the field directly bypasses the counting that Reserve does, so the seen values have no
  // entry for it.
  line->slots[1]->isReserved = true;
  line->currentAvailableSlot.Set(2);
  line->currentAvailableSlot.Set(1);
  EXPECT_TRUE(heading->isReserved);
  EXPECT_EQ(heading->parentLine().get(), line.get());
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 1}));

  // The place does not keep its line alive: a visitor still heading for a place of a removed line
  // finds no line rather than a dangling one.
  line.reset();
  EXPECT_EQ(heading->parentLine(), nullptr);
  // The visitor's own pointer keeps the place itself usable after the line is gone.
  EXPECT_EQ(heading->nodeId, 2);

  auto booth = std::make_shared<NodeIdData>(NodeIdData{7});
  SectionNodeData a{booth, std::make_shared<NodeIdData>(NodeIdData{8}), std::make_shared<SlotIDDataList>()};
  SectionNodeData b{booth, nullptr, nullptr};
  // Both sections hold the same booth record, so one write through any of the pointers reaches
  // both.
  booth->number = 9;
  EXPECT_EQ(a.ticketBoothNode->number, 9);
  EXPECT_EQ(b.ticketBoothNode->number, 9);
  EXPECT_TRUE(a.slotIdDataList->isClosed);
}

}  // namespace
}  // namespace cretacea::test
