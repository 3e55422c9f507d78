// The Marketing tab: a campaign of 2.5 minutes shows 1m 59s at once and ends 119 s later; only one runs
// and only one countdown exists; a campaign stored before a restart resumes from its start time, and ends
// when its time ran out, its start time is unreadable or its index is not in the list; the buy button
// takes exactly the price.
#include "ParkManagerTestBase.h"

#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MarketingInfoPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace cretacea::test {
namespace {

using std::chrono::seconds;

class MarketingTest : public ParkManagerTest {
 protected:
  MarketingInfoPopup* Tab() { return World::Current().FindObjectOfType<MarketingInfoPopup>(true); }
  float Fill() { return Find("BgFillAmountImg")->GetComponent<Image>()->fillAmount(); }
  std::string WidgetText() { return Find("CountDownMarketing")->FindChildByName("TimeTxt")->GetComponent<Label>()->text(); }
  float WidgetX() { return Find("CountDownMarketing")->GetComponent<RectTransform>()->anchoredPosition().x; }
  std::string TabTime() { return Find("MarketingPopup")->FindChildByName("TimeTxt")->GetComponent<Label>()->text(); }
  bool BuyShown() { return Find("BuyCampaignBtn")->activeSelf(); }
  void Listen() {
    MessageBus::Current().AddListener("TimeSpawnCarChange", [this](const Message& m) { intervals.push_back(*m.GetFloat()); });
  }
  std::vector<float> intervals;
};

TEST_F(MarketingTest, ACampaignOf2Point5MinutesShows1m59sAtOnceAndEnds119SecondsLater) {
  MakeManager(1e9);
  Listen();
  const float normal = EconomyManager::GetTimeSpawnCar();
  host.RunFor(0.6);
  const float hidden = WidgetX();
  Open(ConstructionType::MARKETING);
  EXPECT_EQ(Text("PercentVisitorsTxt"), "+20%") << "the stored campaign's figures before any choice";
  Click("BgNewPagerBtn");
  EXPECT_EQ(Text("PercentVisitorsTxt"), "+20%");
  EXPECT_EQ(Text("TimeCampaignTxt"), "2.5");
  Click("BuyCampaignBtn");
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning());
  EXPECT_EQ(GameDataManager::idMarketingCampaignRunning(), 0);
  EXPECT_EQ(GameDataManager::timeStartMarketingCampaign(), DateText::Format(clock.Now()));
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1e9) << "a campaign takes no money";
  EXPECT_EQ(TabTime(), "1m 59s");
  EXPECT_FLOAT_EQ(Fill(), 119.f / 150.f);
  EXPECT_EQ(WidgetText(), "00:01:59");
  ASSERT_EQ(intervals.size(), 1u);
  EXPECT_FLOAT_EQ(intervals[0], normal / 1.2f) << "20 % more cars";
  EXPECT_FALSE(BuyShown());
  EXPECT_TRUE(Shown("ActiveAdvertisingCampaignTxt"));

  // One campaign, one countdown: another start is refused.
  Tab()->BuyCampaign();
  EXPECT_EQ(intervals.size(), 1u);
  // Choosing another campaign meanwhile changes the texts and the tick, but shows no buy button.
  Click("BgRadioBtn");
  EXPECT_EQ(Text("PercentVisitorsTxt"), "+40%");
  EXPECT_EQ(Find("TickImg")->transform()->position(), Find("Tick1")->transform()->position());
  EXPECT_FALSE(BuyShown());
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(WidgetX(), hidden + Tab()->rangeMoveCountDown) << "the HUD widget slid in";

  host.RunFor(118.5 - 0.6);  // the step due at 118 s leaves 1 s
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning());
  EXPECT_EQ(TabTime(), "0m 1s");
  host.RunFor(1.0);
  EXPECT_FALSE(GameDataManager::isMarketingCampaignRunning()) << "119 s after the start";
  EXPECT_EQ(TabTime(), "0m 0s");
  EXPECT_EQ(WidgetText(), "00:00:00");
  EXPECT_FLOAT_EQ(Fill(), 0.f);
  ASSERT_EQ(intervals.size(), 2u);
  EXPECT_FLOAT_EQ(intervals[1], normal);
  EXPECT_TRUE(BuyShown());
  EXPECT_FALSE(Shown("ActiveAdvertisingCampaignTxt"));
  host.RunFor(1.6);
  EXPECT_FLOAT_EQ(WidgetX(), hidden) << "and slid out";
  EXPECT_FALSE(Tab()->countdownRunning());
}

