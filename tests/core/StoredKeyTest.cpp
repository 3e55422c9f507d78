// Stored keys: family composition with exact member names, and the names that differ from their constant.
#include "core/ConstString.h"
#include "core/StoredKey.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

// Pins the exact text of keys and message names, and how enum values turn into the names those
// keys are built from. A key is its prefix constant's text followed directly by member names or a
// booth number, with no separator. Changing a spelling would make values saved under the old key
// unreachable, so even odd spellings are fixed here.
TEST(StoredKeyTest, FamiliesJoinPrefixAndMemberNames) {
  struct Case {
    std::string key;
    const char* expected;
  };
  // The prefix is the constant's text, not its name: LevelQueue holds "AmoutQueue", so CINEMA
  // gives "AmoutQueueCINEMA". Booth numbers are plain decimals without padding, and an epic key
  // gains a construction name only when one is passed.
  const Case cases[] = {
      {StoredKey::ForType(ConstString::LevelSeat, ConstructionType::UpDownGame), "LevelSeatUpDownGame"},
      {StoredKey::ForType(ConstString::LevelSeat, ConstructionType::ROLLER_COASTER), "LevelSeatROLLER_COASTER"},
      {StoredKey::ForType(ConstString::LevelQueue, ConstructionType::CINEMA), "AmoutQueueCINEMA"},
      {StoredKey::ForType(ConstString::IsGameBuiled, ConstructionType::WATER_DINO), "IsGameBuiledWATER_DINO"},
      {StoredKey::ForBooth(ConstString::LevelTicket, 0), "LevelTicket0"},
      {StoredKey::ForBooth(ConstString::LevelTicket, 10), "LevelTicket10"},
      {StoredKey::ForQuest(ConstString::QuestData, ConstructionType::CAR_PARK, QuestType::LEVEL_CAR_PARK),
       "QuestDataCAR_PARKLEVEL_CAR_PARK"},
      {StoredKey::ForQuest(ConstString::QuestData, ConstructionType::BALLOON, QuestType::LEVEL),
       "QuestDataBALLOONLEVEL"},
      {StoredKey::ForAds(ConstString::AmountUserViewAds, AdsType::FREE_CHECKIN), "AmountUserViewAdsFREE_CHECKIN"},
      {StoredKey::ForEpic(ConstString::EpicFragments, EpicType::SERVICE_SUSHI), "EpicFragmentsSERVICE_SUSHI"},
      {StoredKey::ForEpic(ConstString::EpicFragments, EpicType::GAME_INCREASE_PROFIT, ConstructionType::ROLLER_COASTER),
       "EpicFragmentsGAME_INCREASE_PROFITROLLER_COASTER"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(StoredKeyTest, ConstantsWhoseTextDiffersFromTheirName) {
  EXPECT_EQ(ConstString::EventTotalGoldChange, "EventTotalGemChange");
  EXPECT_EQ(ConstString::BuyTicket, "BuyTicket_");
  EXPECT_EQ(ConstString::BoostSpeedTicketEntrance, "UpdateQueueTicketEntrance");
  EXPECT_EQ(ConstString::EventChangeSpeedMove, "ChangeSpeedMove");
  EXPECT_EQ(ConstString::OpenRewardInvestorRewardInvestor, "OpenRewardInvesterRewardInvestor");
  EXPECT_EQ(ConstString::LevelQueue, "AmoutQueue");
  EXPECT_EQ(ConstString::OpenPopupConstruction, "OpenPopupConstruction_");
  EXPECT_EQ(ConstString::IsTutoriaShowed, "IsTutoriaShowed");
}

// ToString still returns text for a value with no member, so 20 becomes "20"; a caller that must
// tell real members apart needs IsDefined.
TEST(StoredKeyTest, AValueOutsideTheMembersReadsAsItsNumber) {
  EXPECT_EQ(ToString(static_cast<ConstructionType>(20)), "20");
  EXPECT_FALSE(IsDefined(static_cast<ConstructionType>(20)));
  EXPECT_EQ(ToString(ConstructionType::SETTING), "SETTING");
  EXPECT_EQ(ToString(static_cast<EpicType>(14)), "14");
}

}  // namespace
}  // namespace cretacea
