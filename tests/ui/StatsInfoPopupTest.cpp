// The Stats tab and the short stats: the load colours (a load that is no number counts as full, also
// with no booth), the best and least marks once the tab opens (none with one attraction), a row for an
// attraction built while the popup is closed, car messages counted only while the tab is shown, and the
// short stats that refresh only while shown but follow every car.
#include "ParkManagerTestBase.h"

#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "ui/GameInParkStatsUI.h"
#include "ui/StatsInfoPopup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cretacea::test {
namespace {

constexpr Vec4 kBlue{0.f, 93.f / 255.f, 200.f / 255.f, 1.f};
constexpr Vec4 kOrange{243.f / 255.f, 139.f / 255.f, 9.f / 255.f, 1.f};
constexpr Vec4 kRed{243.f / 255.f, 57.f / 255.f, 8.f / 255.f, 1.f};

// The bands are below 30 blue, from 30 to below 70 orange, and from 70 red. Each limit is tried
// from both sides, with 29.99 and 30, then 69.99 and 70. NAN is less than neither limit, as
// comparisons with it are false, and must still land in the red band.
TEST(StatsLoadColour, ByLoadWithANonNumberAsFull) {
  struct Case {
    double p;
    Vec4 colour;
  };
  for (const Case& c : {Case{0, kBlue}, Case{29.99, kBlue}, Case{30, kOrange}, Case{69.99, kOrange}, Case{70, kRed},
                        Case{250, kRed}, Case{NAN, kRed}, Case{INFINITY, kRed}}) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(StatsInfoPopup::LoadColour(c.p), c.colour);
  }
}

class StatsTest : public ParkManagerTest {
 protected:
  // Reads the rows anew in child order, so index 0 is the first attraction and a newly built one
  // comes last. Call it again after a build, since an earlier result does not grow.
  std::vector<GameInParkStatsUI*> Rows() {
    std::vector<GameInParkStatsUI*> out;
    for (Transform* t : Find("ContentGameInParkStats")->transform()->children())
      out.push_back(t->gameObject()->GetComponent<GameInParkStatsUI>());
    return out;
  }
  static std::string Status(GameInParkStatsUI* row) { return row->_statusProfitTxt.Get()->text(); }
};

// The marks compare attractions with each other, so the test needs a second one before it can
// expect any text.
TEST_F(StatsTest, TheBestAndLeastMarksShowOnceTheTabOpensAndNotWithOneAttraction) {
  MakeManager();
  ASSERT_EQ(Rows().size(), 1u) << "the roller coaster";
  Open(ConstructionType::MANAGERMENT);
  host.RunFor(0.3);
  Click("StatsTabBtn");
  EXPECT_TRUE(Shown("StatsPopupGroup"));
  EXPECT_EQ(Status(Rows()[0]), "") << "one attraction has no mark";

  // The wheel earns more than the coaster (its base income is higher).
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  // The store is marked as built first, so that listeners already find the wheel there when the
  // message reaches them.
  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::WHEEL);
  ASSERT_EQ(Rows().size(), 2u);
  // The marks are worked out as the tab opens, so it is left and entered again to take the wheel
  // into account.
  Click("BuildingTabBtn");
  host.RunFor(0.3);
  Click("StatsTabBtn");
  EXPECT_EQ(Status(Rows()[0]), Localization::Get("least_profit"));
  EXPECT_EQ(Status(Rows()[1]), Localization::Get("best_ride"));
  // The expected text comes from the same income calculation as the game's, so this pins the
  // format and the choice of attraction, not the amount.
  EXPECT_EQ(Rows()[1]->_profitTxt.Get()->text(),
            Common::iconMoney +
                EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeGameInParkInMinutes(
                    *GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::WHEEL))) +
                "/min");
  EXPECT_EQ(Rows()[1]->_levelTxt.Get()->text(), "1");
}

