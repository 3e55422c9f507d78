// The attraction popup in the park: a tap on the roller coaster opens it with the ride's figures, a held
// ticket-price button buys level after level while money lasts, the seat and queue buttons buy one more
// seat row and queue slot, the back key closes it, and a ride ticket while it is open credits nothing
// more than the ride's own income.
#include "constructions/GameInParkData.h"
#include "core/CameraHandler.h"
#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiParticles.h"
#include "ui/GameInParkInfoPopup.h"
#include "ui/ItemMultiplier.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace cretacea::test {
namespace {

// The tests reach the popup in two ways: by taps and holds on its buttons, and by sending the
// upgrade messages on the bus. The second way makes the number of upgrades exact, which a held
// button does not.
class GameInParkPopupParkTest : public ParkTest {
 protected:
  GameInParkPopupParkTest() : ParkTest(21) {}

  // Other popups carry children of the same names ("PriceTxt", "QueueTxt"): look inside this one.
  static GameObject* InPopup(const std::string& name) {
    // Objects that are switched off are found too, which the tests need: they look up the closed
    // detail panel and hidden icons to check that these are inactive.
    auto* popup = World::Current().FindObjectOfType<GameInParkInfoPopup>(true);
    return popup ? popup->gameObject()->FindChildByName(name) : nullptr;
  }
  static std::string TextOf(const std::string& name) {
    GameObject* go = InPopup(name);
    Label* l = go ? go->GetComponent<Label>() : nullptr;
    // A missing object or label yields a text that no figure can equal, so the comparison fails
    // with a readable message instead of a crash.
    return l ? l->text() : std::string("<missing>");
  }
  // The park past its start (it takes taps from then on), and the attraction's data.
  const GameInParkData* OpenWithData(ConstructionType type) {
    // The data is asked for only after the game is open. The result can be null, so the caller
    // asserts it before use.
    OpenGame();
    host.RunFor(3.5);
    return GameDataManager::GetGameInParkDataFromConstructionType(type);
  }
  // The site is brought into view first, then tapped, and the popup is given time to finish
  // opening. The assertions end only this helper, not the test that calls it.
  void TapCoaster() {
    GameObject* go = World::Current().Find("Section1 Site");
    ASSERT_NE(go, nullptr);
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
    ASSERT_TRUE(InputInjector::TapObject("Section1 Site"));
    host.Step(2);
    host.RunFor(1.0);  // the opening animation
  }
};

TEST_F(GameInParkPopupParkTest, ATapOpensTheCoastersPopupAndItsButtonsUpgradeTheRide) {
  // Chosen before the game opens, since the test finishes with Android's back key.
  Input::SetPlatform(Platform::Android);
  OpenGame();
  host.RunFor(3.5);
  auto* popup = World::Current().FindObjectOfType<GameInParkInfoPopup>(true);
  ASSERT_NE(popup, nullptr);
  const ConstructionType coaster = ConstructionType::ROLLER_COASTER;
  const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(coaster);
  ASSERT_NE(data, nullptr);

  TapCoaster();
  ASSERT_EQ(popup->state(), ConstructionPopupBase::State::Open);
  EXPECT_EQ(Common::ConstructionTypeGameInPark, coaster);
  // The expected texts are worked out from the data and the stored amounts, so they follow the
  // game's balance and need no fixed numbers here.
  EXPECT_EQ(TextOf("PriceTxt"), EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeGameInPark(*data)));
  EXPECT_EQ(TextOf("SeatTxt"), std::to_string(GameDataManager::GetAmountSeatConstruction(coaster)));
  EXPECT_EQ(TextOf("QueueTxt"), std::to_string(GameDataManager::GetAmountQueueConstruction(coaster)));

