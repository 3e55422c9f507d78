// One waiting line: its places front first, its number among the entrance lines, whether it is in
// service, and its books: the free places and the visitors standing in it. The books change only
// through the line's and its places' own operations (open, reserve, arrive, free).
#pragma once

#include "platform/reactive/Reactive.h"
#include "visitors/Slot.h"
#include "visitors/SlotIDDataList.h"

#include <memory>
#include <vector>

namespace cretacea {

class Line {
 public:
  Line() = default;
  explicit Line(bool closed) : isClosed(closed) {}
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Builds a line from a data asset: one locked, empty place per node id, in order, each pointing back
  // to the new line; the line is closed when the asset says so. Opening places is up to the owner.
  static std::shared_ptr<Line> FromSlotIds(const SlotIDDataList& data);

  // A place of this line was opened: one more free place.
  void AddFreePlace();
  // Before a re-order books its places anew: `count` places are free.
  void ResetFreePlaces(int count);
  // A place was booked (`Slot::Reserve`): one free place fewer.
  void TakeFreePlace();
  // A visitor now stands in the line / has left it.
  void GuestJoined();
  void GuestLeft();

  std::vector<std::shared_ptr<Slot>> slots;
  int index = 0;
  bool isClosed = true;
  ReactiveValue<int> currentAvailableSlot{0};
  ReactiveValue<int> currentGuestInQueue{0};
};

}  // namespace cretacea
