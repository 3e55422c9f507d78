// The park camera: pan box and glide, pinch, the freeze under full-screen popups and after an island
// purchase, flights to objects and camera spots, and the zoom-outs back to the default and for the tutorial.
#include "SceneServicesTestBase.h"

#include "constructions/IslandData.h"
#include "core/CameraHandler.h"
#include "core/Master.h"
#include "platform/bus/MessageBus.h"
#include "platform/tween/TweenGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace cretacea::test {
namespace {

// Feeds pointer, touch and scroll input to a park camera that looks straight down, and reads its
// position and size after each step.
class CameraHandlerTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    // The camera does not pan before the tutorial is done, so it counts as done unless a test
    // resets the engine.
    GameDataManager::SetIsTutorialShowed(true);
  }

  // The park camera as the scene makes it; its creation step runs at once, its start on the next step.
  CameraHandler* MakeHandler(float zoomMin = 2.f, float zoomMax = 30.f, float size = 10.f) {
    // Tests that restart the engine lose the screen and the progress flags with it.
    Screen::SetSize(1000, 1000);
    GameDataManager::SetIsTutorialShowed(true);
    Camera* cam = MakeTopDownCamera(Vec3(0.f, 90.f, 0.f), size);
    auto* h = cam->gameObject()->AddComponent<CameraHandler>();
    h->zoomOutMin = zoomMin;
    h->zoomOutMax = zoomMax;
    h->cameraMinX = -80.f;
    h->cameraMaxX = 20.f;
    // Both height limits are 90, which pins the camera's height while x and z stay free within the
    // box.
    h->cameraMinY = 90.f;
    h->cameraMaxY = 90.f;
    h->cameraMinZ = -60.f;
    h->cameraMaxZ = 40.f;
    host.Step();  // start: the camera goes to its start position
    return h;
  }

  static Vec3 Pos(CameraHandler* h) { return h->transform()->position(); }
  static float Size(CameraHandler* h) { return h->cam->orthographicSize; }

  // Press at the screen centre, move by `pixels` over `frames` frames, then release.
  void Drag(Vec2 pixels, int frames = 10, bool release = true) {
    // Starts at the screen centre and moves in equal parts, so 100 pixels over 10 frames are 10 a
    // frame. With the press and the release, the default drag takes 12 steps, or 0.2 s, which
    // matters where a test counts time.
    Vec2 p(500.f, 500.f);
    // The press gets a step of its own, so the camera has a starting point before the first
    // movement arrives.
    Input::FeedPointerDown(p);
    host.Step();
    for (int i = 1; i <= frames; ++i) {
      Input::FeedPointerMove(p + pixels * (static_cast<float>(i) / frames));
      host.Step();
    }
    if (release) {
      Input::FeedPointerUp(p + pixels);
      host.Step();
    }
  }

  static void OpenPopup(ConstructionType type) { MessageBus::Current().Send("OpenPopupConstruction_", type); }
};

// Called after each step of a long drag, so even a single frame outside the box is caught. The
// height is compared as equal because its two limits coincide.
void ExpectInsideBox(const Vec3& p, const CameraHandler* h) {
  EXPECT_GE(p.x, h->cameraMinX);
  EXPECT_LE(p.x, h->cameraMaxX);
  EXPECT_GE(p.z, h->cameraMinZ);
  EXPECT_LE(p.z, h->cameraMaxZ);
  EXPECT_FLOAT_EQ(p.y, 90.f);
}

TEST_F(CameraHandlerTest, StartsAtTheParkViewWithoutTheIntroTweenAndFrozenPanUntilTheTutorialIsDone) {
  auto* h = MakeHandler();
  EXPECT_EQ(CameraHandler::instance(), h);
  EXPECT_EQ(Pos(h), CameraHandler::kStartPosition);
  EXPECT_TRUE(h->isEnablePanCamera);

  // The second half starts without the tutorial flag. It builds the camera by hand because
  // `MakeHandler` would set the flag.
  Engine::Reset();
  Camera* cam = MakeTopDownCamera();
  cam->gameObject()->AddComponent<TweenGroup>();
  auto* first = cam->gameObject()->AddComponent<CameraHandler>();
  // The second step leaves time for the tween removed at the start to be really gone.
  host.Step(2);
  EXPECT_FALSE(first->isEnablePanCamera);
  EXPECT_EQ(cam->gameObject()->GetComponent<TweenGroup>(), nullptr) << "the intro tween is removed";
}

