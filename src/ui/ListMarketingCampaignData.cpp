// Reading the marketing campaigns.
#include "ui/ListMarketingCampaignData.h"

#include "core/DataLimits.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {
namespace {
constexpr size_t kCampaignChoices = 4;
}  // namespace

CampaignData JsonValue<CampaignData>::Read(const JsonReader& at) {
  CampaignData d;
  d.title = at.Get<std::string>("title", "");
  d.percentVisitors = at.Get<int>("percentVisitors");
  // A campaign must not stop the cars: the spawn interval divides by the raised flow.
  at.Require(d.percentVisitors > -100, "percentVisitors", "must be above -100");
  d.timeCampain = at.Get<double>("timeCampain");
  // The countdown's fill is the time left as a share of the duration.
  at.Require(d.timeCampain > 0 && d.timeCampain <= DataLimits::kMaxMinutes, "timeCampain",
             fmt::format("must be above 0 minutes and at most {:.0f} (a day)", DataLimits::kMaxMinutes));
  d.priceActive = at.Get<double>("priceActive", 0.0);
  at.Require(d.priceActive >= 0, "priceActive", "must not be negative");
  return d;
}

ListMarketingCampaignData JsonValue<ListMarketingCampaignData>::Read(const JsonReader& at) {
  ListMarketingCampaignData d;
  d.lstMarketingCampaignData = at.Get<std::vector<CampaignData>>("lstMarketingCampaignData");
  // The Marketing tab offers four campaigns by index.
  at.Require(d.lstMarketingCampaignData.size() >= kCampaignChoices, "lstMarketingCampaignData",
             fmt::format("needs the {} campaigns the Marketing tab offers (newspaper, radio, TV, smartphone)",
                         kCampaignChoices));
  return d;
}

}  // namespace cretacea