TEST_F(StatsTest, ARowIsAddedWhileClosedAndCarsCountOnlyWhileTheTabIsShown) {
  MakeManager();
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::WHEEL);
  // The message is repeated on purpose: a second one for the same attraction must not add another
  // row.
  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::WHEEL);
  ASSERT_EQ(Rows().size(), 2u) << "one row for the wheel, at the end";
  EXPECT_EQ(Rows()[1]->_gameInParkData.constructionType, ConstructionType::WHEEL);

  Open(ConstructionType::MANAGERMENT);
  host.RunFor(0.3);
  Click("StatsTabBtn");
  EXPECT_EQ(Text("VisitorRateTxt"), "12 / MIN") << "twice the 6 cars a minute of the first car-park level";
  EXPECT_EQ(Text("AttractionRideCapacityTxt"),
            std::to_string(GameDataManager::GetAmountSeatConstruction(ConstructionType::ROLLER_COASTER) +
                           GameDataManager::GetAmountSeatConstruction(ConstructionType::WHEEL)));
  const double perCar = EconomyManager::CalculatorIncomeCarParking();
  auto parking = [](double amount) { return Common::iconMoney + EconomyManager::ConvertToFormatCurrency(amount) + " / MIN"; };
  // The message carries no number. The tab reads the shared count of occupied spaces, so the count
  // has to be set before the message is sent.
  Common::AmountCarOccupied = 3;
  MessageBus::Current().Send("CarIn");
  EXPECT_EQ(Text("ParkingSpaceEarningsTxt"), parking(3 * perCar));
  EXPECT_EQ(Text("FreeParkingSpacesTxt"), std::to_string(GameDataManager::GetAmountCarSpacing() - 3));

  host.RunFor(0.3);
  Click("BuildingTabBtn");
  // The count moves from 3 to 5, so a repaint by the hidden tab would change the text and fail the
  // check below.
  Common::AmountCarOccupied = 5;
  MessageBus::Current().Send("CarOut");
  EXPECT_EQ(Text("ParkingSpaceEarningsTxt"), parking(3 * perCar)) << "the tab no longer listens";
}

TEST_F(StatsTest, WithNoBoothTheQueueShowsTheFullColour) {
  // A stored 0 is read as the first booth; the tab still copes with a park that has none.
  MakeManager();
  GameDataManager::SetCurrentAmountEntranceTicket(0);
  // Makes sure the getter hands back the 0 just set; if it were raised to one booth, the checks
  // below would test an ordinary park.
  ASSERT_EQ(GameDataManager::currentAmountEntranceTicket(), 0);
  host.RunFor(0.2);  // the first poll
  // The queue reads 0 and still gets the full colour, so the colour cannot come from the queue's
  // length alone.
  EXPECT_EQ(Find("BgQueuesImg")->GetComponent<Image>()->color, kRed);
  EXPECT_EQ(Text("QueuesTxt"), "0");
}

TEST_F(StatsTest, TheShortStatsRefreshOnlyWhileShownButFollowEveryCar) {
  MakeManager();
  const double perCar = EconomyManager::CalculatorIncomeCarParking();
  // With no income per car, the texts for 0, 2 and 4 cars would be equal and the checks below
  // would prove nothing.
  ASSERT_GT(perCar, 0.0);
  auto income = [](double amount) { return EconomyManager::ConvertToFormatCurrency(amount) + "/min"; };
  MessageBus::Current().Send("OpenShortStats");
  // Looked up inside this popup because PopupGroup is a name that other popups may use too.
  EXPECT_TRUE(Find("ShortStatsInfoPopup")->FindChildByName("PopupGroup")->activeSelf());
  EXPECT_EQ(Text("ParkingIncomeTxt"), income(0));
  Common::AmountCarOccupied = 2;
  // No message is sent here, so the new amount can come only from the timed refresh; 1.1 s is just
  // over one period.
  host.RunFor(1.1);
  EXPECT_EQ(Text("ParkingIncomeTxt"), income(2 * perCar)) << "refreshed each second while shown";

  Click("BgEvent");
  EXPECT_FALSE(Find("ShortStatsInfoPopup")->FindChildByName("PopupGroup")->activeSelf());
  // The wheel is built without a build message, so the attractions' income shown is out of date
  // from here until the next refresh.
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  const std::string attractions = Text("AttractionsIncomeTxt");
  Common::AmountCarOccupied = 4;
  host.RunFor(2.0);
  EXPECT_EQ(Text("ParkingIncomeTxt"), income(2 * perCar)) << "no refresh while hidden";
  // A car updates the parking income even while hidden, but leaves the attractions' income alone,
  // which is why that text must still be the old one.
  MessageBus::Current().Send("CarIn");
  EXPECT_EQ(Text("ParkingIncomeTxt"), income(4 * perCar)) << "but each car counts";
  EXPECT_EQ(Text("AttractionsIncomeTxt"), attractions);
  MessageBus::Current().Send("OpenShortStats");
  EXPECT_NE(Text("AttractionsIncomeTxt"), attractions) << "shown again with the wheel's income";
}

}  // namespace
}  // namespace cretacea::test