TEST_F(CameraHandlerTest, DragPansOppositeTheFingerAndGlidesOnAfterRelease) {
  auto* h = MakeHandler();
  const Vec3 start = Pos(h);
  Drag(Vec2(100.f, 0.f));  // the finger moves right: the park follows it, the camera goes left
  const Vec3 released = Pos(h);
  EXPECT_LT(released.x, start.x - 1.f);
  EXPECT_NEAR(released.z, start.z, 1e-3f);
  // The flag stays on after the release: it stands for the glide as well as for the drag.
  EXPECT_TRUE(h->panFlag());

  host.Step();
  const Vec3 glide1 = Pos(h);
  host.Step();
  const Vec3 glide2 = Pos(h);
  EXPECT_LT(glide1.x, released.x) << "the glide carries on in the drag's direction";
  // The two differences are the distances of consecutive glide steps; the later one must be
  // shorter.
  EXPECT_LT(glide1.x - glide2.x, released.x - glide1.x) << "and slows down";

  // The next press ends the glide.
  Input::FeedPointerDown(Vec2(500.f, 500.f));
  host.Step();
  EXPECT_FALSE(h->panFlag());
}

TEST_F(CameraHandlerTest, PanAndGlideNeverLeaveTheBox) {
  auto* h = MakeHandler();
  // At size 10 a drag of 5000 pixels spans 100 world units, as much as the box measures in x (-80
  // to 20) and in z (-60 to 40), so the limits come into play in each direction.
  for (Vec2 pixels : {Vec2(5000.f, 0.f), Vec2(-5000.f, 0.f), Vec2(0.f, 5000.f), Vec2(0.f, -5000.f)}) {
    Vec2 p(500.f, 500.f);
    Input::FeedPointerDown(p);
    host.Step();
    for (int i = 1; i <= 10; ++i) {
      Input::FeedPointerMove(p + pixels * (i / 10.f));
      host.Step();
      ExpectInsideBox(Pos(h), h);
    }
    Input::FeedPointerUp(p + pixels);
    // One second of glide after each release, since the leftover speed could carry the camera out
    // as well as the drag.
    for (int i = 0; i < 60; ++i) {
      host.Step();
      ExpectInsideBox(Pos(h), h);
    }
  }
  // The last drag (finger down the screen) pushed the camera against the far z bound.
  EXPECT_FLOAT_EQ(Pos(h).z, h->cameraMaxZ);
}

TEST_F(CameraHandlerTest, ScrollAndZoomStayWithinTheZoomLimits) {
  auto* h = MakeHandler(2.f, 30.f, 10.f);
  Input::FeedScroll(3.f);
  host.Step();
  // Each unit of scroll takes 1 off the size: 10 - 3 = 7.
  EXPECT_FLOAT_EQ(Size(h), 7.f) << "scrolling away zooms in";
  // A positive amount zooms in. Steps far larger than the range must stop exactly at the limits, 2
  // and 30.
  h->Zoom(100.f);
  EXPECT_FLOAT_EQ(Size(h), 2.f);
  h->Zoom(-100.f);
  EXPECT_FLOAT_EQ(Size(h), 30.f);
}

TEST_F(CameraHandlerTest, PinchZoomsAndTheRemainingFingerDoesNotPanUntilAFreshPress) {
  auto* h = MakeHandler(2.f, 30.f, 10.f);
  // Finger 0 is also the primary pointer.
  Input::FeedPointerDown({400.f, 500.f});
  // The first finger is fed both as pointer and as touch, as a device reports it, so panning and
  // pinching compete for the same input.
  Input::FeedTouchDown(0, {400.f, 500.f});
  Input::FeedTouchDown(1, {600.f, 500.f});
  host.Step();
  Input::FeedPointerMove({350.f, 500.f});
  Input::FeedTouchMove(0, {350.f, 500.f});
  Input::FeedTouchMove(1, {650.f, 500.f});
  host.Step();
  EXPECT_TRUE(h->isPinch);
  // The fingers move from 200 to 300 pixels apart. At 0.03 per pixel that is 3 off the size, from
  // 10 to 7.
  EXPECT_NEAR(Size(h), 10.f - 100.f * 0.03f, 1e-4f) << "spreading by 100 pixels zooms in by 3";

  // The second finger lifts; the first one moves on but must not drag the park.
  Input::FeedTouchUp(1, {650.f, 500.f});
  host.Step(2);
  // Taken two steps after the second finger lifts, so the move that follows is made by the
  // remaining finger alone.
  const Vec3 held = Pos(h);
  for (int i = 1; i <= 10; ++i) {
    Input::FeedPointerMove({350.f + 20.f * i, 500.f});
    Input::FeedTouchMove(0, {350.f + 20.f * i, 500.f});
    host.Step();
  }
  // Compared exactly: 200 pixels of movement by the remaining finger must not shift the camera at
  // all. Otherwise the park would jump at the end of a pinch.
  EXPECT_EQ(Pos(h), held);

  Input::FeedPointerUp({550.f, 500.f});
  Input::FeedTouchUp(0, {550.f, 500.f});
  host.Step(2);
  EXPECT_FALSE(h->isPinch);
  const Vec3 before = Pos(h);
  Drag(Vec2(100.f, 0.f));
  EXPECT_LT(Pos(h).x, before.x - 1.f) << "a fresh press pans again";
}

