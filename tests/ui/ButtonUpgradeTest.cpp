// Upgrade buttons: the message and payload of each construction's upgrade, the click, and the held
// press that repeats ever faster (0.5 s down to 0.02 s) once the main tutorial is done, only while the
// button takes taps, forgetting the press when its popup closes.
#include "UiKit.h"

#include "core/Common.h"
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ButtonUpgrade.h"

#include <any>
#include <map>
#include <set>

namespace cretacea::test {
namespace {

// Drives one ButtonUpgrade on a canvas and checks which message it sends, how often and at what
// times. SetUp leaves the button sending the car park's parking-space message. The hold tests let
// a frame pass, start counting with Listen, then play the pointer, either by calling the handlers
// directly or, in the last test, through the router. They share the sent counter, whose count,
// times and payloads the checks compare. A repeat takes 0.04 s off _timeVelocity until it reaches
// the 0.02 s floor, and a pause keeps the interval while a release or a closed popup resets it.
class ButtonUpgradeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeStore({Game(ConstructionType::CINEMA, 4)});
    Screen::SetSize(1080, 1920);
    BuildScope build;
    canvas = ScreenCanvas();
    button = MakeButton(canvas, "UpgradeBtn");
    upgrade = button->gameObject()->AddComponent<ButtonUpgrade>();
    // This type and flag together select CAR_PARK_UPGRADE_PARKING_SPACE, the name Listen counts by
    // default, so changing one means changing the others.
    upgrade->constructionType = ConstructionType::CAR_PARK;
    upgrade->parkingSpace = true;
  }
  void Listen(const std::string& name = "CAR_PARK_UPGRADE_PARKING_SPACE") { sent.Listen(name); }
  // Holds the button down with the pointer over it (as the pointer router tells it).
  void Hold() {
    // A repeat needs the pointer both inside and down. The two states are separate: a release does
    // not undo the enter, so a later OnPointerDown alone starts a new hold.
    upgrade->OnPointerEnter({});
    upgrade->OnPointerDown({});
  }
  // A frame shown, the upgrade message heard, and the button held for `seconds`.
  void ListenAndHoldFor(double seconds) {
    host.Step();
    Listen();
    Hold();
    host.RunFor(seconds);
  }

  GameObject* canvas = nullptr;
  Button* button = nullptr;
  ButtonUpgrade* upgrade = nullptr;
  // Keeps the time and payload of the messages it hears in order of arrival, so gaps between
  // repeats can be measured after the run.
  MessageCounter sent;
};

