// Reading the boosts' values.
#include "boosts/AdsBoosterData.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

InvestorRewardPercent JsonValue<InvestorRewardPercent>::Read(const JsonReader& at) {
  InvestorRewardPercent d;
  d.percent = at.Get<int>("percent");
  d.value = at.Get<float>("value");
  return d;
}

AdsBoosterData JsonValue<AdsBoosterData>::Read(const JsonReader& at) {
  AdsBoosterData d;
  d.timeSpeedTicketEntrance = at.Get<float>("timeSpeedTicketEntrance", 0.f);
  d.valueSpeedTicketEntrance = at.Get<int>("valueSpeedTicketEntrance", 0);
  d.timeSpeedGameInPark = at.Get<int>("timeSpeedGameInPark");
  d.valueSpeedGameInPark = at.Get<int>("valueSpeedGameInPark");
  at.Require(d.valueSpeedGameInPark > 0, "valueSpeedGameInPark", "must be above 0 (ride durations divide by it)");
  d.timeRevenue = at.Get<int>("timeRevenue", 0);
  d.valueRevenue = at.Get<float>("valueRevenue");
  d.amountUserInShip = at.Get<int>("amountUserInShip");
  d.timeFreeCheckIn = at.Get<int>("timeFreeCheckIn");
  d.percentFreeCheckIn = at.Get<int>("percentFreeCheckIn");
  d.percentCallShip = at.Get<int>("percentCallShip");
  d.percentIncreaseSpeedGame = at.Get<int>("percentIncreaseSpeedGame");
  d.valueRewardOffline = at.Get<int>("valueRewardOffline");
  d.lstInvestorRewardPercent = at.Get<std::vector<InvestorRewardPercent>>("lstInvestorRewardPercent");
  return d;
}

}  // namespace cretacea
