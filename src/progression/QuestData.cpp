// Reading the quests and refusing any that the quest list could never progress, claim or tell apart.
#include "progression/QuestData.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace cretacea {
namespace {

// Splits at every single space and parses each piece as a whole number, as the quest list does; the field
// is refused when a piece is empty (a doubled or an outer space) or is no whole number an int holds.
std::vector<int> ReadNumbers(const JsonReader& at, std::string_view field, const std::string& text) {
  std::vector<int> out;
  std::string_view rest = text;
  while (true) {
    size_t space = rest.find(' ');
    std::string_view piece = rest.substr(0, space);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    at.Require(!piece.empty() && ec == std::errc() && end == piece.data() + piece.size(), field,
               fmt::format("\"{}\" is not a list of whole numbers separated by single spaces", text));
    out.push_back(value);
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return out;
}

const GameInParkData* FindGame(const ListGameInParkData& games, ConstructionType type) {
  for (const GameInParkData& g : games.lstGameInParkContentData)
    if (g.constructionType == type) return &g;
  return nullptr;
}

// Whether the quest list measures `quest` for this construction: progress messages are named after the
// pair, and the cost to the next target reads the construction's own prices.
bool Measures(ConstructionType construction, bool isAttraction, QuestType quest) {
  if (construction == ConstructionType::CAR_PARK)
    return quest == QuestType::VISITOR || quest == QuestType::LEVEL_CAR_PARK;
  if (construction == ConstructionType::ENTRANCE_TICKETS)
    return quest == QuestType::BUILD_NEW_TICKET || quest == QuestType::LEVEL_HIGHEST_TICKET;
  return isAttraction && (quest == QuestType::LEVEL || quest == QuestType::SEATS || quest == QuestType::QUEUES ||
                          quest == QuestType::VISITOR || quest == QuestType::BUILD_NEW_GAME);
}

// The highest progress the quest can show, or none when it has no end (visitor counts).
std::optional<int> MostProgress(const QuestItemData& q, const GameInParkData* game,
                                const ListTicketBuildingData& booths, const CarParkContent& carPark) {
  switch (q.questType) {
    case QuestType::LEVEL: {  // the ticket-price level stops one below the last milestone; progress is level + 1
      const auto& milestones = game->multiplierData.lstLevelDevelopment;
      return milestones.empty() ? 0 : milestones.back();
    }
    case QuestType::SEATS:  // one seat level per upgrade; progress is level + 1
      return static_cast<int>(game->LevelUpgradeData.lstPriceUpgradeSeatsData.size()) + 1;
    case QuestType::QUEUES:  // the default queue plus one slot per upgrade
      return game->queueDefault + static_cast<int>(game->LevelUpgradeData.lstPriceUpgradeQueue.size());
    case QuestType::VISITOR:
      return std::nullopt;
    case QuestType::BUILD_NEW_GAME:  // measures nothing: only a target of 0 is ever reached
      return 0;
    case QuestType::BUILD_NEW_TICKET:
      return booths.maxLineTicketEntrance;
    case QuestType::LEVEL_HIGHEST_TICKET: {  // a booth's level stops at MaxLevel - 1; progress is level + 1
      int most = 0;
      size_t count = std::min(booths.lstTicketBuilding.size(), static_cast<size_t>(booths.maxLineTicketEntrance));
      for (size_t i = 0; i < count; ++i) most = std::max(most, booths.lstTicketBuilding[i].MaxLevel);
      return most;
    }
    case QuestType::LEVEL_CAR_PARK:  // parking levels 0 to N - 1; progress is level + 1
      return static_cast<int>(carPark.lstCarEntranceDataUpgrade.size());
  }
  return std::nullopt;
}

QuestItemData ReadQuest(const JsonReader& at, const ListGameInParkData& games, const ListTicketBuildingData& booths,
                        const CarParkContent& carPark) {
  QuestItemData q;
  q.constructionType = at.Get<ConstructionType>("constructionType");
  const GameInParkData* game = FindGame(games, q.constructionType);
  // Any other kind would always be listed, with no progress, no target and no cost.
  at.Require(game || q.constructionType == ConstructionType::CAR_PARK ||
                 q.constructionType == ConstructionType::ENTRANCE_TICKETS,
             "constructionType",
             fmt::format("{} is neither CAR_PARK, ENTRANCE_TICKETS nor an attraction of the park",
                         ToString(q.constructionType)));
  q.questType = at.Get<QuestType>("questType");
  at.Require(Measures(q.constructionType, game != nullptr, q.questType), "questType",
             fmt::format("{} is not measured for {}", ToString(q.questType), ToString(q.constructionType)));
  q.title = at.Get<std::string>("title");
  at.Require(!q.title.empty(), "title", "must name a localization key");
  q.description = at.Get<std::string>("description");
  at.Require(!q.description.empty(), "description", "must name a localization key");
  q.target = at.Get<std::string>("target");
  q.rewardType = at.Get<std::string>("rewardType");
  q.reward = at.Get<std::string>("reward");

  std::vector<int> targets = ReadNumbers(at, "target", q.target);
  std::vector<int> types = ReadNumbers(at, "rewardType", q.rewardType);
  std::vector<int> rewards = ReadNumbers(at, "reward", q.reward);
  // Level L reads entry L of all three.
  at.Require(types.size() == targets.size(), "rewardType", "must have one entry per entry of target");
  at.Require(rewards.size() == targets.size(), "reward", "must have one entry per entry of target");
  // A level is claimed once the highest target reached is at its index, so targets must not fall; a target
  // beyond the most progress could never be claimed and would hold its row for good.
  std::optional<int> most = MostProgress(q, game, booths, carPark);
  for (size_t i = 0; i < targets.size(); ++i) {
    at.Require(targets[i] >= 0 && (i == 0 || targets[i] >= targets[i - 1]), "target",
               fmt::format("entry {} ({}) must not be negative or below the entry before", i, targets[i]));
    if (most)
      at.Require(targets[i] <= *most, "target",
                 fmt::format("entry {} ({}) is beyond the most {} can reach ({})", i, targets[i], ToString(q.questType),
                             *most));
    at.Require(rewards[i] > 0, "reward", fmt::format("entry {} ({}) must be above 0", i, rewards[i]));
  }
  return q;
}

}  // namespace

QuestData QuestData::FromJson(const JsonReader& at, const ListGameInParkData& games,
                              const ListTicketBuildingData& booths, const CarParkContent& carPark) {
  QuestData d;
  std::vector<JsonReader> quests = at.Array("lstQuest");
  for (size_t i = 0; i < quests.size(); ++i) {
    QuestItemData q = ReadQuest(quests[i], games, booths, carPark);
    // Two quests of one pair would share their stored level and their place in the shown list.
    for (const QuestItemData& earlier : d.lstQuest)
      quests[i].Require(
          earlier.constructionType != q.constructionType || earlier.questType != q.questType, "questType",
          fmt::format("{} of {} is already a quest", ToString(q.questType), ToString(q.constructionType)));
    d.lstQuest.push_back(std::move(q));
  }
  return d;
}

}  // namespace cretacea