// Runs a table of cases through one button. Where a case sets two flags it pins which wins: the
// guard over the camera, and the queue over seating.
TEST_F(ButtonUpgradeTest, EachFlagSendsItsConstructionsUpgradeMessageWithItsPayload) {
  using Flag = bool ButtonUpgrade::*;
  struct Case {
    ConstructionType type;
    std::vector<Flag> flags;
    const char* message;  // nullptr: none
    // Left empty, it means the message must carry no payload, not that the payload goes unchecked.
    std::any payload;
  };
  const std::vector<Case> cases = {
      {ConstructionType::CAR_PARK, {&ButtonUpgrade::parkingSpace}, "CAR_PARK_UPGRADE_PARKING_SPACE", 6},
      {ConstructionType::CAR_PARK, {&ButtonUpgrade::securityGuard}, "CAR_PARK_UPGRADE_SECURITY_GUARD", {}},
      {ConstructionType::CAR_PARK, {&ButtonUpgrade::securityCamera}, "CAR_PARK_UPGRADE_SECURITY_CAMERA", {}},
      {ConstructionType::CAR_PARK,
       {&ButtonUpgrade::securityCamera, &ButtonUpgrade::securityGuard},
       "CAR_PARK_UPGRADE_SECURITY_GUARD",
       {}},
      {ConstructionType::ENTRANCE_TICKETS, {&ButtonUpgrade::timeTicket}, "ENTRANCE_TICKETS_UPGRADE_TIME_TICKET", {}},
      {ConstructionType::ENTRANCE_TICKETS,
       {&ButtonUpgrade::buildNewTicket},
       "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET",
       {}},
      // The attraction popup's buttons address the attraction it shows.
      {ConstructionType::GAME_IN_PARK, {&ButtonUpgrade::ticketPrice}, "CINEMA_UPGRADE_TICKET_PRICE", {}},
      {ConstructionType::GAME_IN_PARK, {&ButtonUpgrade::queue}, "CINEMA_UPGRADE_QUEUE", {}},
      {ConstructionType::GAME_IN_PARK, {&ButtonUpgrade::seating}, "CINEMA_UPGRADE_SEATING", 4},
      {ConstructionType::GAME_IN_PARK, {&ButtonUpgrade::seating, &ButtonUpgrade::queue}, "CINEMA_UPGRADE_QUEUE", {}},
      {ConstructionType::RESTROOM, {&ButtonUpgrade::reduceTime}, "RESTROOM_UPGRADE_REDUCE_TIME", {}},
      {ConstructionType::RESTROOM, {&ButtonUpgrade::seating}, "RESTROOM_UPGRADE_SEATING", {}},
      {ConstructionType::BUILD_NEW_GAME_IN_PARK,
       {&ButtonUpgrade::gameFerrisWheel},
       "BUILD_NEW_GAME_IN_PARK_BUILD_GAME_FERRIS_WHEEL",
       {}},
      {ConstructionType::BUILD_NEW_GAME_IN_PARK,
       {&ButtonUpgrade::gameRollerCoaster},
       "BUILD_NEW_GAME_IN_PARK_BUILD_GAME_ROLLER_COASTER",
       {}},
      {ConstructionType::BUILD_NEW_GAME_IN_PARK, {&ButtonUpgrade::gameBalloon}, "BUILD_NEW_GAME_IN_PARK_BUILD_GAME_BALLOON", {}},
      {ConstructionType::BUILD_NEW_GAME_IN_PARK,
       {&ButtonUpgrade::gameGroundFerris},
       "BUILD_NEW_GAME_IN_PARK_BUILD_GAME_FERRIS_GROUND",
       {}},
      {ConstructionType::BUY_NEW_ISLAND, {}, "BUY_NEW_ISLAND", {}},
      // No flag, or a flag that is not one of the construction's upgrades, or a construction without
      // upgrade buttons: the click sound and nothing else.
      {ConstructionType::CAR_PARK, {}, nullptr, {}},
      {ConstructionType::ENTRANCE_TICKETS, {&ButtonUpgrade::seating}, nullptr, {}},
      {ConstructionType::WHEEL, {&ButtonUpgrade::ticketPrice}, nullptr, {}},
  };
  // GAME_IN_PARK has no message prefix of its own here; this shared value supplies it, which is
  // why those cases expect names starting with CINEMA.
  Common::ConstructionTypeGameInPark = ConstructionType::CINEMA;
  // A set, because two messages occur in two cases each; listening once per name keeps one send
  // from being counted twice.
  std::set<std::string> names;
  for (const Case& c : cases)
    if (c.message) names.insert(c.message);
  std::map<std::string, MessageCounter> heard;
  for (const std::string& n : names) heard[n].Listen(n);
  // Sums over all the names, so a rise of exactly one also rules out a second message from the
  // table being sent by the same click.
  auto total = [&] {
    int n = 0;
    for (auto& [name, counter] : heard) n += counter.count();
    return n;
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.type)) + " -> " + (c.message ? c.message : "nothing"));
    // Holds only this case's flags. Copying every flag from it, false ones included, clears what
    // SetUp or the case before left set on the shared button.
    ButtonUpgrade probe;
    probe.constructionType = c.type;
    for (Flag f : c.flags) probe.*f = true;
    upgrade->constructionType = c.type;
    for (Flag f : {&ButtonUpgrade::parkingSpace, &ButtonUpgrade::securityCamera, &ButtonUpgrade::securityGuard,
                   &ButtonUpgrade::timeTicket, &ButtonUpgrade::buildNewTicket, &ButtonUpgrade::ticketPrice,
                   &ButtonUpgrade::seating, &ButtonUpgrade::queue, &ButtonUpgrade::reduceTime,
                   &ButtonUpgrade::gameFerrisWheel, &ButtonUpgrade::gameRollerCoaster, &ButtonUpgrade::gameBalloon,
                   &ButtonUpgrade::gameGroundFerris})
      upgrade->*f = probe.*f;
    const int before = total();
    const int clicks = Sounds("up click");
    upgrade->HandlerEventClickButton();
    EXPECT_EQ(Sounds("up click"), clicks + 1);
    if (!c.message) {
      EXPECT_EQ(total(), before);
      EXPECT_FALSE(upgrade->GetUpgradeMessage().has_value());
      continue;
    }
    ASSERT_EQ(total(), before + 1);
    MessageCounter& got = heard[c.message];
    ASSERT_GT(got.count(), 0);
    const std::any& payload = got.payloads.back();
    // The pointer form of any_cast gives null instead of throwing when there is no int inside, so
    // it also tells the cases with a payload from those without.
    if (const int* expected = std::any_cast<int>(&c.payload)) {
      ASSERT_TRUE(std::any_cast<int>(&payload)) << "a boxed int";
      EXPECT_EQ(std::any_cast<int>(payload), *expected);
    } else {
      EXPECT_FALSE(payload.has_value());
    }
  }
}

