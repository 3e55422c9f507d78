// The makers' tools: the HUD's test panel exists only with the developer setting, takes only finite typed
// amounts, holds gold at the int limit, switches on unlimited money and erases everything; the language
// switch, the ticket buttons and the two logging components.
#include "HudTestBase.h"

#include "core/LoadingAnim.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "ui/Test.h"
#include "ui/dev/ForTest.h"
#include "ui/dev/PropertyHolder.h"

#include <climits>
#include <tuple>

namespace cretacea::test {
namespace {

// Drives the developer tools the way a tester would: a HUD is built with the developer flag on or
// off, text goes into the input fields, buttons are clicked, and the results are read back from
// the static GameDataManager, the labels and the captured log. MakePanel has to come before Type
// or a click on a panel button, because those objects exist only once the HUD is built with the
// flag on. The tests without a button to press call the HUD's methods directly. Checks on logs
// count lines inside the life of one LogCapture, so where it is created decides what is counted.
class TestToolsTest : public HudTest {
 protected:
  // Returns the HUD so that a test can also call methods such as DummyCoin past the widgets. The
  // check is an EXPECT because gtest's ASSERT macros do not compile in a function that returns a
  // value.
  GamePlayUI* MakePanel() {
    GamePlayUI* ui = MakeHud(true);
    Click("ForTestBtn");
    EXPECT_TRUE(Find("TestPanel")->activeSelf());
    return ui;
  }
  // Only fills the field; the amount is added when the matching button is clicked. The field is
  // looked up without a null check, so the panel must exist.
  static void Type(const char* field, const std::string& text) { Find(field)->GetComponent<InputField>()->SetText(text); }
};

TEST_F(TestToolsTest, WithoutTheDeveloperSettingThereIsNoPanelAndNoCheat) {
  GamePlayUI* ui = MakeHud(false);
  // Find also returns hidden objects, as the close test below relies on, so null here means the
  // panel was never made.
  EXPECT_EQ(Find("TestPanel"), nullptr);
  EXPECT_EQ(Find("ForTestBtn"), nullptr);
  EXPECT_FALSE(ui->forTest);
  LogCapture log;
  const double money = GameDataManager::totalMoney();
  const int gold = GameDataManager::totalGold();
  // With no button to click, the four cheats are called directly. Each one must refuse by itself
  // and log one warning, which gives the 4 counted below.
  ui->DummyMoney("1000");
  ui->DummyCoin("1000");
  ui->EnableMaxMoney();
  ui->ClearAllData();
  // One frame, so that a change put off to the next update would show up too.
  host.Step();
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), money);
  EXPECT_EQ(GameDataManager::totalGold(), gold);
  EXPECT_FALSE(Common::IsInfinityMoney);
  EXPECT_TRUE(prefs.HasKey("IsTutoriaShowed")) << "nothing erased";
  EXPECT_EQ(log.Count(LogLevel::Warning, "developer tool"), 4);
}

TEST_F(TestToolsTest, OnlyFiniteNumbersAreAddedAndThePanelStaysUsable) {
  GamePlayUI* ui = MakePanel();
  GameDataManager::SetTotalMoney(500.0);
  GameDataManager::SetTotalGold(10);
  // Several of these would pass a plain strtod: it reads "nan", "inf" and "0x10" as numbers, stops
  // quietly after the 12 of "12abc", and turns "1e400" into infinity.
  for (const char* bad : {"", "   ", "abc", "12abc", "nan", "NaN", "inf", "-inf", "infinity", "1e400", "--5",
                          "1,5", "0x10"}) {
    // A fresh capture for each text, so the count of 2 below is one refusal for money and one for
    // gold.
    LogCapture log;
    Type("MoneyInput", bad);
    Type("GoldInput", bad);
    Click("AddMoneyBtn");
    Click("AddGoldBtn");
    EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 500.0) << '"' << bad << '"';
    EXPECT_EQ(GameDataManager::totalGold(), 10) << '"' << bad << '"';
    EXPECT_EQ(log.Count(LogLevel::Warning, "nothing was added"), 2) << '"' << bad << '"';
  }
  // Whole gold only, and no number that overflows an int.
  for (const char* bad : {"1.5", "99999999999", "-99999999999"}) {
    Type("GoldInput", bad);
    Click("AddGoldBtn");
    EXPECT_EQ(GameDataManager::totalGold(), 10) << bad;
  }
  // A sum beyond what a number can hold leaves the money as it was.
  Type("MoneyInput", "1.7e308");
  // The first click is accepted, and at this size the 500 vanishes in rounding. The second would
  // give 3.4e308, above the double limit of about 1.8e308, so it must change nothing.
  Click("AddMoneyBtn");
  Click("AddMoneyBtn");
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 500.0 + 1.7e308);

  // Back to a small amount: next to 1.7e308 an added 250.5 could not be seen.
  GameDataManager::SetTotalMoney(500.0);
  Type("MoneyInput", " 250.5 ");
  Click("AddMoneyBtn");
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 750.5);
  // A leading plus and an exponent are valid: 750.5 + 1000 = 1750.5.
  Type("MoneyInput", "+1e3");
  Click("AddMoneyBtn");
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1750.5);
  Type("GoldInput", "25");
  Click("AddGoldBtn");
  EXPECT_EQ(GameDataManager::totalGold(), 35);
  EXPECT_EQ(LabelOf("TotalGemTxt")->text(), "35") << "the usual broadcast repaints the HUD";
  // Negative amounts are allowed and take gold away: 35 - 5 = 30.
  ui->DummyCoin("-5");
  EXPECT_EQ(GameDataManager::totalGold(), 30);
}

