// Ground wheel: the ride's start and stop messages.
#include "constructions/GroundFerris.h"

#include "platform/bus/MessageBus.h"

namespace cretacea {

void GroundFerris::ExecuteLogicPlay(std::function<void()> callback) {
  FerrisBase::ExecuteLogicPlay(std::move(callback));
  MessageBus::Current().Send(GroundFerrisStart);
}

void GroundFerris::OnEndGame() {
  FerrisBase::OnEndGame();
  MessageBus::Current().Send(GroundFerrisStop);
}

}  // namespace cretacea
