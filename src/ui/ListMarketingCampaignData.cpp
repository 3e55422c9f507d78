// Reading the marketing campaigns.
#include "ui/ListMarketingCampaignData.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

CampaignData JsonValue<CampaignData>::Read(const JsonReader& at) {
  CampaignData d;
  d.title = at.Get<std::string>("title", "");
  d.percentVisitors = at.Get<int>("percentVisitors");
  // A campaign must not stop the cars: the spawn interval divides by the raised flow.
  at.Require(d.percentVisitors > -100, "percentVisitors", "must be above -100");
  d.timeCampain = at.Get<double>("timeCampain");
  at.Require(d.timeCampain >= 0, "timeCampain", "must not be negative");
  d.priceActive = at.Get<double>("priceActive", 0.0);
  return d;
}

ListMarketingCampaignData JsonValue<ListMarketingCampaignData>::Read(const JsonReader& at) {
  ListMarketingCampaignData d;
  d.lstMarketingCampaignData = at.Get<std::vector<CampaignData>>("lstMarketingCampaignData");
  return d;
}

}  // namespace cretacea