TEST_F(TestToolsTest, GoldHoldsAtTheIntLimitInsteadOfWrappingRound) {
  GamePlayUI* ui = MakePanel();
  GameDataManager::SetTotalGold(INT_MAX - 5);
  // The sum would be about twice INT_MAX. In int arithmetic that is undefined behaviour, so the
  // limit has to be applied without overflowing first.
  Type("GoldInput", "2147483647");
  Click("AddGoldBtn");
  EXPECT_EQ(GameDataManager::totalGold(), INT_MAX);
  // Starting exactly at the limit is a case of its own: the total must stay, not turn negative.
  Click("AddGoldBtn");
  EXPECT_EQ(GameDataManager::totalGold(), INT_MAX);
  GameDataManager::SetTotalGold(INT_MIN + 1);
  // The lower end mirrors it: INT_MIN + 1 plus INT_MIN stops at INT_MIN.
  ui->DummyCoin("-2147483648");
  EXPECT_EQ(GameDataManager::totalGold(), INT_MIN);
  // The park events' reward holds there too.
  GameDataManager::SetTotalGold(INT_MAX);
  MessageBus::Current().Send(ConstString::GoFishingEvent);
  EXPECT_EQ(GameDataManager::totalGold(), INT_MAX);
}

TEST_F(TestToolsTest, UnlimitedMoneyShowsTheHugeAmountWithoutASuffix) {
  MakePanel();
  Click("MaxMoneyBtn");
  EXPECT_TRUE(Common::IsInfinityMoney);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1.79769313486231E+300);
  const std::string shown = LabelOf("TotalMoneyTxt")->text();
  // This ties the label to the formatter; the next check pins the actual digits, so a change
  // inside the formatter is noticed as well. The digits are cut, not rounded: 1.797 shows as 1.79,
  // not 1.80.
  EXPECT_EQ(shown, Common::iconMoney + EconomyManager::ConvertToFormatCurrency(1.79769313486231E+300));
  EXPECT_EQ(shown, Common::iconMoney + "1.79") << "beyond the last suffix the digits stand alone";
}

TEST_F(TestToolsTest, ThePanelHidesOnItsCloseButtonAndOnCloseAllPopup) {
  MakePanel();
  Click("CloseBtn");
  EXPECT_FALSE(Find("TestPanel")->activeSelf());
  // Opened again so that the broadcast has something to hide. The ASSERT keeps the last check from
  // passing on a panel that was already closed.
  Click("ForTestBtn");
  ASSERT_TRUE(Find("TestPanel")->activeSelf());
  MessageBus::Current().Send(ConstString::CloseAllPopup);
  EXPECT_FALSE(Find("TestPanel")->activeSelf());
}

