// The construction popups' shared protocol: a popup opens on its own kinds only, with its sound,
// content, background and back-key entry; it listens to money changes, the close-all and its upgrade
// taps only while open, and once per opening; its close always leaves the back-key stack and ends with
// "ClosePopupConstruction"; repeated requests neither shift it nor double anything; the skip-tutorial
// badge goes with the first opening.
#include "PopupKit.h"

#include "core/Common.h"
#include "platform/input/Input.h"

namespace cretacea::test {
namespace {

using State = ConstructionPopupBase::State;

// Takes one popup through Closed, Opening, Open and Closing and checks at each stage its place,
// alpha, sounds, listeners and entry in the shared back-key list. A test first makes its popup,
// then lets the first frame run, and only then asks it to open. Requests take effect at once but
// the slides take frames, so tests look right after a request and again after RunAnimation. The
// bus and Common::LstBtnClose are shared state, which is why tests check that a closed popup
// leaves nothing behind in them.
class ConstructionPopupBaseTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    MakeStore();
  }
  // Call it after the popup is made: the frame runs the popup's start-up, and close messages count
  // only from after that frame.
  void Start() {
    host.Step();
    closed.Listen("ClosePopupConstruction");
  }
  MessageCounter closed;
};

TEST_F(ConstructionPopupBaseTest, OpensOnItsOwnKindSlidesInAndClosesByItsCloseButton) {
  MakePopup();
  Start();
  EXPECT_FALSE(popup->IsShown()) << "hidden until it opens";
  EXPECT_FALSE(background->gameObject()->activeSelf());
  Open(ConstructionType::ENTRANCE_TICKETS);
  EXPECT_EQ(popup->state(), State::Closed) << "another popup's kind";
  EXPECT_EQ(Sounds("game_popup"), 0);

  Open();
  EXPECT_EQ(popup->state(), State::Opening);
  EXPECT_EQ(Sounds("game_popup"), 1);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->fills, 1);
  EXPECT_EQ(popup->paints, 1);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  EXPECT_FALSE(background->IsInteractable()) << "no closing by the background while it slides in";
  // An ASSERT, because back() on an empty list is undefined behaviour.
  ASSERT_EQ(Common::LstBtnClose.size(), 1u);
  EXPECT_EQ(Common::LstBtnClose.back().Get(), close);
  host.Step();
  EXPECT_LT(canvasGroup->alpha, 0.2f) << "fading in from nothing";
  RunAnimation();
  EXPECT_EQ(popup->state(), State::Open);
  EXPECT_TRUE(background->IsInteractable());
  EXPECT_FLOAT_EQ(Y(), kAuthoredY + 200.f) << "rests 200 above its authored place";
  EXPECT_FLOAT_EQ(canvasGroup->alpha, 1.f);

  MessageBus::Current().Send("EventTotalMoneyChange");
  // One paint came from the opening and one from this message.
  EXPECT_EQ(popup->paints, 2) << "money changes repaint the buttons while open";

  close->Click();
  // The entry goes with the click and not at the end of the slide, so the back key cannot aim at a
  // popup that is already leaving.
  EXPECT_TRUE(Common::LstBtnClose.empty());
  EXPECT_EQ(Sounds("ui click"), 1);
  EXPECT_EQ(popup->state(), State::Closing);
  EXPECT_TRUE(popup->IsShown()) << "still open while it slides out";
  EXPECT_FALSE(background->IsInteractable());
  EXPECT_EQ(closed.count(), 0);
  RunAnimation();
  EXPECT_EQ(popup->state(), State::Closed);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(background->gameObject()->activeSelf());
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FLOAT_EQ(Y(), kAuthoredY);
  EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.f);

  // The counts reached so far, 2 paints and 1 close message, must survive all three messages
  // unchanged.
  MessageBus::Current().Send("EventTotalMoneyChange");
  MessageBus::Current().Send(TestPopup::kTap);
  MessageBus::Current().Send("CloseAllPopup");
  EXPECT_EQ(popup->paints, 2) << "a closed popup hears no money change";
  EXPECT_TRUE(popup->taps.empty()) << "nor an upgrade tap";
  EXPECT_EQ(closed.count(), 1) << "nor the close-all";
}