TEST_F(CameraHandlerTest, FreshPressPansEvenWhenThePinchEndedWithTheFirstFinger) {
  auto* h = MakeHandler();
  Input::FeedPointerDown({400.f, 500.f});
  Input::FeedTouchDown(0, {400.f, 500.f});
  Input::FeedTouchDown(1, {600.f, 500.f});
  host.Step();
  // Moving one finger is enough for a pinch, because the distance between the two is what counts.
  Input::FeedTouchMove(1, {700.f, 500.f});
  host.Step();
  ASSERT_TRUE(h->isPinch);
  // The primary finger lifts while the other is still down: its release comes in a two-touch frame.
  Input::FeedPointerUp({400.f, 500.f});
  Input::FeedTouchUp(0, {400.f, 500.f});
  // This step between the two releases creates the case. If both fingers lifted in the same frame,
  // the release of the first would not meet a frame with two touches.
  host.Step();
  Input::FeedTouchUp(1, {700.f, 500.f});
  host.Step(2);
  const Vec3 before = Pos(h);
  // The release seen during the pinch must still clear the pinch's hold on panning, or this drag
  // would do nothing.
  Drag(Vec2(100.f, 0.f));
  EXPECT_LT(Pos(h).x, before.x - 1.f);
}

TEST_F(CameraHandlerTest, FullScreenPopupsFreezeTheCameraConstructionPopupsDoNot) {
  struct Case {
    ConstructionType type;
    bool freezes;
  };
  const Case cases[] = {{ConstructionType::SETTING, true},          {ConstructionType::MANAGERMENT, true},
                        {ConstructionType::BUILD_NEW_GAME_IN_PARK, true}, {ConstructionType::BUY_NEW_ISLAND, true},
                        {ConstructionType::MARKETING, true},        {ConstructionType::EPIC, true},
                        {ConstructionType::SHOP, true},             {ConstructionType::QUEST, true},
                        {ConstructionType::ROLLER_COASTER, false},  {ConstructionType::CAR_PARK, false},
                        {ConstructionType::ENTRANCE_TICKETS, false}};
  for (const Case& c : cases) {
    // A fresh engine per popup type, so neither an open popup nor a glide of the previous case can
    // reach the next.
    Engine::Reset();
    auto* h = MakeHandler();
    OpenPopup(c.type);
    const Vec3 before = Pos(h);
    Drag(Vec2(100.f, 0.f));
    // Works both ways: a freezing popup must leave the position exactly equal, and any other must
    // let it change.
    EXPECT_EQ(Pos(h) == before, c.freezes) << ToString(c.type);

    // A flight waits under a full-screen popup too.
    const Vec3 flightStart = Pos(h);
    // Asked for while the popup is still open. Under a freezing popup the request is accepted, but
    // five steps must not move the camera.
    h->CallbackCameraFollowPosition(CameraZoomData{Vec3(10.f, 0.f, 10.f), 1, 5.f}, true);
    host.Step(5);
    EXPECT_EQ(Pos(h) == flightStart, c.freezes) << ToString(c.type);

    MessageBus::Current().Send("ClosePopupConstruction");
    // Holds for types that never froze the camera too, as the closing message is the same for all
    // of them.
    EXPECT_FALSE(h->isShowPopup());
  }
}