TEST_F(TestToolsTest, ClearAllDataReopensTheParkFromDefaultsWithTheTutorial) {
  // The park as a store and a HUD: the erased store comes back with the first-run values.
  SceneManager::Register(LoadingAnim::kParkScene, [this] {
    MakeStore();
    CreateObject("Master")->AddComponent<Master>();
    BuildBackupHud();
  });
  GamePlayUI* ui = MakePanel();
  // Values unlike the first-run ones, and saved: if the keys survived the erasing, the reload
  // would bring back 98765 and 77 instead of 200 and 0.
  GameDataManager::SetTotalMoney(98765.0);
  GameDataManager::SetTotalGold(77);
  GameDataManager::SaveData();
  ui->ClearAllData();
  EXPECT_FALSE(prefs.HasKey("IsTutoriaShowed")) << "every key is gone at once";
  ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == LoadingAnim::kParkScene; }, 2.0));
  // One more frame after the scene change, so the new HUD has painted its labels before they are
  // read.
  host.Step();
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 200.0);
  EXPECT_EQ(GameDataManager::totalGold(), 0);
  EXPECT_FALSE(GameDataManager::isTutorialShowed()) << "the tutorial starts again";
  EXPECT_EQ(LabelOf("TotalGemTxt")->text(), "0");
}

TEST_F(TestToolsTest, TheLanguageSwitchWaitsOutItsFirstSecondThenStoresAndApplies) {
  // Stored before the panel is made, because the dropdown takes its starting value from it.
  prefs.SetString("Language", "Vietnamese");
  MakePanel();
  host.Step();  // the switch starts with the panel's first frame on screen
  Dropdown* dropdown = Find("Dropdown")->GetComponent<Dropdown>();
  ASSERT_NE(Find("TestPanel")->GetComponent<dev::ForTest>(), nullptr);
  EXPECT_EQ(dropdown->value(), dev::ForTest::kVietnamese);
  EXPECT_EQ(GameDataManager::language(), "Vietnamese") << "its own set-up changed nothing";
  dropdown->SetValue(dev::ForTest::kEnglish);
  EXPECT_EQ(GameDataManager::language(), "Vietnamese") << "the first second changes nothing";
  host.RunFor(1.0);
  // English was already chosen once, in the ignored first second, so the dropdown goes to
  // Vietnamese first to make the next choice a real change.
  dropdown->SetValue(dev::ForTest::kVietnamese);
  dropdown->SetValue(dev::ForTest::kEnglish);
  // Two places must agree: the stored language, which outlasts the session, and the one the texts
  // are using now.
  EXPECT_EQ(GameDataManager::language(), "English");
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  dropdown->SetValue(dev::ForTest::kVietnamese);
  EXPECT_EQ(GameDataManager::language(), "Vietnamese");
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
}

TEST_F(TestToolsTest, TheTicketButtonsSellAsToARegularVisitor) {
  MakePanel();
  std::vector<std::string> sold;
  // The listeners write into the local list, so they must not be called after this test. A failed
  // ASSERT leaves only the lambda; the sale is then missing from the list and the last check fails
  // too.
  for (const char* name : {"BuyTicket_BALLOON", "BuyTicket_ENTRANCE_TICKETS"})
    MessageBus::Current().AddListener(name, [&sold, name](const Message& m) {
      const auto vip = m.Get<std::tuple<bool>>();
      ASSERT_TRUE(vip.has_value()) << "the VIP flag rides along";
      EXPECT_FALSE(std::get<0>(*vip));
      sold.emplace_back(name);
    });
  // The button's name and the ticket's differ: BuyShootingBtn sends the BALLOON sale.
  Click("BuyShootingBtn");
  Click("BuyEntranceBtn");
  EXPECT_EQ(sold, (std::vector<std::string>{"BuyTicket_BALLOON", "BuyTicket_ENTRANCE_TICKETS"}));
}

TEST_F(TestToolsTest, TheLinkAndPropertyLogs) {
  LogCapture log;
  // The qualified name is needed: inside a fixture, plain Test means gtest's own base class.
  auto* links = CreateObject("Links")->AddComponent<cretacea::Test>();
  links->OnHrefClicked("shop");
  EXPECT_EQ(log.Count(LogLevel::Info, "Href clicked: shop"), 1);
  auto* probe = CreateObject("Probe")->AddComponent<dev::PropertyHolder>();
  probe->controllable = true;
  // The value is logged on each update, changed or not, so two frames give two lines and the
  // single frame after the switch gives one.
  host.Step(2);
  EXPECT_EQ(log.Count(LogLevel::Error, "controllable: True"), 2) << "once a frame";
  probe->controllable = false;
  host.Step();
  EXPECT_EQ(log.Count(LogLevel::Error, "controllable: False"), 1);
}

}  // namespace
}  // namespace cretacea::test