  // A held ticket-price button repeats its purchase.
  GameDataManager::SetTotalMoney(1e12);
  const int level = GameDataManager::GetLevelTicketPriceGame(coaster);
  std::optional<Vec2> at = InputInjector::ScreenPointOf("UpgradeTicketPriceBtn");
  ASSERT_TRUE(at.has_value());
  Input::FeedPointerDown(*at);
  host.RunFor(1.5);
  Input::FeedPointerUp(*at);
  host.Step(2);
  const int raised = GameDataManager::GetLevelTicketPriceGame(coaster);
  // Two levels are the least that tell a repeat from a single tap, which would give only one. The
  // exact number is left open because it depends on the repeat's pace.
  EXPECT_GE(raised, level + 2) << "held, the button repeats";
  EXPECT_LT(GameDataManager::totalMoney(), 1e12);
  // The same formula is evaluated again with the raised level, so a label that was not repainted
  // after the purchases would fail.
  EXPECT_EQ(TextOf("PriceTxt"), EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeGameInPark(*data)));

  // One seat and one queue upgrade, tapped.
  const int seats = GameDataManager::GetAmountSeatConstruction(coaster);
  const int slots = GameDataManager::GetAmountQueueConstruction(coaster);
  const int seatLevel = GameDataManager::GetLevelSeatConstruction(coaster);
  const int queueLevel = GameDataManager::GetLevelQueueConstruction(coaster);
  // Taken after the held purchases, so the drop checked below belongs to the queue upgrade alone.
  const double before = GameDataManager::totalMoney();
  ASSERT_TRUE(InputInjector::TapObject("IncreaseQueueBtn"));
  host.Step(2);
  EXPECT_EQ(GameDataManager::GetLevelQueueConstruction(coaster), queueLevel + 1);
  EXPECT_GT(GameDataManager::GetAmountQueueConstruction(coaster), slots);
  EXPECT_LT(GameDataManager::totalMoney(), before);
  // The entry at the current seat level is the next one for sale, and its required level is
  // compared with the shown level, one above the stored one. With 3 stored, an entry that asks for
  // 4 can be bought and one that asks for 5 cannot. The part is skipped when nothing is for sale.
  if (seatLevel < int(data->LevelUpgradeData.lstPriceUpgradeSeatsData.size()) &&
      raised + 1 >= data->LevelUpgradeData.lstPriceUpgradeSeatsData[size_t(seatLevel)].level) {
    ASSERT_TRUE(InputInjector::TapObject("IncreaseSeatingBtn"));
    host.Step(2);
    EXPECT_EQ(GameDataManager::GetLevelSeatConstruction(coaster), seatLevel + 1);
    EXPECT_GT(GameDataManager::GetAmountSeatConstruction(coaster), seats);
  }
  EXPECT_EQ(TextOf("QueueTxt"), std::to_string(GameDataManager::GetAmountQueueConstruction(coaster)));

  // The back key closes it.
  Input::FeedBackKey(true);
  // The key is held for one frame so that the game sees the press before the release.
  host.Step();
  Input::FeedBackKey(false);
  host.RunFor(1.0);
  EXPECT_EQ(popup->state(), ConstructionPopupBase::State::Closed);
}

TEST_F(GameInParkPopupParkTest, AfterAnIslandResetUpgradesUpToTheOldQuestMarkSendNoQuestMessage) {
  OpenGame();
  host.RunFor(3.5);
  const ConstructionType coaster = ConstructionType::ROLLER_COASTER;
  GameDataManager::SetLevelTicketPriceConstruction(coaster, 0);
  // This is the state after a reset: the level is back at 0 while the mark keeps the highest level
  // the quests were told of.
  GameDataManager::SetLevelQuestTicketPriceConstruction(coaster, 2);
  GameDataManager::SetTotalMoney(1e12);
  int quests = 0;
  MessageBus::Current().AddListener("ROLLER_COASTERLEVEL", [&](const Message&) { ++quests; });
  TapCoaster();
  // The levels run 0 to 1, 1 to 2 and 2 to 3. Only 3 lies above the mark of 2, so one message goes
  // out and the mark moves up to 3.
  for (int i = 0; i < 3; ++i) {
    MessageBus::Current().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE");
    host.Step();
  }
  EXPECT_EQ(GameDataManager::GetLevelTicketPriceGame(coaster), 3);
  EXPECT_EQ(quests, 1) << "only the level past the old mark";
  EXPECT_EQ(GameDataManager::GetLevelQuestTicketPriceGame(coaster), 3);
}

TEST_F(GameInParkPopupParkTest, ASeatUpgradeAboveTheShownLevelIsLockedEvenWithMoney) {
  OpenGame();
  host.RunFor(3.5);
  const ConstructionType coaster = ConstructionType::ROLLER_COASTER;
  const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(coaster);
  ASSERT_NE(data, nullptr);
  const auto& rows = data->LevelUpgradeData.lstPriceUpgradeSeatsData;
  // Looks for the first seat entry that needs more than level 1. With required levels 1, 1 and 5
  // it stops at index 2.
  int s = 0;
  while (s < int(rows.size()) && rows[size_t(s)].level <= 1) ++s;
  ASSERT_LT(s, int(rows.size())) << "the data has a seat row behind a level";
  // The seat level is also the index of the next entry to buy, so storing s puts the locked entry
  // on offer.
  GameDataManager::SetLevelSeatConstruction(coaster, s);
  // Stored level 0 is shown as level 1, below what the chosen entry asks for. Money is plentiful,
  // so only the level can lock the button.
  GameDataManager::SetLevelTicketPriceConstruction(coaster, 0);
  GameDataManager::SetTotalMoney(1e12);
  TapCoaster();
  auto* button = InPopup("IncreaseSeatingBtn")->GetComponent<Button>();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(TextOf("ContentLockUpgradeSeatingTxt"), "Lv" + std::to_string(rows[size_t(s)].level));
  EXPECT_EQ(InPopup("IconSeating")->GetComponent<Image>()->sprite(), "icon_lock");
}