TEST_F(CameraHandlerTest, FlightToAnObjectSendsItsArrivalMessageOnceAndStops) {
  auto* h = MakeHandler();
  GameObject* target = CreateObject("Ship");
  target->transform()->SetPosition({12.f, 0.f, -8.f});
  int arrivals = 0;
  Vec3 cameraAtArrival{0.f};
  // The listener notes where the camera is at the moment of the message, so the test can tell that
  // it is sent on arrival and not at take-off. It also checks that the number given with the
  // flight comes through.
  MessageBus::Current().AddListener("Dummy", [&](const Message& m) {
    ++arrivals;
    cameraAtArrival = Pos(h);
    EXPECT_EQ(m.GetInt(), 7);
  });
  h->CallbackCameraFollowPosition(target, false, CameraHandler::ArrivalMessage{"Dummy", 7});
  ASSERT_TRUE(host.RunUntil([&] { return arrivals > 0; }, 5.0));
  // The goal is the object's position plus a fixed offset, since the camera looks at it from a
  // distance.
  EXPECT_LT(Math::Distance(cameraAtArrival, target->transform()->position() + CameraHandler::kLookOffset), 0.1f);
  EXPECT_FALSE(h->isCameraFollowObject);

  // Moved only after the arrival. A flight that was still on would set off after the object and
  // might report a second arrival.
  target->transform()->SetPosition({30.f, 0.f, 30.f});
  host.RunFor(2.0);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(Pos(h), cameraAtArrival) << "the flight is over: the camera no longer follows";

  // No glide after a flight: the next release only lets go of the object.
  Drag(Vec2(0.f, 0.f), 1);
  EXPECT_FALSE(h->panFlag());
}

TEST_F(CameraHandlerTest, FlightWithoutMessageKeepsFollowingTheObjectAtFlightSpeed) {
  auto* h = MakeHandler();
  GameObject* car = CreateObject("Car");
  car->transform()->SetPosition({5.f, 0.f, 5.f});
  // Without an arrival message nothing ends the flight, and the camera stays with the object until
  // something else does.
  h->CallbackCameraFollowPosition(car, false);
  const Vec3 before = Pos(h);
  host.Step();
  // The flight covers 70 units a second, so one step of 1/60 s moves the camera by about 1.17.
  EXPECT_NEAR(Math::Distance(Pos(h), before), 70.f / 60.f, 1e-3f);
  host.RunFor(3.0);
  EXPECT_LT(Math::Distance(Pos(h), car->transform()->position() + CameraHandler::kLookOffset), 1e-3f);
  // Moved after the camera has caught up, to show that the goal is read again during the flight
  // and not fixed at its start.
  car->transform()->SetPosition({-20.f, 0.f, 10.f});
  host.RunFor(3.0);
  EXPECT_LT(Math::Distance(Pos(h), car->transform()->position() + CameraHandler::kLookOffset), 1e-3f);
  EXPECT_TRUE(h->isCameraFollowObject);
}

TEST_F(CameraHandlerTest, FlightEndsWhenItsObjectIsDestroyed) {
  LogCapture cap;
  auto* h = MakeHandler();
  GameObject* guest = CreateObject("Guest");
  guest->transform()->SetPosition({40.f, 0.f, 40.f});
  int arrivals = 0;
  MessageBus::Current().AddListener("Arrived", [&](const Message&) { ++arrivals; });
  h->CallbackCameraFollowPosition(guest, false, CameraHandler::ArrivalMessage{"Arrived", {}});
  // Ten steps cover about 11.7 units, so the camera is still on its way when the object
  // disappears.
  host.Step(10);
  Destroy(guest);
  host.Step(2);
  EXPECT_FALSE(h->isCameraFollowObject);
  const Vec3 stopped = Pos(h);
  host.RunFor(1.0);
  // The camera stays where the loss of the object left it; it neither flies on to the last known
  // place nor jumps back.
  EXPECT_EQ(Pos(h), stopped);
  // Losing the object is not an arrival, so the message must not go out, and the loss must not be
  // logged as an error.
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(cap.Errors(), 0);

  // Panning works again.
  Drag(Vec2(100.f, 0.f));
  EXPECT_LT(Pos(h).x, stopped.x - 1.f);
}

