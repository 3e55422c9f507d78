// What the park's queues need from a visitor beside its mover: whether it stands in a line, the
// attraction place it heads for, whether it is walking there, its VIP flag and the delay an attraction
// runs for it. The visitor (`Guest`) is a mover that carries this too.
#pragma once

#include <memory>

#include "platform/routine/Routine.h"

namespace cretacea {

class AbstractMovingObject;
class Slot;

class QueueGuest {
 public:
  virtual ~QueueGuest() = default;

  // Standing in a queue place (entrance or attraction); set and cleared by the queue owners.
  bool IsInLine() const { return _isInLine; }
  void SetIsInLine(bool on) { _isInLine = on; }
  virtual bool IsVipGuest() const = 0;

  // The attraction place it heads for; a re-order of the line may change it on the way.
  std::shared_ptr<Slot> destinationSlot;
  // Walking from the attraction's ticket node to its place.
  bool isOnTheLine = false;
  // The delay the attraction runs for it at the ticket node.
  RoutineHandle coroutine;

  // The queue side of a mover, or nullptr when the mover is no visitor.
  static QueueGuest* Of(AbstractMovingObject* mover);

 private:
  bool _isInLine = false;
};

}  // namespace cretacea
