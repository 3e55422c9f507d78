// Roller coaster: the ride's start and stop messages.
#include "constructions/RollerCoaster.h"

#include "platform/bus/MessageBus.h"
#include "visitors/Line.h"

namespace cretacea {

// Wraps the track ride's start and end with bus messages, each sent after the base class has done
// its own part.
void RollerCoaster::ExecuteLogicPlay(std::function<void()> callback) {
  AbstractPathGameShowPeople::ExecuteLogicPlay(std::move(callback));
  MessageBus::Current().Send(_rollerCoasterStart);
}

void RollerCoaster::OnEndGame() {
  AbstractPathGameShowPeople::OnEndGame();
  MessageBus::Current().Send(_rollerCoasterStop);
}

// Null when there is no line or the line has no places.
std::shared_ptr<Slot> RollerCoaster::GetFirstFreeNode() const {
  return _line && !_line->slots.empty() ? _line->slots.front() : nullptr;
}

}  // namespace cretacea
