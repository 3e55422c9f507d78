// The entrance popup in the park: its booth rows exist from the start and sit in the HUD's list, a tap
// on a booth opens it, a row's check-in upgrade and a new booth take the money, store the level or the
// count and reach the booths; a line's mark follows its length; the upgrade messages carry the new
// check-in time and the highest booth level.
#include "constructions/ContructionCountDown.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/TicketEntrance.h"
#include "core/CameraHandler.h"
#include "core/EconomyManager.h"
#include "core/GameDataAssets.h"
#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/LocalizedText.h"
#include "ui/EntranceTicketInfoPopup.h"
#include "ui/GamePlayUI.h"
#include "ui/TicketBuildingUI.h"
#include "visitors/Line.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

// Rows are read from the HUD's own list and not through the popup, so a test can drive a row
// without opening the popup. Every helper looks its object up afresh, which lets the scroll test
// restart the game halfway and go on using them.
class EntrancePopupParkTest : public ParkTest {
 protected:
  EntrancePopupParkTest() : ParkTest(21) {}

  void Open() {
    OpenGame();
    host.RunFor(3.5);  // past the loading overlay, which holds the taps
  }
  // The camera is moved so that the named object comes into view before a tap is aimed at it. A
  // failed assertion here leaves only this helper, so callers still assert the tap that follows.
  static void LookAt(const std::string& name) {
    GameObject* go = World::Current().Find(name);
    ASSERT_NE(go, nullptr) << name;
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
  }
  static EntranceTicketInfoPopup* Popup() {
    return World::Current().FindObjectOfType<EntranceTicketInfoPopup>(true);
  }
  // An index past the end gives null and not an out-of-range read, so a test can assert that the
  // row exists before it uses it.
  static TicketBuildingUI* Row(int i) {
    auto& list = GamePlayUI::Instance()->lstTicketBuildingUI;
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
  }
  static const ListTicketBuildingData& Booths() { return *GameDataManager::Assets().ticketBuildingData; }
};

TEST_F(EntrancePopupParkTest, ATapOnABoothOpensThePopupWhoseUpgradesTakeMoneyAndReachTheBooths) {
  LogCapture cap;
  Open();
  ASSERT_EQ(GameDataManager::currentAmountEntranceTicket(), 1);
  ASSERT_EQ(GamePlayUI::Instance()->lstTicketBuildingUI.size(), 1u) << "the row exists before any opening";
  TicketBuildingUI* row = Row(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->gameObject()->FindChildByName("IndexBuildingTxt")->GetComponent<Label>()->text(), "01");

  // So much money that no purchase below can be refused for lack of it; the exact cost is still
  // checked against the balance.
  GameDataManager::SetTotalMoney(1e12);
  LookAt("TicketBooth3");
  ASSERT_TRUE(InputInjector::TapObject("TicketBooth3"));
  host.RunFor(0.6);
  EntranceTicketInfoPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->state(), ConstructionPopupBase::State::Open);
  EXPECT_EQ(popup->_entranceTicketTxt->text(), "1/" + std::to_string(Booths().maxLineTicketEntrance));

  // The row's check-in upgrade.
  const double cost = *EconomyManager::CalculatorCostTicketEntrance(0);
  // Cost and balance are both read before the tap, so the difference afterwards is exactly one
  // purchase at the old level's price.
  double money = GameDataManager::totalMoney();
  ASSERT_TRUE(InputInjector::TapObject("UpgradeBtn"));
  host.Step(2);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), 1);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), money - cost);
  auto* entrance = World::Current().FindObjectOfType<TicketEntrance>();
  ASSERT_FALSE(entrance->contructionCountDowns().empty());
  // The expected time is asked for after the upgrade and so comes from the new stored level. A
  // booth that was never told would still hold its earlier time.
  EXPECT_FLOAT_EQ(entrance->contructionCountDowns()[0]->TimeCountDown(), EconomyManager::GetTimeCheckInTicketEntrance(0))
      << "the booth checks in at the new level's pace";

  // A second booth.
  const double price = Booths().lstTicketBuilding[1].PriceBuild;
  // The balance is read again because the check-in upgrade has already lowered it. The price comes
  // from entry 1, the second booth, as the entries count from 0.
  money = GameDataManager::totalMoney();
  ASSERT_TRUE(InputInjector::TapObject("BuildingBtn"));
  host.Step(2);
  EXPECT_EQ(GameDataManager::currentAmountEntranceTicket(), 2);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), money - price);
  EXPECT_FALSE(entrance->lines()[1]->isClosed) << "the booth opened";
  ASSERT_EQ(GamePlayUI::Instance()->lstTicketBuildingUI.size(), 2u);
  // Indexes count from 0 but the label counts from 1 with two digits: index 0 reads "01" and index
  // 1 reads "02".
  EXPECT_EQ(Row(1)->indexBuilding, 1);
  EXPECT_EQ(Row(1)->gameObject()->FindChildByName("IndexBuildingTxt")->GetComponent<Label>()->text(), "02");
  EXPECT_EQ(popup->_entranceTicketTxt->text(), "2/" + std::to_string(Booths().maxLineTicketEntrance));
  EXPECT_EQ(cap.Errors(), 0);
}