// A campaign stored before the game was closed, as the next start finds it.
TEST_F(MarketingTest, AStoredCampaignResumesFromItsStartOrEndsHalfASecondAfterTheStart) {
  struct Case {
    const char* what;
    std::optional<int> agoSeconds;  // none: an unreadable start time
    int index;
    bool runs;
    const char* shown;  // the time left in the tab after the set-up (none once ended)
    unsigned intervals;  // car intervals sent: the running one, then the normal one once it ends
  };
  const Case cases[] = {
      {"started 60 s ago", 60, 0, true, "0m 59s", 1},
      {"started in the future (clock set back)", -300, 0, true, "1m 59s", 1},
      {"ran out while closed", 600, 0, false, "", 2},
      {"unreadable start", std::nullopt, 0, false, "", 2},
      // The game's store ends it as it loads: the tab sets up as with no campaign.
      {"index not in the list", 10, 7, false, "0s", 0},
  };
  TearDown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    intervals.clear();
    prefs.SetInt("IsMarketingCampaignRunning", 1);
    prefs.SetInt("IdMarketingCampaignRunning", c.index);
    prefs.SetString("TimeStartMarketingCampaign",
                    c.agoSeconds ? DateText::Format(clock.Now() - seconds(*c.agoSeconds)) : "not a date");
    LogCapture cap;
    MakeManager(1e9);
    Listen();
    host.RunFor(0.4);
    EXPECT_TRUE(intervals.empty()) << "nothing before the half second";
    host.RunFor(0.2);
    EXPECT_EQ(GameDataManager::isMarketingCampaignRunning(), c.runs);
    EXPECT_EQ(TabTime(), c.shown);
    ASSERT_EQ(intervals.size(), c.intervals) << "the running interval, then the normal one";
    if (!intervals.empty()) {
      EXPECT_FLOAT_EQ(intervals.back(), EconomyManager::GetTimeSpawnCar());
    }
    if (!c.runs) {
      Open(ConstructionType::MARKETING);
      EXPECT_TRUE(BuyShown());
    }
    EXPECT_EQ(cap.Errors() > 0, !c.agoSeconds || c.index == 7) << [&cap] {
      std::string all;
      for (const LogLine& l : cap.Lines()) all += l.text + "\n";
      return all;
    }();
    TearDown();
  }
  SetUp();
}

TEST_F(MarketingTest, MoneyExactlyEqualToThePriceEnablesTheBuyButton) {
  MakeManager(0);
  host.RunFor(0.6);
  const double price = MarketingInfoPopup::CampaignPrice(2);
  ASSERT_GT(price, 0.0);
  EXPECT_DOUBLE_EQ(price, 3 * EconomyManager::CalculatorIncomeInMinutesAllConstruction());
  Open(ConstructionType::MARKETING);
  Click("BgTvBtn");
  EXPECT_EQ(Text("PriceBuyCampaignTxt"), EconomyManager::ConvertToFormatCurrency(price));
  for (double money : {price * 0.999, price}) {
    SCOPED_TRACE(money);
    GameDataManager::SetTotalMoney(money);
    EXPECT_EQ(Find("BuyCampaignBtn")->GetComponent<Button>()->interactable(), money >= price);
  }
  // The tab hidden, the money no longer repaints it.
  Open(ConstructionType::MANAGERMENT);
  GameDataManager::SetTotalMoney(0);
  EXPECT_TRUE(Find("BuyCampaignBtn")->GetComponent<Button>()->interactable());
}

}  // namespace
}  // namespace cretacea::test
