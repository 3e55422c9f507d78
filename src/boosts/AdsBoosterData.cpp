// Reading the boosts' values.
#include "boosts/AdsBoosterData.h"

#include "core/DataLimits.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace cretacea {
namespace {

// The offers compare a queue's fill in percent with these thresholds.
int Percent(const JsonReader& at, std::string_view field) {
  int value = at.Get<int>(field);
  at.Require(value >= 0 && value <= 100, field, "must be a percentage from 0 to 100");
  return value;
}

// A timed boost runs for this many seconds.
int Seconds(const JsonReader& at, std::string_view field) {
  int value = at.Get<int>(field);
  at.Require(value > 0 && value <= DataLimits::kMaxSeconds, field,
             fmt::format("must be above 0 seconds and at most {:.0f} (a day)", DataLimits::kMaxSeconds));
  return value;
}

// A duration that may be 0 (a boost that is always on, or not timed).
template <class T>
T SecondsOrNone(const JsonReader& at, std::string_view field) {
  T value = at.Get<T>(field, T{0});
  at.Require(value >= 0 && value <= DataLimits::kMaxSeconds, field,
             fmt::format("must be from 0 to {:.0f} seconds (a day)", DataLimits::kMaxSeconds));
  return value;
}

}  // namespace

InvestorRewardPercent JsonValue<InvestorRewardPercent>::Read(const JsonReader& at) {
  InvestorRewardPercent d;
  d.percent = at.Get<int>("percent");
  d.value = at.Get<float>("value");
  return d;
}

AdsBoosterData JsonValue<AdsBoosterData>::Read(const JsonReader& at) {
  AdsBoosterData d;
  d.timeSpeedTicketEntrance = SecondsOrNone<float>(at, "timeSpeedTicketEntrance");
  d.valueSpeedTicketEntrance = at.Get<int>("valueSpeedTicketEntrance", 0);
  at.Require(d.valueSpeedTicketEntrance >= 0, "valueSpeedTicketEntrance", "must not be negative");
  d.timeSpeedGameInPark = Seconds(at, "timeSpeedGameInPark");
  d.valueSpeedGameInPark = at.Get<int>("valueSpeedGameInPark");
  at.Require(d.valueSpeedGameInPark > 0, "valueSpeedGameInPark", "must be above 0 (ride durations divide by it)");
  d.timeRevenue = SecondsOrNone<int>(at, "timeRevenue");
  d.valueRevenue = at.Get<float>("valueRevenue");
  at.Require(d.valueRevenue > 0, "valueRevenue", "must be above 0 (every income is multiplied by it)");
  d.amountUserInShip = at.Get<int>("amountUserInShip");
  at.Require(d.amountUserInShip >= 0, "amountUserInShip", "must not be negative");
  d.timeFreeCheckIn = Seconds(at, "timeFreeCheckIn");
  d.percentFreeCheckIn = Percent(at, "percentFreeCheckIn");
  d.percentCallShip = Percent(at, "percentCallShip");
  d.percentIncreaseSpeedGame = Percent(at, "percentIncreaseSpeedGame");
  d.valueRewardOffline = at.Get<int>("valueRewardOffline");
  // Confirming the offer for the time away multiplies the reward: it must not pay less than refusing.
  at.Require(d.valueRewardOffline >= 1, "valueRewardOffline", "must be at least 1");
  d.lstInvestorRewardPercent = at.Get<std::vector<InvestorRewardPercent>>("lstInvestorRewardPercent");
  // A roll takes the first row at or above it; its factor is drawn from the previous row's value (2 before
  // the first row) up to its own.
  float previous = 2.f;
  for (size_t i = 0; i < d.lstInvestorRewardPercent.size(); ++i) {
    const InvestorRewardPercent& row = d.lstInvestorRewardPercent[i];
    std::string rowField = fmt::format("lstInvestorRewardPercent[{}]", i);
    at.Require(row.percent >= 1 && (i == 0 || row.percent > d.lstInvestorRewardPercent[i - 1].percent),
               rowField + ".percent", "rows must rise from 1 up");
    at.Require(row.value >= previous, rowField + ".value",
               fmt::format("must be at least {} (the factor range starts there)", previous));
    previous = row.value;
  }
  return d;
}

}  // namespace cretacea