TEST_F(EntrancePopupParkTest, ALinesMarkFollowsItsShareOfTheReferenceLength) {
  Open();
  TicketBuildingUI* row = Row(0);
  ASSERT_NE(row, nullptr);
  const int m = Booths().maxQueue;
  ASSERT_GT(m, 0);
  // Rounding up gives the smallest whole number of visitors that reaches the share. With a
  // reference length of 12, 0.4 gives 4.8 and so 5, and 0.8 gives 9.6 and so 10.
  const int normalFrom = static_cast<int>(std::ceil(0.4 * m));
  const int overFrom = static_cast<int>(std::ceil(0.8 * m));
  struct Case {
    int visitors;
    bool good, normal, over;
  };
  // Each threshold is tried from both sides, and exactly one mark is lit in each case. For a
  // length of 12 the lines are 0, 4, 5, 9, 10 and 24; the last shows that a line beyond the
  // reference length stays overloaded.
  const Case cases[] = {{0, true, false, false},
                        {normalFrom - 1, true, false, false},
                        {normalFrom, false, true, false},
                        {overFrom - 1, false, true, false},
                        {overFrom, false, false, true},
                        {m * 2, false, false, true}};
  int checks = 0;
  MessageBus::Current().AddListener("CheckAdsFreeCheckIn", [&checks](const Message&) { ++checks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitors);
    // The message name ends in the booth's index, here 0 for the first row. The checks follow
    // without a frame between, so the row has to update itself while the message is being sent.
    MessageBus::Current().Send("UpdateQueueTicketEntrance0", c.visitors);
    EXPECT_EQ(row->_goodStatus->activeSelf(), c.good);
    EXPECT_EQ(row->_normalStatus->activeSelf(), c.normal);
    EXPECT_EQ(row->_overLoadStatus->activeSelf(), c.over);
    EXPECT_EQ(row->amountUserInQueue, c.visitors);
    EXPECT_EQ(row->_peopleInQueueTxt->text(), std::to_string(c.visitors));
  }
  // One check for each of the six line lengths sent, whether or not the mark changed: going from 0
  // to just under the first threshold keeps the good mark and still counts.
  EXPECT_EQ(checks, 6);
}

TEST_F(EntrancePopupParkTest, UpgradeMessagesCarryTheNewCheckInTimeAndTheHighestLevelOnlyPastTheQuestMark) {
  Open();
  TicketBuildingUI* row = Row(0);
  ASSERT_NE(row, nullptr);
  std::vector<std::map<std::string, std::string>> durations;
  std::vector<int> highest;
  MessageBus& bus = MessageBus::Current();
  // Only messages that carry a map are kept, so the sizes checked below count upgrade messages
  // with a usable payload.
  bus.AddListener("UpgradeEntrance", [&](const Message& m) {
    if (auto map = m.GetMap()) durations.push_back(*map);
  });
  // A message without a number is recorded as -1, which makes the comparisons below fail instead
  // of passing unnoticed.
  bus.AddListener("ENTRANCE_TICKETSLEVEL_HIGHEST_TICKET", [&](const Message& m) { highest.push_back(m.GetInt().value_or(-1)); });
  GameDataManager::SetTotalMoney(1e12);
  row->RepaintUpgradeButton();

  row->UpgradeTimeTicket();
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_EQ(durations[0]["indexBuilding"], "0");
  EXPECT_FLOAT_EQ(std::stof(durations[0]["duration"]), EconomyManager::GetTimeCheckInTicketEntrance(0));
  EXPECT_EQ(highest, std::vector<int>{1});
  // The stored level counts from 0 and the shown one from 1, so stored level 1 reads as level 2.
  // The text after the # is the value that goes with the key.
  EXPECT_EQ(row->_levelBuildingTxt->key(), "level#2");
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", static_cast<double>(EconomyManager::GetClientAttendedInTimeTicketEntrance(0)));
  EXPECT_EQ(row->_userAttendedInfo->key(), std::string("client_attack_to#") + rate + "/min") << "the new level's rate";

  // Back below its quest mark (a reset): the next upgrade tells the quests nothing.
  GameDataManager::SetLevelEntranceTicket(0, 0);
  // The row is bound again so that it takes up the level just lowered in the store.
  row->InitData(row->ticketBuildingDataData);
  row->UpgradeTimeTicket();
  // This upgrade goes from 0 to 1, which only equals the mark left by the first one, so the list
  // keeps its single entry. The booth still needs its new time, hence the second duration message.
  EXPECT_EQ(highest, std::vector<int>{1});
  EXPECT_EQ(durations.size(), 2u);

  // At the last authored level the row shows its maximum and refuses.
  const int maxLevel = row->ticketBuildingDataData.MaxLevel;
  // With a maximum of 50, for example, the last stored level is 49 and the row shows 50.
  GameDataManager::SetLevelEntranceTicket(0, maxLevel - 1);
  row->InitData(row->ticketBuildingDataData);
  EXPECT_TRUE(row->_maxObj->activeSelf());
  EXPECT_EQ(row->_levelBuildingTxt->key(), "level#" + std::to_string(maxLevel));
  const double money = GameDataManager::totalMoney();
  row->UpgradeTimeTicket();
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), maxLevel - 1);
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), money);
  // The delayed check-in times of the rebinds arrive a second later, and end with a destroyed row.
  const std::size_t before = durations.size();
  World::Current().Destroy(row->gameObject());
  // Longer than the one-second delay, so a rebind message that outlived the row would have been
  // counted by now.
  host.RunFor(1.5);
  EXPECT_EQ(durations.size(), before);
}

