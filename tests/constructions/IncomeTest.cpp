// Construction income: tickets at the entrance and at attractions (VIP three times), the car park's
// second by its camera and guard, island multipliers, and the collectable pile.
#include <tuple>

#include "ConstructionKit.h"
#include "constructions/CarParkContent.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/ConstructionIncome.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/SushiIncome.h"
#include "core/EconomyManager.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "ui/MoneyEffect.h"

namespace cretacea::test {
namespace {

// Drives the income components from outside and judges them by how far the total money moves. A
// test fills the store, creates the component under test, notes the total, then sends ticket
// messages or lets game time run, and compares the difference with a worked amount. Preferences
// that a test needs are written before the store and the component are made. The table tests
// rebuild the world for each row, so that credits and settings of one row cannot reach the next.
// The pile tests add timing: when the pile shows, who empties it and what stays in it.
class IncomeTest : public ConstructionTest {
 protected:
  GameDataManager* Store() {
    GameDataManager* s =
        MakeStore({RideData(ConstructionType::ROLLER_COASTER, 4, 4), RideData(ConstructionType::CINEMA, 4, 4)});
    s->ticketBuildingData->incomeBase = 1.5;
    s->carParkContent->baseIncome = 0.5;
    return s;
  }
  // The kind is set while the BuildScope is still open, so it is in place before the component
  // takes its creation step. The kind decides which ticket message the component answers.
  ConstructionIncome* Income(ConstructionType type) {
    BuildScope build;
    auto* c = CreateObject("Income" + ToString(type))->AddComponent<ConstructionIncome>();
    c->constructionType = type;
    return c;
  }
};

TEST_F(IncomeTest, TicketsCreditTheirIncomeAndVipsThreeTimes) {
  struct Case {
    const char* name;
    std::string message;
    std::any payload;
    double credit;
    int errors;
  };
  // A VIP pays three times the base: 1.5 becomes 4.5 at the entrance and 2.0 becomes 6.0 at the
  // cinema. The flag must arrive as a one-element tuple. A bare true is not read as VIP, so it
  // earns 2.0 and logs one error, and an empty payload does the same with 1.5. No component here
  // is of the WHEEL kind, so that row earns nothing and logs nothing.
  const Case cases[] = {
      {"entrance, normal", "BuyTicket_ENTRANCE_TICKETS", std::tuple<bool>(false), 1.5, 0},
      {"entrance, VIP", "BuyTicket_ENTRANCE_TICKETS", std::tuple<bool>(true), 4.5, 0},
      {"attraction, normal", "BuyTicket_CINEMA", std::tuple<bool>(false), 2.0, 0},
      {"attraction, VIP", "BuyTicket_CINEMA", std::tuple<bool>(true), 6.0, 0},
      {"a flag of the wrong kind counts as a normal ticket", "BuyTicket_CINEMA", true, 2.0, 1},
      {"no flag at all", "BuyTicket_ENTRANCE_TICKETS", std::any{}, 1.5, 1},
      {"another attraction's ticket", "BuyTicket_WHEEL", std::tuple<bool>(true), 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Store();
    Income(ConstructionType::ENTRANCE_TICKETS);
    Income(ConstructionType::CINEMA);
    host.Step();
    const double before = GameDataManager::totalMoney();
    LogCapture cap;
    MessageBus::Current().Send(c.message, c.payload);
    EXPECT_DOUBLE_EQ(GameDataManager::totalMoney() - before, c.credit);
    EXPECT_EQ(cap.Count(LogLevel::Error, "VIP flag"), c.errors);
    TearDown();
  }
}

// The multipliers are percentages that compound over the owned islands: 2.0 * 1.1 * 1.2 = 2.64.
// Adding them up would give 2.6, and counting the third island as well would give 3.96, so the
// tight tolerance tells these apart.
TEST_F(IncomeTest, OwnedIslandsRaiseTheTicketIncome) {
  prefs.SetInt("CurrentAmountIsland", 2);
  GameDataManager* store = Store();
  store->islandData->lstIslandData.resize(3);
  store->islandData->lstIslandData[0].multiplier = 10;
  store->islandData->lstIslandData[1].multiplier = 20;
  store->islandData->lstIslandData[2].multiplier = 50;
  Income(ConstructionType::CINEMA);
  host.Step();
  const double before = GameDataManager::totalMoney();
  MessageBus::Current().Send("BuyTicket_CINEMA", std::tuple<bool>(false));
  EXPECT_NEAR(GameDataManager::totalMoney() - before, 2.0 * 1.1 * 1.2, 1e-6) << "islands 0 and 1, not 2";
}

TEST_F(IncomeTest, CarParkEarnsEverySecondByItsCameraAndGuard) {
  struct Case {
    bool camera, guard;
    int parkedCars;
    double perSecond;
  };
  for (Case c : {Case{false, false, 0, 0.5}, Case{true, false, 0, 1.0}, Case{false, true, 3, 2.5},
                 Case{true, true, 0, 2.5}, Case{true, true, 9, 2.5}}) {
    SCOPED_TRACE(testing::Message() << "camera " << c.camera << " guard " << c.guard << " cars " << c.parkedCars);
    SetUp();
    prefs.SetInt("IsUpgradeSecurityCamera", c.camera ? 1 : 0);
    prefs.SetInt("IsUpgradeSecurityGuard", c.guard ? 1 : 0);
    Store();
    // Written in every pass, so a row never runs with the car count of the row before it.
    Common::AmountCarOccupied = c.parkedCars;
    Income(ConstructionType::CAR_PARK);
    const double before = GameDataManager::totalMoney();
    host.RunFor(0.98);
    EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), before) << "the first credit comes after one second";
    // The clock now stands at 3.02 s, just past the third credit. With a guard that makes 3 * 2.5
    // = 7.5.
    host.RunFor(2.04);
    EXPECT_NEAR(GameDataManager::totalMoney() - before, 3 * c.perSecond, 1e-9);
    TearDown();
  }
}

class PileTest : public IncomeTest {
 protected:
  void SetUp() override {
    IncomeTest::SetUp();
    MoneyEffect::RegisterTemplate();
  }
  // Undoes the set-up in reverse order: the template goes first, then the base fixture is torn
  // down.
  void TearDown() override {
    Resources::Unregister("Effects/MoneyEffect");
    IncomeTest::TearDown();
  }

