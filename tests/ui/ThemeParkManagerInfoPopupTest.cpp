// The park manager's window and Building tab on a small park: it opens on its two kinds only, the tab
// buttons stand up and down, closing runs in full; the rows paint against the islands and the money
// (exactly the price is enough, also for the badges); a tap builds only what can be built, a kind built
// on an earlier island is announced at once, and a first build exactly once.
#include "ParkManagerTestBase.h"

#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "ui/PaintPurchaseButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cretacea::test {
namespace {

// Looks at the park manager's window through the scene: the helpers find widgets by name and read
// position, colour and membership of the close-button stack, while the fixture supplies the
// manager, its rows and a count of the messages sent. A test makes the manager with some money,
// opens it on a construction kind, lets time pass and then checks. Time matters: tab buttons move
// over a few frames and badges are polled about once a second, so a check made too early sees the
// old state. Money and built kinds live in the static GameDataManager, and a test may change them
// behind the window's back.
GameObject* Find(const char* name) { return World::Current().Find(name); }
// Only the vertical place, since an open tab's button differs from the others by standing 12 units
// higher. The name must exist; nothing here checks for null.
float ButtonY(const char* name) { return Find(name)->GetComponent<RectTransform>()->anchoredPosition().y; }
// The alpha of the tab's white overlay: 1 on the open tab and 0 on the others once the animation
// is over.
float WhiteAlpha(const char* name) {
  return Find(name)->FindChildByName("TabWhiteImg")->GetComponent<Image>()->color.w;
}
// Compares the button object itself, not its name, and says nothing about its position in the
// stack.
bool OnStack(const char* name) {
  const Button* b = Find(name)->GetComponent<Button>();
  return std::any_of(Common::LstBtnClose.begin(), Common::LstBtnClose.end(),
                     [b](const Ref<Button>& r) { return r.Get() == b; });
}

TEST_F(ParkManagerTest, OpensOnBuildingOrMarketingOnlyAndTheOpenTabButtonStandsUp) {
  MakeManager();
  // The resting height is read before anything opens; every later height in this test is measured
  // from it.
  const float y = ButtonY("BuildingTabBtn");
  Open(ConstructionType::CAR_PARK);
  EXPECT_FALSE(manager->IsOpen()) << "not this window's kind";

  Open(ConstructionType::MANAGERMENT);
  EXPECT_TRUE(manager->IsOpen());
  EXPECT_TRUE(Shown("TopBarObj"));
  EXPECT_TRUE(Shown("BuildingManagerPopupGroup"));
  EXPECT_FALSE(Shown("MarketingPopupGroup"));
  EXPECT_TRUE(OnStack("ClosePopup"));
  EXPECT_FALSE(Find("MarketingTabBtn")->GetComponent<Button>()->interactable()) << "held during the animation";
  // Long enough for the animation to end, after which the buttons take taps again.
  host.RunFor(0.3);
  EXPECT_FLOAT_EQ(ButtonY("BuildingTabBtn"), y + 12.f);
  EXPECT_FLOAT_EQ(WhiteAlpha("BuildingTabBtn"), 1.f);
  for (const char* tab : {"BuildingTabBtn", "MarketingTabBtn", "StatsTabBtn"})
    EXPECT_TRUE(Find(tab)->GetComponent<Button>()->interactable()) << tab;

  Click("StatsTabBtn");
  host.RunFor(0.3);
  EXPECT_TRUE(Shown("StatsPopupGroup"));
  EXPECT_FALSE(Shown("BuildingManagerPopupGroup"));
  EXPECT_FLOAT_EQ(ButtonY("BuildingTabBtn"), y);
  EXPECT_FLOAT_EQ(WhiteAlpha("BuildingTabBtn"), 0.f);
  EXPECT_FLOAT_EQ(ButtonY("StatsTabBtn"), y + 12.f);

  // The open tab again: a click and the tab's set-up, but no button moves.
  const int clicks = Clicks();
  // The button must stay at y + 12; a second lift on top of the first would put it at y + 24.
  Click("StatsTabBtn");
  host.RunFor(0.3);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(Shown("StatsPopupGroup"));
  EXPECT_FLOAT_EQ(ButtonY("StatsTabBtn"), y + 12.f);

  // A marketing request while open switches the tab.
  Open(ConstructionType::MARKETING);
  host.RunFor(0.3);
  EXPECT_TRUE(Shown("MarketingPopupGroup"));
  EXPECT_FALSE(Shown("StatsPopupGroup"));
  EXPECT_FLOAT_EQ(ButtonY("StatsTabBtn"), y);
  EXPECT_FLOAT_EQ(ButtonY("MarketingTabBtn"), y + 12.f);
}

// A second request while the buttons still move (the HUD's marketing button, a tutorial step) takes
// over: every button ends at its place and takes taps again.
TEST_F(ParkManagerTest, ASwitchDuringTheTabAnimationLeavesEveryButtonAtItsPlace) {
  MakeManager();
  const float y = ButtonY("BuildingTabBtn");
  Open(ConstructionType::MANAGERMENT);
  // Both waits are shorter than the 0.3 s the other tests allow, so each request meets buttons on
  // their way. Targets must come from the resting place and not from the current one: a button
  // caught 6 up and raised by 12 would end at 18.
  host.RunFor(0.1);
  Open(ConstructionType::MARKETING);
  host.RunFor(0.05);
  Open(ConstructionType::MANAGERMENT);
  host.RunFor(0.4);
  EXPECT_FLOAT_EQ(ButtonY("BuildingTabBtn"), y + 12.f);
  EXPECT_FLOAT_EQ(ButtonY("MarketingTabBtn"), y);
  EXPECT_FLOAT_EQ(WhiteAlpha("MarketingTabBtn"), 0.f);
  EXPECT_TRUE(Shown("BuildingManagerPopupGroup"));
  EXPECT_FALSE(Shown("MarketingPopupGroup"));
  // An interrupted animation must not leave the buttons held, or the tabs could no longer be
  // tapped.
  for (const char* tab : {"BuildingTabBtn", "MarketingTabBtn", "StatsTabBtn"})
    EXPECT_TRUE(Find(tab)->GetComponent<Button>()->interactable()) << tab;
}

TEST_F(ParkManagerTest, ClosingHidesEverythingLeavesTheStackAndRunsInFullWhenClosed) {
  MakeManager();
  Open(ConstructionType::MANAGERMENT);
  // A repeated open must not push the close button twice, or the stack would keep an entry for a
  // window already closed.
  Open(ConstructionType::MANAGERMENT);
  EXPECT_EQ(std::count_if(Common::LstBtnClose.begin(), Common::LstBtnClose.end(),
                          [](const Ref<Button>& r) { return r.Get() == Find("ClosePopup")->GetComponent<Button>(); }),
            1);
  host.RunFor(0.3);
  Click("ClosePopup");
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FALSE(Shown("TopBarObj"));
  EXPECT_FALSE(Shown("BuildingManagerPopupGroup"));
  EXPECT_FALSE(OnStack("ClosePopup"));
  EXPECT_EQ(count["ClosePopupConstruction"], 1);
  // Called directly on a closed window: the message still goes out, so listeners have to cope with
  // a close that had no open before it.
  manager->ClosePopup();
  EXPECT_EQ(count["ClosePopupConstruction"], 2) << "the close runs in full also when closed";

  // Reopened on the tab it was closed on: the content shows again.
  Open(ConstructionType::MANAGERMENT);
  // The tab has not changed since the close, so an early exit for "same tab" would leave the
  // window empty here.
  EXPECT_TRUE(Shown("BuildingManagerPopupGroup"));
  // The broadcast takes the same closing path as the button, hence the third message.
  MessageBus::Current().Send("CloseAllPopup");
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_EQ(count["ClosePopupConstruction"], 3);
}

// The wheel's row and every badge follow the money; exactly the price is enough.
TEST_F(ParkManagerTest, TheWheelRowAndTheBadgesTurnOnWithMoneyExactlyEqualToThePrice) {
  MakeManager();
  struct Case {
    double money;
    bool on;
  };
  // The order counts: 999.99 is just short, 1000 is exactly the price, and the last case goes back
  // down to prove that row and badges also turn off.
  for (const Case& c : {Case{999.99, false}, Case{1000.0, true}, Case{999.0, false}}) {
    SCOPED_TRACE(c.money);
    GameDataManager::SetTotalMoney(c.money);
    // The 0.05 s above a full second makes sure a poll falls within the wait.
    host.RunFor(1.05);  // one badge poll
    BuildNewGameUI* wheel = Row(ConstructionType::WHEEL);
    ASSERT_NE(wheel, nullptr);
    // Button, colour and badges are set separately, so each is checked; they must agree on whether
    // 1000 is enough.
    EXPECT_EQ(wheel->_buildNewGameBtn.Get()->interactable(), c.on);
    EXPECT_EQ(wheel->_buildNewGameImg.Get()->color, c.on ? kAffordableColor : kUnaffordableColor);
    EXPECT_EQ(Find("NotificationBuildNewGameUI")->GetComponent<Image>()->enabled(), c.on);
    EXPECT_EQ(Find("NotificationBuildNewGameInPark")->activeSelf(), c.on);
    EXPECT_EQ(Find("NotificationConstruction WHEEL")->FindChildByName("GroupObj")->activeSelf(), c.on);
    EXPECT_FALSE(Find("NotificationConstruction BALLOON")->FindChildByName("GroupObj")->activeSelf())
        << "the balloon is on an island not owned";
  }
}

// The park's tutorial-off switch shows the badge of every unbuilt attraction whatever the money; a
// built one has none.
TEST_F(ParkManagerTest, WithTheTutorialSwitchedOffEveryUnbuiltAttractionHasItsBadge) {
  // No money at all, so only the switch can turn a badge on.
  MakeManager(0.0, Switches{.isDisableTutorial = true});
  host.RunFor(1.05);
  EXPECT_TRUE(Find("NotificationConstruction WHEEL")->FindChildByName("GroupObj")->activeSelf());
  EXPECT_TRUE(Find("NotificationBuildNewGameUI")->GetComponent<Image>()->enabled());
  // Marks the wheel as built without paying. The coaster is built from the start and the balloon's
  // island is not owned, so the wheel alone kept the two shared badges on.
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  host.RunFor(1.0);
  EXPECT_FALSE(Find("NotificationConstruction WHEEL")->FindChildByName("GroupObj")->activeSelf());
  EXPECT_FALSE(Find("NotificationBuildNewGameUI")->GetComponent<Image>()->enabled()) << "nothing left to build";
  EXPECT_FALSE(Find("NotificationBuildNewGameInPark")->activeSelf());
}

TEST_F(ParkManagerTest, RowsShowTheCoasterAsBuiltAndAKindOfAnIslandNotOwnedAsLocked) {
  // Plenty of money, so a hidden button is due to the row's state and not to the price.
  MakeManager(1e6);
  BuildNewGameUI* coaster = Row(ConstructionType::ROLLER_COASTER);
  BuildNewGameUI* wheel = Row(ConstructionType::WHEEL);
  BuildNewGameUI* balloon = Row(ConstructionType::BALLOON);
  // An ASSERT, because the rows are dereferenced right below.
  ASSERT_TRUE(coaster && wheel && balloon);
  EXPECT_TRUE(coaster->_iconBuyed.Get()->activeSelf());
  EXPECT_FALSE(coaster->_buildNewGameBtn.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(coaster->_priceTxt.Get()->gameObject()->activeSelf());

  EXPECT_EQ(wheel->_priceTxt.Get()->text(), "<sprite=0>" + EconomyManager::ConvertToFormatCurrency(1000));
  // Background 1 belongs to a kind that can be built, background 0 to a locked one.
  EXPECT_EQ(wheel->_bg.Get()->sprite(), SpriteManager::Instance()->lstNewGameUiBg[1]);
  EXPECT_FALSE(wheel->_iconBuyed.Get()->activeSelf());

  EXPECT_FALSE(balloon->_buildNewGameBtn.Get()->gameObject()->activeSelf());
  EXPECT_EQ(balloon->_bg.Get()->sprite(), SpriteManager::Instance()->lstNewGameUiBg[0]);
  // The locked row explains itself through a text key that ends in the number of the island
  // needed, here 2.
  EXPECT_EQ(balloon->_descriptionTxt.Get()->gameObject()->GetComponent<LocalizedText>()->key(),
            "game_available-island_2");
  EXPECT_EQ(wheel->_iconImg.Get()->sprite(), SpriteManager::Instance()->lstIconNewGameUi[1]);
  // Rows in data order, then the coming-soon row.
  GameObject* list = Find("ContentListGameInPark");
  // Three kinds and the closing row make 4, so the last index is 3.
  ASSERT_EQ(list->transform()->childCount(), 4);
  EXPECT_EQ(list->transform()->GetChild(1)->gameObject(), wheel->gameObject());
  EXPECT_EQ(list->transform()->GetChild(3)->gameObject()->name(), "BuildNewGameComingSoonUI");
}

TEST_F(ParkManagerTest, ATapBuildsOnlyWhatIsUnbuiltUnlockedAndAffordable) {
  MakeManager(999.0);
  Open(ConstructionType::MANAGERMENT);
  // Calls the method past the button, which would be disabled here. The checks in the method
  // itself must hold, since the money can change after the row was painted.
  Row(ConstructionType::WHEEL)->BuildNewGame();
  EXPECT_FALSE(GameDataManager::IsGameBuilded(ConstructionType::WHEEL)) << "not affordable";
  // Now every price is covered, so the balloon can only be refused because of its island.
  GameDataManager::SetTotalMoney(1e6);
  Row(ConstructionType::BALLOON)->BuildNewGame();
  EXPECT_FALSE(GameDataManager::IsGameBuilded(ConstructionType::BALLOON)) << "its island is not owned";
  Row(ConstructionType::ROLLER_COASTER)->BuildNewGame();
  // Built through the store while the row may still show it as open: the tap must ask the store.
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  Row(ConstructionType::WHEEL)->BuildNewGame();
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 1e6) << "nothing was paid";
  EXPECT_EQ(count["BuildNewConstruction"], 0);
  EXPECT_TRUE(manager->IsOpen());
}

TEST_F(ParkManagerTest, AKindBuiltOnAnEarlierIslandIsAnnouncedAtOnceWithoutFlightOrRating) {
  MakeManager(1000.0);
  // Takes away the wheel's first-build mark while the wheel stays unbuilt on this island, as after
  // building it on an earlier one.
  GameDataManager::SetIsFirstBuildConstruction(ConstructionType::WHEEL);
  std::vector<ConstructionType> built;
  // The listener dereferences the payload unchecked, so the message must carry its construction
  // kind.
  MessageBus::Current().AddListener("BuildNewConstruction",
                                    [&built](const Message& m) { built.push_back(*m.Get<ConstructionType>()); });
  Open(ConstructionType::MANAGERMENT);
  host.RunFor(0.3);
  Click("ClosePopup");
  Open(ConstructionType::MANAGERMENT);
  // Taken after the deliberate close and reopen, so only a close caused by building would change
  // it.
  const int closes = count["ClosePopupConstruction"];
  // Through the real button this time: at exactly the price it must be enabled, and 1000 - 1000
  // leaves 0.
  Row(ConstructionType::WHEEL)->_buildNewGameBtn.Get()->Click();
  EXPECT_EQ(built, std::vector<ConstructionType>{ConstructionType::WHEEL});
  EXPECT_TRUE(GameDataManager::IsGameBuilded(ConstructionType::WHEEL));
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 0.0);
  EXPECT_TRUE(manager->IsOpen()) << "the window stays open";
  EXPECT_FALSE(Find("IgnoreClickImg")->activeSelf());
  // Past the 3 s after which a first build asks for a rating, to show that nothing of that
  // sequence was started.
  host.RunFor(3.5);
  EXPECT_EQ(count["ClosePopupConstruction"], closes);
  EXPECT_EQ(count["EventOpenRatePopup"], 0);
  EXPECT_EQ(built.size(), 1u);
  EXPECT_TRUE(Row(ConstructionType::WHEEL)->_iconBuyed.Get()->activeSelf());
}

