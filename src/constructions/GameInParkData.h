// The attractions' data: prices, ride duration, seats and queue with their upgrades, income, milestones.
#pragma once

#include "core/CameraZoomData.h"
#include "core/ConstructionType.h"
#include "progression/EpicUpgradeData.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

// One seat upgrade: entry n of the list is the upgrade from seat level n to n + 1.
struct PriceUpgradeSeatsData {
  std::string price;  // decimal text, before the figure discount
  int level = 0;      // the ticket-price level (shown, level + 1) that opens this upgrade
};

// A milestone of the ticket-price level as the attraction popup names it.
struct DevelopmentGameInPark {
  std::string icon;
  std::string titlePopup;
  std::string description;
};

struct LevelUpgradeData {
  std::vector<DevelopmentGameInPark> lstDevelopmentGameInPark;
  std::vector<PriceUpgradeSeatsData> lstPriceUpgradeSeatsData;
  std::vector<std::string> lstPriceUpgradeQueue;  // decimal texts; entry n: queue level n to n + 1
};

// The milestones of the ticket-price level; both number lists have the same length.
struct MultiplierData {
  std::vector<std::string> lstIcon;
  std::vector<int> lstLevelDevelopment;  // shown levels at which the stages begin, ascending
  std::vector<int> lstMultiplier;        // income bonus of each stage in percent
};

struct GameInParkData {
  std::string priceBuilding;  // decimal text
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  ::cretacea::LevelUpgradeData LevelUpgradeData;
  MultiplierData multiplierData;
  float duration = 0.f;  // seconds per ride before boosts and figures
  int seatsDefault = 0;
  int queueDefault = 0;
  float costBase = 0.f;
  float rate = 0.f;
  float costBaseIncome = 0.f;
  float rateIncome = 0.f;
  std::string titleContent;
  std::string upgradeContent;
  std::string increaseSeatingContent;
  std::string increaseQueueContent;
  int amountSeatsUpgrade = 0;
  int amountQueueUpgrade = 0;
  std::vector<EpicData> listEpicGameData;  // the figures that act on this attraction
  std::vector<CameraZoomData> lstCameraZoomData;
};

// Every attraction of the park; its order is the order of every list of attractions.
struct ListGameInParkData {
  std::vector<GameInParkData> lstGameInParkContentData;
};

template <>
struct JsonValue<GameInParkData> {
  static GameInParkData Read(const JsonReader& at);
};
template <>
struct JsonValue<ListGameInParkData> {
  static ListGameInParkData Read(const JsonReader& at);
};

}  // namespace cretacea
