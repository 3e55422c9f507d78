// The fishing building's tap counter and its reward message.
#include "constructions/FishStoreEvent.h"

#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "core/ParkLifeHooks.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

void FishStoreEvent::SendEvent() {
  const int count = GameDataManager::amountTapBuildingFishing() + 1;
  GameDataManager::SetAmountTapBuildingFishing(count);
  ParkLifeHooks::LogTapBuildingFishing(count);
  MessageBus::Current().Send(ConstString::IncreaseAdditionalMoney);
}

}  // namespace cretacea