TEST_F(ButtonUpgradeTest, AHeldPressRepeatsFromHalfASecondDownToTwoHundredthsOfASecond) {
  // Intervals 0.5, 0.46, ... 0.06 s, then 0.02 s for every further repeat: the sends fall at 0.5, 0.96,
  // 1.38, 1.76, 2.10, 2.40, 2.66, 2.88, 3.06, 3.20, 3.30, 3.36, 3.38, 3.40 ... s, each interval within a
  // frame of its time (the timer counts whole frames).
  host.Step();
  Listen();
  std::vector<double> expected;
  // The last of these, i = 11, gives 0.5 - 0.44 = 0.06. The twelve add up to 3.36 s and the eight
  // at the floor to 0.16 s, so the run ends near 3.52 s, well inside the 10 s limit.
  for (int i = 0; i < 12; ++i) expected.push_back(0.5 - 0.04 * i);
  for (int i = 0; i < 8; ++i) expected.push_back(0.02);
  // Read before the press, so the first interval is measured from the press itself.
  const double t0 = Time::timeAsDouble();
  Hold();
  host.RunUntil([&] { return sent.count() >= static_cast<int>(expected.size()); }, 10.0);
  ASSERT_EQ(sent.count(), static_cast<int>(expected.size()));
  double previous = t0;
  double sum = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("repeat " + std::to_string(i + 1));
    const double interval = sent.times[i] - previous;
    EXPECT_GE(interval, expected[i] - 1e-6);
    EXPECT_LE(interval, expected[i] + kFrame);
    sum += expected[i];
    // Each interval may overrun by up to a frame and the overruns add up, so the margin grows with
    // the count: the third send is due at 0.5 + 0.46 + 0.42 = 1.38 s, give or take three frames.
    EXPECT_NEAR(sent.times[i] - t0, sum, (i + 1) * kFrame);
    previous = sent.times[i];
  }
  EXPECT_NEAR(upgrade->_timeVelocity, 0.02f, 1e-6f) << "the floor";
  EXPECT_EQ(std::any_cast<int>(sent.payloads.front()), 6) << "each repeat is a whole upgrade";

  // Released: back to idle, the next hold starts at 0.5 s again.
  upgrade->OnPointerUp({});
  const int n = sent.count();
  host.RunFor(1.0);
  EXPECT_EQ(sent.count(), n);
  EXPECT_FLOAT_EQ(upgrade->_timeVelocity, 0.5f);
  const double t1 = Time::timeAsDouble();
  // No enter is needed, since the pointer has not left the button since Hold.
  upgrade->OnPointerDown({});
  host.RunUntil([&] { return sent.count() > n; }, 2.0);
  EXPECT_NEAR(sent.times.back() - t1, 0.5, kFrame);
}

TEST_F(ButtonUpgradeTest, BeforeTheMainTutorialIsDoneAHoldDoesNotRepeatButEachTapUpgrades) {
  GameDataManager::SetIsTutorialShowed(false);
  // With the tutorial done, three seconds would be long enough for up to eight repeats, the eighth
  // being due at 2.88 s.
  ListenAndHoldFor(3.0);
  EXPECT_EQ(sent.count(), 0);
  // The release alone sends nothing; the two upgrades counted below come from the two clicks.
  upgrade->OnPointerUp({});
  upgrade->OnPointerClick({});
  upgrade->OnPointerClick({});
  EXPECT_EQ(sent.count(), 2);
}

