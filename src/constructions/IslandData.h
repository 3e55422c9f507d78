// The islands for sale in buying order: price, income multiplier and the attractions each unlocks.
#pragma once

#include "constructions/GameInParkData.h"

#include <string>
#include <vector>

namespace cretacea {

class JsonReader;

struct IslandItem {
  std::string icon;
  std::string title;  // localization key
  std::string content;
  int multiplier = 0;  // income percent this island adds while owned
  double price = 0;    // before the figure discount
  std::vector<GameInParkData> lstGameInParkAvailable;
};

struct IslandData {
  std::vector<IslandItem> lstIslandData;

  // The asset names the unlocked attractions by their construction type (a number); each must be in the
  // park's attraction list, whose record is taken.
  static IslandData FromJson(const JsonReader& at, const ListGameInParkData& games);
};

}  // namespace cretacea
