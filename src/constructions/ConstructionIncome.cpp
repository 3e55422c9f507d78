// Construction income: ticket messages and the car park's second.
#include "constructions/ConstructionIncome.h"

#include <tuple>

#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/routine/Scheduler.h"

namespace cretacea {
namespace {

// Two income paths end here. A CAR_PARK construction adds its income from a repeating one-second
// timer, while any other kind listens for a message named by BuyTicket followed by its own kind's
// text. Awake builds that text and Start reads it, so Awake has to run first. The timer and the
// listeners are registered under the component's Id().
void AddMoney(double amount) { GameDataManager::SetTotalMoney(GameDataManager::totalMoney() + amount); }

}  // namespace

bool ConstructionIncome::IsVipTicket(const Message& message) {
  if (auto t = message.Get<std::tuple<bool>>()) return std::get<0>(*t);
  Log::Error("\"{}\" came without the visitor's VIP flag; it counts as a normal ticket", message.name);
  return false;
}

void ConstructionIncome::Awake() { _constructionTypeString = ToString(constructionType); }

void ConstructionIncome::Start() {
  const ConstructionType type = constructionType;
  if (type == ConstructionType::CAR_PARK) {
    Scheduler::Current().AddTimer(Id(), "CarParkIncome", 1.0, 1.0, true,
                                  [] { AddMoney(EconomyManager::CalculatorIncomeCarParking()); });
    return;
  }
  _message = ConstString::BuyTicket + _constructionTypeString;
  if (type == ConstructionType::ENTRANCE_TICKETS) {
    MessageBus::Current().AddListener(
        _message,
        [](const Message& m) {
          double income = EconomyManager::CalculatorIncomeEntranceTicket();
          AddMoney(IsVipTicket(m) ? income * kVipFactor : income);
        },
        Id());
    return;
  }
  // The kind is captured by value, so the handler reads nothing from the component itself.
  MessageBus::Current().AddListener(
      _message,
      [type](const Message& m) {
        // Read before the data lookup, so a wrong payload is logged even when the attraction has
        // no data.
        const bool vip = IsVipTicket(m);
        const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(type);
        if (!data) {
          Log::Error("No attraction data for {}; its ticket earns nothing", ToString(type));
          return;
        }
        double income = EconomyManager::CalculatorIncomeGameInPark(*data);
        // An income of 20 adds 20 * 3.0 = 60 for a VIP and 20 otherwise.
        AddMoney(vip ? income * kVipFactor : income);
      },
      Id());
}

}  // namespace cretacea