TEST_F(EntrancePopupParkTest, AHeldRowButtonRepeatsOnlyAfterTheTutorialAndStopsAtTheRelease) {
  Open();
  GameDataManager::SetTotalMoney(1e12);
  LookAt("TicketBooth3");
  ASSERT_TRUE(InputInjector::TapObject("TicketBooth3"));
  host.RunFor(0.6);
  ASSERT_EQ(Popup()->state(), ConstructionPopupBase::State::Open);
  GameObject* button = Row(0)->gameObject()->FindChildByName("UpgradeBtn");
  std::optional<Vec2> at = InputInjector::ScreenPointOf("UpgradeBtn");
  ASSERT_TRUE(at.has_value());
  // The release is fed even after a long hold, and two more frames let it take effect before the
  // level is read.
  auto hold = [this, &at](double seconds) {
    Input::FeedPointerDown(*at);
    host.RunFor(seconds);
    Input::FeedPointerUp(*at);
    host.Step(2);
  };

  // Before the main tutorial is over a hold is one tap.
  GameDataManager::SetIsTutorialShowed(false);
  hold(1.5);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), 1);

  // After it, the first repeat comes past 0.5 s and the next ones ever sooner: 0.5 + 0.46 + 0.42 < 1.5.
  GameDataManager::SetIsTutorialShowed(true);
  hold(1.5);
  const int held = GameDataManager::GetLevelEntranceTicket(0);
  // One level from the first hold, one for this tap and three repeats at about 0.5, 0.96 and 1.38
  // s make at least 5.
  EXPECT_GE(held, 1 + 1 + 3) << "the tap and at least three repeats";
  host.RunFor(1.0);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), held) << "released, it stops";
  // The interval is back at its starting value, so the next hold begins slowly again.
  EXPECT_FLOAT_EQ(Row(0)->_timeVelocity, 0.5f);

  // Without the money for the next level the button takes no taps and a hold buys nothing.
  GameDataManager::SetTotalMoney(0);
  EXPECT_FALSE(button->GetComponent<Button>()->interactable());
  hold(1.5);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), held);
}

TEST_F(EntrancePopupParkTest, TheBoothListScrollsToItsLastRow) {
  OpenGame();
  // The limit is copied while a first game is open, because the stored count must be in place
  // before the game that is tested starts.
  const int most = Booths().maxLineTicketEntrance;
  TearDown();
  SetUp();
  prefs.SetInt(ConstString::CurrentAmountEntranceTicket, most);
  Open();
  ASSERT_EQ(GamePlayUI::Instance()->lstTicketBuildingUI.size(), static_cast<size_t>(Booths().maxLineTicketEntrance));
  LookAt("TicketBooth3");
  ASSERT_TRUE(InputInjector::TapObject("TicketBooth3"));
  host.RunFor(0.6);
  ASSERT_EQ(Popup()->state(), ConstructionPopupBase::State::Open);
  auto* list = Popup()->gameObject()->FindChildByName("TicketList")->GetComponent<RectTransform>();
  auto* last = Row(Booths().maxLineTicketEntrance - 1)->gameObject()->GetComponent<RectTransform>();
  Canvas::LayoutAll();
  // Screen y grows upwards, so min.y is a bottom edge. Without this check the drag could pass on a
  // list that had nothing to scroll.
  ASSERT_LT(last->screenRect().min.y, list->screenRect().min.y) << "the last row starts below the list's edge";

  ASSERT_TRUE(InputInjector::DragObject("TicketList", Vec2(0.f, 600.f)));
  host.Step(2);
  Canvas::LayoutAll();
  // Dragged up, the last row shows whole, the list's end just under it.
  EXPECT_GE(last->screenRect().min.y, list->screenRect().min.y);
  // A gap under a quarter of a row shows that the list stopped at its end and was not pulled on
  // past it.
  EXPECT_LT(last->screenRect().min.y, list->screenRect().min.y + last->screenRect().size().y / 4.f);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), 0) << "a drag over the rows buys nothing";
}

}  // namespace
}  // namespace cretacea::test
