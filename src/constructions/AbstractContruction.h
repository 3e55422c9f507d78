// Base of every construction at which visitors or cars wait in a line (attractions, entrance booths,
// car park): its kind, the slot tests and clean-ups they share, and the line re-order of the car park.
#pragma once

#include <memory>
#include <vector>

#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AbstractMovingObject;
class Line;
class Slot;

class AbstractContruction : public Component {
 public:
  // Set in the scene.
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  // Scratch list of the base re-order.
  std::vector<Ref<AbstractMovingObject>> tempList;
  // The line being re-ordered.
  std::vector<std::shared_ptr<Slot>> slots;

  void Start() override {}
  virtual void OpenSlotOnStart() = 0;
  virtual void CreateSlotFromData() = 0;
  virtual bool HasEmptySlot() = 0;
  // Moves everyone waiting up to the front after the first place has left (the car park's line).
  virtual void ReOrderLine(const std::shared_ptr<Line>& line);
  // The first free place in line order, or nullptr.
  virtual std::shared_ptr<Slot> GetEmptySlotOnGround() = 0;

  // Free: not locked, not reserved, no mover and nobody standing in its node.
  static bool CheckConditionOfSlot(const Slot& slot);
  // No mover, nobody in the node, not reserved; the lock stays.
  static void CleanSlot(Slot& slot);
  // Cleans the place and unlocks it.
  static void OpenSlot(Slot& slot);
};

}  // namespace cretacea
