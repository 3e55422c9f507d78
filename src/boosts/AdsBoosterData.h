// The boosts' values authored with the park, and the rows of the investor's money table.
#pragma once

#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

// A roll r uses the first row with percent >= r; its factor is drawn between the previous row's value
// (2 for the first row) and this row's value.
struct InvestorRewardPercent {
  int percent = 0;
  float value = 0.f;
};

struct AdsBoosterData {
  float timeSpeedTicketEntrance = 0.f;
  int valueSpeedTicketEntrance = 0;
  int timeSpeedGameInPark = 0;   // seconds
  int valueSpeedGameInPark = 1;  // divisor of the ride duration while the ride-speed boost is on
  int timeRevenue = 0;
  float valueRevenue = 1.f;  // factor of every income while the revenue boost holds
  int amountUserInShip = 0;
  int timeFreeCheckIn = 0;
  int percentFreeCheckIn = 0;
  int percentCallShip = 0;
  int percentIncreaseSpeedGame = 0;
  int valueRewardOffline = 0;
  std::vector<InvestorRewardPercent> lstInvestorRewardPercent;
};

template <>
struct JsonValue<InvestorRewardPercent> {
  static InvestorRewardPercent Read(const JsonReader& at);
};
template <>
struct JsonValue<AdsBoosterData> {
  static AdsBoosterData Read(const JsonReader& at);
};

}  // namespace cretacea