TEST_F(ButtonUpgradeTest, AHoldPausesWhileTheButtonTakesNoTapsAndGoesOnWhenItDoesAgain) {
  host.Step();
  Listen();
  // The popup greys the button out once the money is spent: here, after the second upgrade.
  MessageBus::Current().AddListener("CAR_PARK_UPGRADE_PARKING_SPACE", [this](const Message&) {
    if (sent.count() == 2) button->SetInteractable(false);
  });
  Hold();
  host.RunFor(3.0);
  ASSERT_EQ(sent.count(), 2) << "no repeat once the button refuses taps";
  upgrade->OnPointerClick({});
  EXPECT_EQ(sent.count(), 2) << "nor a tap";
  const float interval = upgrade->_timeVelocity;
  // Two repeats have shortened it: 0.5 - 2 * 0.04 = 0.42.
  EXPECT_FLOAT_EQ(interval, 0.42f) << "the interval is kept while paused";

  // Money comes in while the finger is still down.
  button->SetInteractable(true);
  const double t0 = Time::timeAsDouble();
  host.RunUntil([&] { return sent.count() == 3; }, 2.0);
  // Only an upper bound, so the test holds whether or not time counted before the pause goes
  // towards this repeat.
  EXPECT_LE(Time::timeAsDouble() - t0, interval + kFrame) << "the hold goes on at its pace";

  // A canvas group above that takes no taps stops it just as well.
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  const int n = sent.count();
  host.RunFor(2.0);
  EXPECT_EQ(sent.count(), n);
}

TEST_F(ButtonUpgradeTest, OutsideTheButtonTheHoldPausesAndAClosedPopupForgetsThePress) {
  // Falls between the first repeat at 0.5 s and the second at 0.96 s, so the pointer leaves
  // partway through an interval.
  ListenAndHoldFor(0.7);
  ASSERT_EQ(sent.count(), 1);
  upgrade->OnPointerExit({});
  host.RunFor(2.0);
  EXPECT_EQ(sent.count(), 1) << "paused outside";
  EXPECT_FLOAT_EQ(upgrade->_timeVelocity, 0.46f) << "interval kept";
  upgrade->OnPointerEnter({});
  // Long enough for one repeat but not two: the pending one comes within 0.46 s, and the next
  // needs another 0.42 s even if the 0.2 s from before the exit still counts.
  host.RunFor(0.5);
  EXPECT_EQ(sent.count(), 2) << "back over the button it goes on";

  // The popup closes under the finger: reopened, the button is idle.
  button->gameObject()->SetActive(false);
  // No OnPointerUp is sent and no frame runs in between, so switching the object off and on must
  // itself clear the press and the interval.
  button->gameObject()->SetActive(true);
  host.RunFor(2.0);
  EXPECT_EQ(sent.count(), 2);
  EXPECT_FALSE(upgrade->_isPointerDown);
  EXPECT_FLOAT_EQ(upgrade->_timeVelocity, 0.5f);
}

TEST_F(ButtonUpgradeTest, ThePointerTapsAndHoldsTheButtonOnScreen) {
  CreateObject("EventSystem")->AddComponent<PointerRouter>();
  Input::SetPlatform(Platform::Android);
  host.Step();
  Listen();
  const Vec2 centre = button->gameObject()->GetComponent<RectTransform>()->screenRect().center();
  Input::FeedPointerDown(centre);
  // Both are fed before a frame runs, so the press is far too short to repeat and the one upgrade
  // comes from the click.
  Input::FeedPointerUp(centre);
  host.Step(2);
  EXPECT_EQ(sent.count(), 1) << "a tap upgrades once";
  EXPECT_EQ(Sounds("up click"), 1);

  Input::FeedPointerDown(centre);
  host.Step();
  // The step above has already moved the clock past the press, so the start is set back by one
  // frame at 60 per second; the wider margins below cover the rest.
  const double t0 = Time::timeAsDouble() - 1.0 / 60.0;
  host.RunFor(1.0);
  ASSERT_EQ(sent.count(), 3) << "repeats at 0.5 and 0.96 s";
  // Index 0 is the earlier tap, so the held repeats are at 1 and 2; a third, due at 1.38 s, falls
  // outside the one-second run.
  EXPECT_NEAR(sent.times[1] - t0, 0.5, 2 * kFrame);
  EXPECT_NEAR(sent.times[2] - t0, 0.96, 3 * kFrame);
  Input::FeedPointerUp(centre);
  host.Step(2);
  EXPECT_EQ(sent.count(), 4) << "the release over the button is a tap too";
  host.RunFor(1.0);
  EXPECT_EQ(sent.count(), 4);
}

}  // namespace
}  // namespace cretacea::test
