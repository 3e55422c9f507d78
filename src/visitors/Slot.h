// One place of a waiting line: its graph node, the mover assigned to it and its state flags.
#pragma once

#include "platform/object/Ref.h"

#include <memory>

namespace cretacea {

class AbstractMovingObject;
class Line;

class Slot {
 public:
  // A locked place with nothing assigned.
  Slot() = default;
  Slot(Ref<AbstractMovingObject> movingObject, int nodeId, bool isObjectInNode, bool isLocked, bool isReserved,
       const std::shared_ptr<Line>& parentLine);

  // The mover walking to the place or standing in it.
  Ref<AbstractMovingObject> movingObject;
  int nodeId = 0;
  // The assigned mover has arrived and stands in the node.
  bool isObjectInNode = false;
  // Not open: beyond the bought queue length, or its line is not built.
  bool isLocked = true;
  // Taken by a mover on its way or standing there.
  bool isReserved = false;

  // Books the place for a mover on its way (or standing there): one free place fewer on its line.
  // Every stop books a place this way.
  void Reserve(Ref<AbstractMovingObject> mover);
  // The mover has arrived and stands in the node.
  void Arrive() { isObjectInNode = true; }
  // Empty and unbooked again (a re-order then books and counts its line anew).
  void Free();

  // The line that holds the place (the line owns its places, so the place only observes it).
  std::shared_ptr<Line> parentLine() const { return parentLine_.lock(); }
  void SetParentLine(const std::shared_ptr<Line>& line) { parentLine_ = line; }

 private:
  std::weak_ptr<Line> parentLine_;
};

}  // namespace cretacea