TEST_F(CameraHandlerTest, ZoomFlightToASpotZoomsInHoldsThenZoomsBackToTheRememberedSize) {
  auto* h = MakeHandler(2.f, 30.f, 20.f);
  const CameraZoomData spot{Vec3(10.f, 0.f, -5.f), 1, 8.f};
  // The size at take-off, here 20, is remembered as the one to come back to.
  h->CallbackCameraFollowPosition(spot, true);
  EXPECT_FLOAT_EQ(h->defaultCameraZoom(), 20.f);
  EXPECT_TRUE(h->isZoomIn());
  host.Step();
  // Zooming runs at 50 a second, so one step takes about 0.83 off the size.
  EXPECT_NEAR(Size(h), 20.f - 50.f / 60.f, 1e-4f);

  host.RunFor(3.0);
  // Steps of 0.83 from 20 do not hit 8 exactly: after 15 steps the size is 7.5. The two bounds
  // allow an overshoot of less than one step.
  EXPECT_LE(Size(h), 8.f);
  EXPECT_GT(Size(h), 8.f - 50.f / 60.f - 1e-4f) << "it stops at the first step at or below the spot's size";
  EXPECT_LT(Math::Distance(Pos(h), spot.position + CameraHandler::kLookOffset), 1e-3f);
  EXPECT_TRUE(h->isCameraFollowObject) << "it holds at the spot until told to come back";

  // Pan input is ignored during the flight.
  const Vec3 atSpot = Pos(h);
  Drag(Vec2(200.f, 0.f));
  EXPECT_EQ(Pos(h), atSpot);

  // The way back is a zoom with negative speed; the flight ends once the remembered size is
  // reached, again with at most one step of overshoot.
  h->CallBackMoveToDefault();
  EXPECT_LT(h->speedZoom(), 0.f);
  ASSERT_TRUE(host.RunUntil([&] { return !h->isCameraFollowObject; }, 3.0));
  EXPECT_GE(Size(h), 20.f);
  EXPECT_LT(Size(h), 20.f + 50.f / 60.f + 1e-4f);
}

TEST_F(CameraHandlerTest, ComingBackTwiceStillZoomsOut) {
  auto* h = MakeHandler(2.f, 30.f, 20.f);
  h->CallbackCameraFollowPosition(CameraZoomData{Vec3(0.f), 1, 10.f}, true);
  host.RunFor(1.0);
  h->CallBackMoveToDefault();
  // A repeated request must keep the direction outwards. If it turned the sign of the speed
  // around, the camera would zoom in again and never reach 20.
  h->CallBackMoveToDefault();
  EXPECT_TRUE(host.RunUntil([&] { return !h->isCameraFollowObject; }, 3.0));
  EXPECT_GE(Size(h), 20.f);
}

TEST_F(CameraHandlerTest, TutorialZoomOutIsSlowForTwoSecondsAndEndsAtTheWidestReachableSize) {
  struct Case {
    float zoomMax;
    float expectedEnd;
  };
  // The tutorial aims for 31. With a limit of 30 that size cannot be reached, so the flight must
  // end at 30 or it would go on for good; with a limit of 40 it ends at 31.
  for (const Case& c : {Case{30.f, 30.f}, Case{40.f, 31.f}}) {
    Engine::Reset();
    auto* h = MakeHandler(2.f, c.zoomMax, 20.f);
    h->CallbackCameraFollowPosition(CameraZoomData{Vec3(0.f), 1, 10.f}, true);
    host.RunFor(1.0);
    h->CallBackMoveToDefaultTutorial();
    EXPECT_FLOAT_EQ(h->speedZoom(), -30.f);
    // The tutorial replaces the remembered 20, so later returns to the default use 31.
    EXPECT_FLOAT_EQ(h->defaultCameraZoom(), 31.f);
    host.RunFor(1.9);
    // Read at 1.9 s and again at 2.1 s, on either side of the two seconds after which the speed
    // changes from 30 to 50.
    EXPECT_FLOAT_EQ(h->speedZoom(), -30.f);
    host.RunFor(0.2);
    EXPECT_FLOAT_EQ(h->speedZoom(), -50.f);
    ASSERT_TRUE(host.RunUntil([&] { return !h->isCameraFollowObject; }, 5.0)) << "max " << c.zoomMax;
    EXPECT_GE(Size(h), c.expectedEnd);
    EXPECT_LE(Size(h), c.zoomMax);
  }
}