TEST_F(ParkManagerTest, AFirstBuildWithNothingToFlyToIsAnnouncedOnceAtOnceAndTheBlockerGoesAfter3s) {
  MakeManager(1500.0);
  Open(ConstructionType::MANAGERMENT);
  // A first build takes the other path: pay 1000 of the 1500, close the window, clear the
  // first-build mark and put up the click blocker.
  Row(ConstructionType::WHEEL)->BuildNewGame();
  EXPECT_EQ(count["BuildNewConstruction"], 1) << "no park camera in this scene: at once";
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_TRUE(Find("IgnoreClickImg")->activeSelf());
  EXPECT_FALSE(GameDataManager::GetIsFirstBuildConstruction(ConstructionType::WHEEL));
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), 500.0);
  // 2.9 s and then 0.2 s more bracket the 3 s mark: the blocker is still up before it, and gone
  // after it together with the rating request.
  host.RunFor(2.9);
  EXPECT_TRUE(Find("IgnoreClickImg")->activeSelf());
  EXPECT_EQ(count["EventOpenRatePopup"], 0);
  host.RunFor(0.2);
  EXPECT_FALSE(Find("IgnoreClickImg")->activeSelf());
  EXPECT_EQ(count["EventOpenRatePopup"], 1);
  EXPECT_EQ(count["BuildNewConstruction"], 1) << "announced once";
  // A late camera arrival adds nothing.
  MessageBus::Current().Send(BuildNewGameUI::kCameraArrived, ConstructionType::WHEEL);
  EXPECT_EQ(count["BuildNewConstruction"], 1);
}

TEST_F(ParkManagerTest, AfterASkippedTutorialTheInParkBadgeStaysOnUntilTheBuildingTabOpens) {
  // Set before the manager is made, so it is in place from its first frame.
  prefs.SetInt("IsSkipTut", 1);
  // With no money the badge cannot come from an affordable kind.
  MakeManager(0.0);
  host.RunFor(1.05);
  EXPECT_TRUE(Find("NotificationBuildNewGameInPark")->activeSelf()) << "whatever the money";
  Open(ConstructionType::MANAGERMENT);
  // Off at once, without waiting for a poll; opening the tab also records that the badge was seen.
  EXPECT_FALSE(Find("NotificationBuildNewGameInPark")->activeSelf());
  EXPECT_TRUE(GameDataManager::isShowedNotificationBuildingSkipTut());
  // The next poll must not bring it back: the seen mark ends the special case, and 0 money buys
  // nothing.
  host.RunFor(1.05);
  EXPECT_FALSE(Find("NotificationBuildNewGameInPark")->activeSelf()) << "the money decides now";
}

}  // namespace
}  // namespace cretacea::test