  // The store and the effect pools are ready before the pile is built. The two waits are set
  // inside the BuildScope: hidden for 5.5 s, then shown for 3 s before it collects itself.
  SushiIncome* Pile() {
    Store();
    Effects();
    BuildScope build;
    GameObject* go = CreateObject("Sushi");
    go->transform()->SetPosition({4.f, 0.f, 4.f});
    go->AddComponent<Renderer>();
    auto* s = go->AddComponent<SushiIncome>();
    s->timeShowIncomeSushi = 5.5f;
    s->timeAutoReceiveIncomeSushi = 3.f;
    return s;
  }
  // The floating money texts in the park now.
  static std::vector<MoneyEffect*> Texts() { return World::Current().FindObjectsOfType<MoneyEffect>(); }
};

TEST_F(PileTest, AnUntappedPileCollectsItself) {
  SushiIncome* pile = Pile();
  const double perSecond = EconomyManager::CalculatorSushiIncome();
  ASSERT_GT(perSecond, 0.0);
  host.Step();
  EXPECT_FALSE(pile->gameObject()->GetComponent<Renderer>()->visible()) << "the mesh is never shown";
  const double before = GameDataManager::totalMoney();
  // Stops 0.05 s short of the 5.5 s wait; the next run goes 0.05 s past it. The later checks
  // bracket the collection at 8.5 s in the same way.
  host.RunFor(5.45);
  EXPECT_FALSE(pile->IsShown());
  host.RunFor(0.1);
  ASSERT_TRUE(pile->IsShown());
  ASSERT_TRUE(pile->_collectMoneyFx);
  EXPECT_EQ(pile->_collectMoneyFx->transform()->position(), Vec3(4.f, 5.f, 4.f));
  EXPECT_EQ(pools->SpawnedCount("CollectMoneyFx"), 1);
  host.RunFor(2.9);
  EXPECT_TRUE(pile->IsShown());
  host.RunFor(0.1);  // 8.5 s: collected by itself
  EXPECT_FALSE(pile->IsShown());
  EXPECT_EQ(pools->SpawnedCount("CollectMoneyFx"), 0) << "the pile effect went back to its pool";
  // Income comes in whole seconds, so a collection at 8.5 s pays eight of them and leaves the pile
  // empty.
  EXPECT_NEAR(GameDataManager::totalMoney() - before, 8 * perSecond, 1e-9);
  EXPECT_NEAR(pile->totalIncomeSushi, 0.0, 1e-12);
  host.RunFor(5.5);
  EXPECT_TRUE(pile->IsShown()) << "it shows again after the wait";
}

TEST_F(PileTest, ATapCreditsWhatThePileHoldsAndItShowsAgainLater) {
  SushiIncome* pile = Pile();
  const double perSecond = EconomyManager::CalculatorSushiIncome();
  host.Step();
  const double before = GameDataManager::totalMoney();
  pile->OnPointerClick({});
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), before) << "a hidden pile takes no tap";
  EXPECT_EQ(Sounds("get reward"), 0);

  host.RunFor(5.9);  // shown at 5.5 s, five seconds of income in it
  ASSERT_TRUE(pile->IsShown());
  pile->OnPointerClick({});
  EXPECT_EQ(Sounds("get reward"), 1);
  EXPECT_EQ(pools->SpawnedCount("CollectMoneyFx"), 0);
  EXPECT_NEAR(GameDataManager::totalMoney() - before, 5 * perSecond, 1e-9);
  EXPECT_FALSE(pile->IsShown());

  // The clock goes from 5.9 s to 6.2 s. The sixth second of income arrives after the tap, so the
  // text must still read five seconds' worth while the pile already holds one more.
  host.RunFor(0.3);  // an income second falls into the text's delay
  ASSERT_EQ(Texts().size(), 1u);
  MoneyEffect* text = Texts()[0];
  EXPECT_EQ(text->gameObject()->GetComponentInChildren<Label>()->text(), "+" + EconomyManager::ConvertToFormatCurrency(5 * perSecond))
      << "the text shows what was credited";
  const Vec3 at = text->transform()->position();
  EXPECT_EQ(Vec2(at.x, at.z), Vec2(17.f, -7.f));
  EXPECT_GE(at.y, 6.f) << "it rises from where it was made";
  EXPECT_NEAR(pile->totalIncomeSushi, perSecond, 1e-9) << "income after the tap stays in the pile";

  host.RunFor(5.0);
  EXPECT_FALSE(pile->IsShown());
  host.RunFor(0.3);
  EXPECT_TRUE(pile->IsShown()) << "5.5 s after the tap";
  // The pile came back at 5.9 + 5.5 = 11.4 s and would collect itself at 14.4 s. At about 13.5 s
  // it must still be there.
  host.RunFor(2.0);
  EXPECT_TRUE(pile->IsShown()) << "the automatic collection of the earlier show was stopped";
}

TEST_F(PileTest, NoPileWhileTheTutorialRuns) {
  prefs.DeleteAll();  // an unfinished first run
  SushiIncome* pile = Pile();
  // Well beyond 5.5 + 3 s, when a pile outside the tutorial would have shown and been collected.
  host.RunFor(20.0);
  EXPECT_FALSE(pile->IsShown());
  EXPECT_GT(pile->totalIncomeSushi, 0.0) << "it still fills";
  // False turns off the automatic collection for this show, so the pile outlasts the usual 3 s in
  // the ten seconds that follow.
  pile->ShowEffectReceice(false);
  EXPECT_TRUE(pile->IsShown()) << "the tutorial shows it itself";
  host.RunFor(10.0);
  EXPECT_TRUE(pile->IsShown()) << "without automatic collection";
}

}  // namespace
}  // namespace cretacea::test
