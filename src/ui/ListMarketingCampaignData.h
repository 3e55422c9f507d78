// The marketing campaigns: each raises the flow of cars by a percentage for a number of minutes.
#pragma once

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct CampaignData {
  std::string title;        // localization key
  int percentVisitors = 0;  // extra car flow in percent
  double timeCampain = 0;   // minutes
  double priceActive = 0;
};

// Indexed 0 newspaper, 1 radio, 2 TV, 3 smartphone.
struct ListMarketingCampaignData {
  std::vector<CampaignData> lstMarketingCampaignData;
};

template <>
struct JsonValue<CampaignData> {
  static CampaignData Read(const JsonReader& at);
};
template <>
struct JsonValue<ListMarketingCampaignData> {
  static ListMarketingCampaignData Read(const JsonReader& at);
};

}  // namespace cretacea
