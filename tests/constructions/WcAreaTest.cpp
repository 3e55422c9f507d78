// The restroom: the chance to go in, the time inside, the sound for the first of two visitors, the
// bubble 2 s after leaving, the purchases that change nothing, the trial and the end of the restroom.
#include "SideStopKit.h"
#include "constructions/RestroomUpgrade.h"
#include "constructions/WcArea.h"

namespace cretacea::test {
namespace {

// Adds a restroom builder, a recorder for the bubbles and the one sound clip the restroom plays.
// `bubbles` stays null until `Restroom` has run.
class WcAreaTest : public SideStopTest {
 protected:
  void SetUp() override {
    SideStopTest::SetUp();
    AudioToolkit::Current().RegisterClip({"FartFX", 1.f, "", false, ""});
    // Clears the play records after the base setup, so that the `PlayCount` checks start from
    // zero.
    AudioToolkit::Current().ClearRecords();
  }
  // Builds a restroom with a single stop, so visitors of one test share the same node. Both
  // chances are percentages from 0 to 100. The bubble chance is 0 unless a test asks for it, and
  // each test steps the host once before it uses the result.
  WcArea* Restroom(float percentage, float bubbleChance = 0.f) {
    BuildScope build;
    bubbles = CreateObject("BubbleTextManager")->AddComponent<FakeBubbles>();
    GameObject* go = CreateObject("WcArea");
    auto* wc = go->AddComponent<WcArea>();
    wc->slotList = {StopNode(0)};
    wc->percentage = percentage;
    wc->percentageOfBubbleWC = bubbleChance;
    go->AddComponent<RestroomUpgrade>();
    return wc;
  }
  FakeBubbles* bubbles = nullptr;
};

TEST_F(WcAreaTest, TheChanceDecidesWhoGoesIn) {
  for (float percentage : {0.f, 100.f}) {
    SCOPED_TRACE(percentage);
    // Gives each chance a fresh world. The test framework's own SetUp and TearDown enclose both
    // passes, so the fixture must bear being set up again inside a test.
    SetUp();
    WcArea* wc = Restroom(percentage);
    host.Step();
    std::vector<double> done;
    for (int i = 0; i < 10; ++i) wc->ExecuteLogic(Visitor(), Recorder(done));
    // No step has run since the ten calls. At chance 0 the callbacks have therefore run inside
    // `ExecuteLogic` itself, and at 100 none has.
    EXPECT_EQ(done.size(), percentage == 0.f ? 10u : 0u) << "those who do not go in go on at once";
    host.RunFor(4.0);
    EXPECT_EQ(done.size(), 10u);
    TearDown();
  }
}

TEST_F(WcAreaTest, AVisitIsThreeSecondsInsideThenABubbleTwoSecondsLaterWhereverTheVisitorIs) {
  WcArea* wc = Restroom(100.f, 100.f);
  host.Step();
  Guest* g = Visitor();
  // Turned a quarter beforehand, so the identity rotation checked on arrival must have been set by
  // the visit and cannot be left over.
  g->transform()->SetEulerAngles({0, 90, 0});
  std::vector<double> done;
  wc->ExecuteLogic(g, Recorder(done));
  ASSERT_TRUE(ArriveAt(g, StopNode(0)));
  const double arrived = Time::timeAsDouble();
  EXPECT_NEAR(Math::Angle(g->transform()->rotation(), Math::Identity()), 0.f, 1e-3f) << "faces no way in particular";
  EXPECT_EQ(AudioToolkit::Current().PlayCount("FartFX"), 1);
  host.RunUntil([&] { return !done.empty(); }, 5.0);
  ASSERT_EQ(done.size(), 1u);
  // The stay counts from arrival at the stop, not from the call; two frames of slack cover the
  // step in which each event is noticed.
  EXPECT_NEAR(done[0] - arrived, 3.0, 2 * kFrame);
  // The flow walks the visitor on; the bubble finds it there.
  g->transform()->SetPosition({7, 0, 7});
  host.RunUntil([&] { return !bubbles->shown.empty(); }, 5.0);
  ASSERT_EQ(bubbles->shown.size(), 1u);
  EXPECT_NEAR(bubbles->shown[0].time - done[0], 2.0, 2 * kFrame);
  // The anchor lies 3 above the visitor: moved to (7, 0, 7), the bubble shows at (7, 3, 7). A
  // position remembered from the restroom would fail here.
  EXPECT_NEAR(Math::Distance(bubbles->shown[0].at, Vec3(7, 3, 7)), 0.f, 1e-4f) << "at the visitor's bubble anchor";
  EXPECT_EQ(wc->PendingVisits(), 0);
}

TEST_F(WcAreaTest, TwoVisitorsAtOnceHearOneSoundAndEachGoesOnOnce) {
  WcArea* wc = Restroom(100.f);
  host.Step();
  std::vector<double> done;
  Guest* a = Visitor();
  Guest* b = Visitor();
  wc->ExecuteLogic(a, Recorder(done));
  wc->ExecuteLogic(b, Recorder(done));
  EXPECT_EQ(wc->PendingVisits(), 2) << "one record per visit";
  ASSERT_TRUE(ArriveAt(a, StopNode(0)));
  ASSERT_TRUE(ArriveAt(b, StopNode(0)));
  EXPECT_EQ(AudioToolkit::Current().PlayCount("FartFX"), 1) << "the second stays quiet while the first sound plays";
  host.RunFor(6.0);
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(wc->PendingVisits(), 0);
  // Once the sound has ended, the next visitor is heard again.
  Guest* c = Visitor();
  wc->ExecuteLogic(c, Recorder(done));
  ASSERT_TRUE(ArriveAt(c, StopNode(0)));
  EXPECT_EQ(AudioToolkit::Current().PlayCount("FartFX"), 2);
}

TEST_F(WcAreaTest, RestroomPurchasesChangeNeitherChanceNorTime) {
  WcArea* wc = Restroom(40.f);
  host.Step();
  MessageBus::Current().Send("RESTROOM_UPGRADE_REDUCE_TIME");
  MessageBus::Current().Send("RESTROOM_UPGRADE_SEATING");
  EXPECT_FLOAT_EQ(wc->percentage, 40.f);
  // `Restroom` does not set this field, so 3 is the restroom's own value and must survive both
  // messages.
  EXPECT_FLOAT_EQ(wc->delayOutSecond, 3.f);
}

TEST_F(WcAreaTest, TheTrialSendsAFreshVisitorInAndBackToThePool) {
  // With chance 0, the visitor can be kept inside only because the trial raises the chance to 100.
  WcArea* wc = Restroom(0.f);
  host.Step();
  wc->SpawnGuestAndGoToWc();
  EXPECT_FLOAT_EQ(wc->percentage, 100.f);
  ASSERT_EQ(GuestsOut(), 1);
  host.RunFor(1.0);
  EXPECT_EQ(GuestsOut(), 1) << "inside";
  host.RunFor(4.0);
  EXPECT_EQ(GuestsOut(), 0);
}

TEST_F(WcAreaTest, ARemovedRestroomEndsItsVisitsAndAReusedVisitorIsLeftAlone) {
  WcArea* wc = Restroom(100.f, 100.f);
  host.Step();
  std::vector<double> done;
  Guest* g = Visitor();
  wc->ExecuteLogic(g, Recorder(done));
  ASSERT_TRUE(ArriveAt(g, StopNode(0)));
  // Back in the pool and out again as someone else while inside: no callback, no bubble.
  pools->Despawn(g->gameObject());
  // The pool must hand out the very same object. The pointer kept by the restroom then still looks
  // usable while it stands for another visitor, which is the case under test.
  ASSERT_EQ(Visitor(), g);
  // Six seconds outlast the 3 s stay and the 2 s wait for the bubble together, so a late callback
  // would show up.
  host.RunFor(6.0);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(bubbles->shown.empty());
  // The restroom goes while a visitor is inside.
  Guest* h = Visitor();
  wc->ExecuteLogic(h, Recorder(done));
  ASSERT_TRUE(ArriveAt(h, StopNode(0)));
  // The visit of `h` is still open here, and its callback must die with the restroom.
  Destroy(wc->gameObject());
  host.RunFor(6.0);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(bubbles->shown.empty());
}

}  // namespace
}  // namespace cretacea::test