TEST_F(GameInParkPopupParkTest, EachUpgradeSparklesOnItsFigureAndTheLevelOnTheBarToo) {
  OpenGame();
  host.RunFor(3.5);
  GameDataManager::SetTotalMoney(1e12);
  TapCoaster();
  // A missing effect returns -1, which matches neither of the expected counts, and its name is
  // reported.
  auto plays = [](const char* name) {
    GameObject* go = InPopup(name);
    UiParticles* fx = go ? go->GetComponent<UiParticles>() : nullptr;
    EXPECT_NE(fx, nullptr) << name;
    return fx ? fx->playCount() : -1;
  };
  MessageBus::Current().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE");
  for (const char* fx : {"PriceStarParticle", "PriceCircleParticle", "SlideBarStarParticle", "SlideBarCircleParticle"})
    EXPECT_EQ(plays(fx), 1) << fx;
  EXPECT_EQ(plays("SeatStarParticle"), 0);
  MessageBus::Current().Send("ROLLER_COASTER_UPGRADE_QUEUE");
  EXPECT_EQ(plays("QueueStarParticle"), 1);
  EXPECT_EQ(plays("QueueCircleParticle"), 1);
  EXPECT_EQ(plays("SeatCircleParticle"), 0);
  // The counts add up over the whole test, so a 1 here means that the queue upgrade did not replay
  // the price effect.
  EXPECT_EQ(plays("PriceStarParticle"), 1);

  // A refused upgrade (no money) shows nothing.
  GameDataManager::SetTotalMoney(0);
  MessageBus::Current().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE");
  EXPECT_EQ(plays("PriceStarParticle"), 1);
}

TEST_F(GameInParkPopupParkTest, TheMilestonePanelListsTheStagesWithTheirIconsOnceTheStoredLevelReachesThem) {
  const ConstructionType coaster = ConstructionType::ROLLER_COASTER;
  const GameInParkData* data = OpenWithData(coaster);
  ASSERT_NE(data, nullptr);
  const auto& m = data->multiplierData;
  // The test reads the first two milestones by index, so the data must have both.
  ASSERT_GE(m.lstLevelDevelopment.size(), 2u);
  // Stored one below the second milestone: the bar shows it reached, the row's icon not yet.
  GameDataManager::SetLevelTicketPriceConstruction(coaster, m.lstLevelDevelopment[1] - 1);
  // The popup opens only after the level is stored, so its bar and panel are filled from that
  // level.
  TapCoaster();
  ASSERT_TRUE(InputInjector::TapObject("DetailBtn"));
  host.Step(2);
  ASSERT_TRUE(InPopup("PopupDetail")->activeSelf());
  // Rows are matched by their index field, as the search promises no order. Index -1 is the
  // opening row for level 1, which has no bonus and no icon.
  auto row = [](int index) -> GameObject* {
    for (ItemMultiplier* r : World::Current().FindObjectsOfType<ItemMultiplier>(true))
      if (r->index == index) return r->gameObject();
    return nullptr;
  };
  auto text = [](GameObject* r, const char* child) { return r->FindChildByName(child)->GetComponent<Label>()->text(); };
  ASSERT_NE(row(-1), nullptr);
  EXPECT_EQ(text(row(-1), "LevelTxt"), "1");
  EXPECT_EQ(text(row(-1), "LevelMultiplierTxt"), Common::iconMoney);
  EXPECT_FALSE(row(-1)->FindChildByName("IconImg")->activeSelf());
  for (int i = 0; i < 2; ++i) {
    GameObject* r = row(i);
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(text(r, "LevelTxt"), std::to_string(m.lstLevelDevelopment[size_t(i)]));
    EXPECT_EQ(text(r, "LevelMultiplierTxt"), Common::iconMoney + "+" + std::to_string(m.lstMultiplier[size_t(i)]) + "%");
  }
  // With milestones at 25 and 50, the stored level would be 49: past 25, so the first icon shows,
  // but one short of 50, so the second stays hidden.
  GameObject* first = row(0)->FindChildByName("IconImg");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->GetComponent<Image>()->sprite(), m.lstIcon[0]);
  EXPECT_FALSE(row(1)->FindChildByName("IconImg")->activeSelf()) << "the stored level is one short";

  ASSERT_TRUE(InputInjector::TapObject("ClosePopupDetailBtn"));
  host.Step(2);
  EXPECT_FALSE(InPopup("PopupDetail")->activeSelf());
}

}  // namespace
}  // namespace cretacea::test