TEST_F(ConstructionPopupBaseTest, RepeatedOpensAndClosesNeitherShiftItNorDoubleItsListeners) {
  MakePopup();
  Start();
  MessageBus& bus = MessageBus::Current();
  // Baselines, since other objects may listen to these two messages as well; the loop then checks
  // only the popup's own share. The tap message has no other listener here, so it is compared with
  // 1 and 0 directly.
  const size_t money = bus.ListenerCount("EventTotalMoneyChange");
  const size_t all = bus.ListenerCount("CloseAllPopup");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("opening " + std::to_string(round + 1));
    Open();
    // Five frames put the next request in the middle of the slide.
    host.Step(5);
    Open();  // again while it slides in
    RunAnimation();
    Open();  // and once open
    // Three requests per round count as one opening: after the second round six requests have been
    // made and the sound has played twice.
    EXPECT_EQ(Sounds("game_popup"), round + 1);
    EXPECT_EQ(popup->fills, round + 1);
    EXPECT_EQ(bus.ListenerCount("EventTotalMoneyChange"), money + 1);
    EXPECT_EQ(bus.ListenerCount("CloseAllPopup"), all + 1);
    EXPECT_EQ(bus.ListenerCount(TestPopup::kTap), 1u);
    EXPECT_EQ(Common::LstBtnClose.size(), 1u);
    // The target is measured from the authored place and not from the current one. If each of the
    // three requests added its own 200, the popup would rest as much as 600 above.
    EXPECT_FLOAT_EQ(Y(), kAuthoredY + 200.f);

    close->Click();
    host.Step(5);
    // Both extra requests arrive in the Closing state. They must neither restart the slide nor add
    // a second close message.
    popup->ClosePopup();  // the back key or a close-all while it slides out
    bus.Send("CloseAllPopup");
    RunAnimation();
    EXPECT_EQ(closed.count(), round + 1) << "one close message per closing";
    EXPECT_FLOAT_EQ(Y(), kAuthoredY);
    EXPECT_EQ(bus.ListenerCount("EventTotalMoneyChange"), money);
    EXPECT_EQ(bus.ListenerCount("CloseAllPopup"), all);
    EXPECT_EQ(bus.ListenerCount(TestPopup::kTap), 0u);
  }
  EXPECT_TRUE(Common::LstBtnClose.empty());
}

TEST_F(ConstructionPopupBaseTest, AClosedPopupHearsNoUpgradeTapAndTheConstructionHearsItFirst) {
  MakePopup();
  // The construction listens before the first frame, the popup only from its opening.
  std::vector<std::string> order;
  host.Step();
  // Added before Open, so it stands ahead of the popup's own listener, and the bus is expected to
  // call listeners in the order they were added.
  MessageBus::Current().AddListener(TestPopup::kTap, [&](const Message&) { order.push_back("construction"); });
  closed.Listen("ClosePopupConstruction");
  MessageBus::Current().Send(TestPopup::kTap);
  EXPECT_TRUE(popup->taps.empty());
  Open();
  RunAnimation();
  // Added after the popup's listener, this one sees whether the popup has already taken the tap;
  // "popup" in the list proves that it ran in between.
  MessageBus::Current().AddListener(TestPopup::kTap, [&](const Message&) {
    order.push_back(popup->taps.empty() ? "before the popup" : "popup");
  });
  MessageBus::Current().Send(TestPopup::kTap);
  EXPECT_EQ(popup->taps.size(), 1u);
  // The tap sent while the popup was closed gave the first "construction"; the tap sent while it
  // was open gave the second one and then "popup".
  EXPECT_EQ(order, (std::vector<std::string>{"construction", "construction", "popup"}));
  close->Click();
  RunAnimation();
  MessageBus::Current().Send(TestPopup::kTap);
  EXPECT_EQ(popup->taps.size(), 1u);
}

TEST_F(ConstructionPopupBaseTest, TheBackgroundTheCloseAllAndTheBackKeyCloseItLikeItsButton) {
  MakePopup();
  Start();
  Input::SetPlatform(Platform::Android);
  // Each way to close is a row, so that all of them pass through the same checks.
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"background", [this] { background->Click(); }},
      {"close-all", [] { MessageBus::Current().Send("CloseAllPopup"); }},
      {"back key", [this] {
         Input::FeedBackKey(true);
         Input::FeedBackKey(false);
         // The press and the release are only fed in; the frames give the popup the chance to act
         // on them.
         host.Step(2);
       }},
  };
  int n = 0;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Open();
    host.Step();
    background->Click();
    EXPECT_EQ(popup->state(), State::Opening) << "the background takes no click while it slides in";
    RunAnimation();
    w.close();
    RunAnimation();
    EXPECT_EQ(popup->state(), State::Closed);
    // Each way must add exactly one message, so the expected totals are 1, 2 and 3.
    EXPECT_EQ(closed.count(), ++n);
    EXPECT_TRUE(Common::LstBtnClose.empty());
  }
}

TEST_F(ConstructionPopupBaseTest, ACloseDuringTheOpeningEndsClosedWhereItWasAuthored) {
  MakePopup();
  Start();
  Open();
  // Stops the slide partway, so the close starts from a place between the authored one and 200
  // above it.
  host.RunFor(0.1);
  close->Click();
  RunAnimation();
  EXPECT_EQ(popup->state(), State::Closed);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(background->IsInteractable()) << "the cut-short opening never switched the background on";
  EXPECT_FLOAT_EQ(Y(), kAuthoredY);
  // A second opening shows that the interrupted slide left no offset behind.
  Open();
  RunAnimation();
  EXPECT_FLOAT_EQ(Y(), kAuthoredY + 200.f);
}