// Sets the scene as it is right after a second island was bought: two islands in the saved
// progress, a hidden banner and the reset flag raised.
class CameraIslandBannerTest : public CameraHandlerTest {
 protected:
  void SetUp() override {
    CameraHandlerTest::SetUp();
    UseTable("Key,English,German\nisland_two,Lost Valley,Verlorenes Tal\nrevenue_upper,REVENUE,EINNAHMEN\n");
    FinishedTutorial();
    // Saved before the store is made, so that the store finds two islands when it loads.
    prefs.SetInt("CurrentAmountIsland", 2);
    GameDataAssets assets = SmallPark();
    // The title is a key into the text table above, and the banner must show its translation.
    // Index 1 is the second island.
    assets.islandData->lstIslandData[1].title = "island_two";
    MakeStore(assets);
    CreateObject("Master")->AddComponent<Master>();
    GameObject* manager = CreateObject("ConstructionManager");
    // The object names and their nesting matter, because the camera code is given no pointer to
    // the banner and has to find it.
    banner = CreateObject("new island ui", manager->transform());
    // Hidden at first, so a visible banner proves that the camera's start has switched it on.
    banner->SetActive(false);
    GameObject* name = CreateObject("name island", banner->transform());
    nameText = name->AddComponent<Label>();
    name->AddComponent<LocalizedText>();
    revenueText = CreateObject("revenueTxt", banner->transform())->AddComponent<Label>();
    // Raised before a test creates the camera, whose start reads it. The flag is shared by the
    // whole program and stays up until the camera clears it four seconds later.
    Common::IsResetIsland = true;
  }
  GameObject* banner = nullptr;
  Label* nameText = nullptr;
  Label* revenueText = nullptr;
};

TEST_F(CameraIslandBannerTest, AfterAnIslandPurchaseTheCameraIgnoresTouchesForFourSecondsUnderTheBanner) {
  // Built by hand, not with `MakeHandler`, because here the camera must begin high up and carry
  // the intro tween that brings it down.
  Camera* cam = MakeTopDownCamera(Vec3(0.f, 150.f, 0.f), 10.f);
  auto* intro = cam->gameObject()->AddComponent<TweenGroup>();
  TweenEntry drop;
  drop.end = CameraHandler::kStartPosition;
  drop.duration = 2.f;
  intro->entries.push_back(drop);
  auto* h = cam->gameObject()->AddComponent<CameraHandler>();
  host.Step();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(nameText->text(), "Lost Valley ");
  EXPECT_EQ(revenueText->text(), "REVENUE:10%");
  // After a purchase the intro tween is kept and played, in contrast to a normal start, which
  // removes it.
  EXPECT_TRUE(intro->IsPlaying());

  host.RunFor(2.5);  // the intro tween has brought the camera down
  const Vec3 landed = Pos(h);
  EXPECT_LT(Math::Distance(landed, CameraHandler::kStartPosition), 1e-3f);
  // At 2.5 s the tween is over, so only the freeze can hold the camera still during this drag.
  Drag(Vec2(100.f, 0.f));
  EXPECT_EQ(Pos(h), landed) << "frozen while the banner shows";
  EXPECT_TRUE(Common::IsResetIsland);

  // 2.5 s, the drag's 0.2 s and this 1.5 s make 4.2 s, just past the four seconds of the freeze.
  host.RunFor(1.5);
  EXPECT_FALSE(Common::IsResetIsland);
  Drag(Vec2(100.f, 0.f));
  EXPECT_LT(Pos(h).x, landed.x - 1.f);

  // The island name follows a change of language.
  Localization::SetLanguage("German");
  host.Step();
  EXPECT_EQ(nameText->text(), "Verlorenes Tal ");
}

TEST_F(CameraIslandBannerTest, AMissingBannerIsLoggedAndTheCameraIsStillReleased) {
  LogCapture cap;
  // Removed together with its labels before the camera is made, so the search for it at the start
  // finds nothing.
  Destroy(banner);
  host.Step();
  MakeTopDownCamera()->gameObject()->AddComponent<CameraHandler>();
  host.Step();
  EXPECT_EQ(cap.Count(LogLevel::Error, "new island ui"), 1);
  // The release must not depend on the banner. If the flag stayed up, the camera would go on
  // ignoring touches.
  host.RunFor(4.1);
  EXPECT_FALSE(Common::IsResetIsland);
}

}  // namespace
}  // namespace cretacea::test
