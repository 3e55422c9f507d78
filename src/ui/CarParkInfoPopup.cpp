// The car park's popup component: the parked-car counts kept for the whole life of the park.
#include "ui/CarParkInfoPopup.h"

#include "core/Common.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace cretacea {

void CarParkInfoPopup::Awake() {
  if (!occupiedTxt)
    if (GameObject* go = gameObject()->FindChildByName(kOccupiedTextName)) occupiedTxt = Ref<Label>(go->GetComponent<Label>());
  _amountCarOccupied = GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::CarIn, [this](const Message&) { OnCarIn(); }, Id());
  bus.AddListener(ConstString::CarOut, [this](const Message&) { OnCarOut(); }, Id());
}

void CarParkInfoPopup::OnCarIn() {
  ++Common::AmountCarOccupied;
  ++_amountCarOccupied;
  const int stored = GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK);
  ShowOccupied();
  GameDataManager::SetVisitorConstruction(ConstructionType::CAR_PARK, _amountCarOccupied);
  if (stored < _amountCarOccupied) {
    GameDataManager::SetVisitorQuestConstruction(ConstructionType::CAR_PARK, _amountCarOccupied);
    MessageBus::Current().Send(kVisitorQuestMessage, _amountCarOccupied);
  }
}

void CarParkInfoPopup::OnCarOut() {
  // A car that leaves after an island reset emptied the count does not push it below zero.
  if (Common::AmountCarOccupied > 0) --Common::AmountCarOccupied;
  ShowOccupied();
}

void CarParkInfoPopup::ShowOccupied() {
  if (Label* text = occupiedTxt.Get()) text->SetText(std::to_string(Common::AmountCarOccupied));
}

}  // namespace cretacea