TEST_F(ConstructionPopupBaseTest, ACloseRequestOfAClosedPopupOnlyLeavesTheStack) {
  MakePopup();
  Start();
  // Put in by hand, because a popup that never opened has no entry. The request still removes it
  // and plays the click, but no slide and no close message follow.
  Common::LstBtnClose.emplace_back(close);
  popup->ClosePopup();
  EXPECT_TRUE(Common::LstBtnClose.empty());
  EXPECT_EQ(Sounds("ui click"), 1);
  RunAnimation();
  EXPECT_EQ(closed.count(), 0);
}

TEST_F(ConstructionPopupBaseTest, TheSkipTutorialBadgeShowsUntilTheFirstOpening) {
  struct Case {
    const char* name;
    bool skipped;
    bool showedBefore;
    bool shownAtStart;
  };
  const Case cases[] = {
      {"tutorial skipped, never opened", true, false, true},
      {"tutorial skipped, opened in an earlier game", true, true, false},
      {"tutorial played", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Both flags must be set before the popup starts, as the badge is already expected to be right
    // after the first frame.
    GameDataManager::SetIsSkipTut(c.skipped);
    GameDataManager::SetIsShowedNotificationCarParkSkipTut(c.showedBefore);
    GameObject* badge = nullptr;
    {
      BuildScope build;
      GameObject* holder = CreateObject("NotificationBuildConstruction");
      badge = CreateObject("NotificationTutorialCarParkSkipTut", holder->transform());
      // Starts hidden, so a visible badge after Start can only have been switched on during
      // start-up.
      badge->SetActive(false);
    }
    MakePopup(SkipTutorialBadge::Popup::CarPark);
    Start();
    EXPECT_EQ(badge->activeSelf(), c.shownAtStart);
    Open();
    EXPECT_FALSE(badge->activeSelf());
    // The opening records the flag only when the tutorial was skipped; in the third case it stays
    // false, and in the second it was true already.
    EXPECT_EQ(GameDataManager::isShowedNotificationCarParkSkipTut(), c.skipped || c.showedBefore);
    EXPECT_EQ(prefs.GetInt("IsShowedNotificationCarParkSkipTut", 0), c.skipped || c.showedBefore ? 1 : 0)
        << "stored at once";
    TearDown();
  }
}

// A popup that shows and hides at once: no sounds, no background, not on the back key, its own close
// button name.
class PlainPopup : public TestPopup {
 public:
  // Static, because CloseButtonName returns a reference, which must outlive the call.
  inline static const std::string kClose = "ClosePopup";

 protected:
  bool UsesBackKeyStack() const override { return false; }
  bool PlaysSounds() const override { return false; }
  bool UsesBackground() const override { return false; }
  const std::string& CloseButtonName() const override { return kClose; }
};

TEST_F(ConstructionPopupBaseTest, APopupWithoutSoundBackgroundOrBackKeyShowsAndHidesAtOnce) {
  // Created before the popup, so that errors logged while it is built and started are counted too.
  LogCapture cap;
  PlainPopup* plain = nullptr;
  Button* closeButton = nullptr;
  {
    BuildScope build;
    GameObject* go = CreateObject("RestroomPopup", ScreenCanvas()->transform());
    go->AddComponent<RectTransform>()->Stretch();
    GameObject* group = CreateObject("PopupGroup", go->transform());
    group->AddComponent<RectTransform>()->SetSizeDelta(Vec2(800.f, 1000.f));
    // The button must bear the name that CloseButtonName returns.
    closeButton = MakeButton(group, PlainPopup::kClose, Vec2(350.f, 450.f), Vec2(80.f, 80.f));
    plain = go->AddComponent<PlainPopup>();
  }
  Start();
  EXPECT_EQ(cap.Errors(), 0) << "no background is looked for";
  Open();
  // Checked without a frame in between, so the popup must skip the Opening state.
  EXPECT_EQ(plain->state(), State::Open) << "no animation";
  EXPECT_TRUE(plain->IsShown());
  EXPECT_EQ(plain->paints, 1);
  EXPECT_TRUE(Common::LstBtnClose.empty());
  closeButton->Click();
  EXPECT_EQ(plain->state(), State::Closed);
  EXPECT_FALSE(plain->IsShown());
  // The close message is still sent although there is no slide whose end could trigger it.
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(Sounds("game_popup") + Sounds("ui click"), 0);
}

}  // namespace
}  // namespace cretacea::test
