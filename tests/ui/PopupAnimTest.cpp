// The construction popups' animation: the camera spot picked from a construction's zoom list by its
// level, the slide and fade of the content with the camera's flight there and back, and the purchase
// buttons' paint.
#include "PopupKit.h"

#include "constructions/CarParkContent.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/CameraHandler.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/object/Transform.h"
#include "ui/PaintPurchaseButton.h"

namespace cretacea::test {
namespace {

// Builds a zoom list whose entries can be told apart by more than their level: entry i has size 10
// + i and x = 100 * i. Spots({0, 2, 5}) ends with level 5, size 12 at (200, 1, 50).
std::vector<CameraZoomData> Spots(std::initializer_list<int> levels) {
  std::vector<CameraZoomData> out;
  int i = 0;
  for (int level : levels) {
    CameraZoomData d;
    d.level = level;
    d.size = 10.f + static_cast<float>(i);
    d.position = Vec3(100.f * static_cast<float>(i), 1.f, 50.f);
    out.push_back(d);
    ++i;
  }
  return out;
}

// Keeps the store so that a test can swap the zoom lists in place; the cinema is the one
// attraction in it, at index 0 of the attraction list.
class PopupAnimTest : public PopupTest {
 protected:
  GameDataManager* store = nullptr;
  void SetUp() override {
    PopupTest::SetUp();
    store = MakeStore({Game(ConstructionType::CINEMA, 4)});
  }
};

// The pick goes from the last entry down to entry 1 and takes the first whose level is at most L +
// 1, falling back to entry 0. With levels 0, 1, 9, 2 and L = 1, entry 3 (level 2) wins at once,
// though entry 1 would fit too. With 0, 2, 5 and L = 0, both 5 and 2 exceed 1, so entry 0 is left.
TEST_F(PopupAnimTest, TheCameraSpotIsTheLastEntryAtMostOneLevelAboveTheConstructions) {
  struct Case {
    const char* name;
    ConstructionType type;
    std::vector<CameraZoomData> spots;
    int level;
    // Index into spots of the expected entry, not a level.
    size_t entry;
  };
  const std::vector<Case> cases = {
      {"car park at level 0: no entry after 0 is within one level", ConstructionType::CAR_PARK, Spots({0, 2, 5}), 0, 0},
      {"car park one level below an entry", ConstructionType::CAR_PARK, Spots({0, 2, 5}), 1, 1},
      {"car park well past the last entry", ConstructionType::CAR_PARK, Spots({0, 2, 5}), 10, 2},
      {"every entry after 0 above L + 1: entry 0 whatever its level", ConstructionType::CAR_PARK, Spots({3, 7, 9}), 0, 0},
      {"the scan starts at the last entry", ConstructionType::CAR_PARK, Spots({0, 1, 9, 2}), 1, 3},
      {"a single entry", ConstructionType::CAR_PARK, Spots({4}), 0, 0},
      {"entrance by booths built", ConstructionType::ENTRANCE_TICKETS, Spots({1, 2, 3, 4}), 2, 2},
      {"attraction by its ticket-price level", ConstructionType::CINEMA, Spots({0, 10, 25}), 24, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two kinds not under test get a single level 0 spot, so where a later entry is expected,
    // a list taken from the wrong kind shows up as a wrong size and position.
    store->carParkContent->lstCameraZoomData = c.type == ConstructionType::CAR_PARK ? c.spots : Spots({0});
    store->ticketBuildingData->lstCameraZoomData = c.type == ConstructionType::ENTRANCE_TICKETS ? c.spots : Spots({0});
    store->lstGameInParkData->lstGameInParkContentData[0].lstCameraZoomData =
        c.type == ConstructionType::CINEMA ? c.spots : Spots({0});
    // Each kind reads its level from its own place in the store. The others are set to 0, which
    // also clears what the previous case left behind.
    GameDataManager::SetCurrentLevelParkSpacing(c.type == ConstructionType::CAR_PARK ? c.level : 0);
    GameDataManager::SetCurrentAmountEntranceTicket(c.type == ConstructionType::ENTRANCE_TICKETS ? c.level : 0);
    GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::CINEMA,
                                                     c.type == ConstructionType::CINEMA ? c.level : 0);
    // Checked before the spot, so that a wrong level is not mistaken for a wrong scan.
    EXPECT_EQ(PopupAnim::GetLevelConstruction(c.type), c.level);
    const CameraZoomData got = PopupAnim::GetObjCameraFollow(c.type);
    const CameraZoomData& want = c.spots[c.entry];
    EXPECT_EQ(got.level, want.level);
    EXPECT_FLOAT_EQ(got.size, want.size);
    // The camera does not go to the stored position itself but to one shifted by -11 in x and -5
    // in z: entry 2 at (200, 1, 50) comes back as (189, 1, 45). Level and size are passed on
    // unchanged.
    EXPECT_EQ(got.position, want.position + Vec3(-11.f, 0.f, -5.f));
  }
}

TEST_F(PopupAnimTest, AConstructionWithoutCameraSpotsIsADataErrorAndTheCameraStays) {
  LogCapture cap;
  EXPECT_TRUE(PopupAnim::GetLstCameraData(ConstructionType::WHEEL).empty()) << "no data for the kind";
  // The car park has data but an empty zoom list here, so a zero position comes back and the error
  // is logged exactly once.
  const CameraZoomData got = PopupAnim::GetObjCameraFollow(ConstructionType::CAR_PARK);
  EXPECT_EQ(got.position, Vec3(0.f));
  EXPECT_EQ(cap.Count(LogLevel::Error, "no camera spots"), 1);
}

TEST_F(PopupAnimTest, OpeningFliesTheCameraToTheSpotAndClosingSendsItBack) {
  Screen::SetSize(1000, 1000);
  // A single spot is picked whatever the car park's level. Its size 10 lies within the handler's
  // limits of 5 and 30 and below the starting size 20, so flying there is a zoom in.
  store->carParkContent->lstCameraZoomData = Spots({0});
  {
    // The scope holds back the creation steps until the camera's tag, position, size and zoom
    // limits are all set.
    BuildScope build;
    GameObject* camGo = CreateObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(CameraHandler::kStartPosition);
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 20.f;
    auto* handler = camGo->AddComponent<CameraHandler>();
    handler->zoomOutMin = 5.f;
    handler->zoomOutMax = 30.f;
  }
  MakePopup();
  host.Step();
  auto* handler = World::Current().FindObjectOfType<CameraHandler>();
  popup->gameObject()->FindChildByName("PopupGroup")->SetActive(true);  // enabled: it finds its parts
  int opened = 0;
  // The callback is counted rather than flagged, so a second call would show as well.
  anim->OpenPopup(ConstructionType::CAR_PARK, [&] { ++opened; });
  EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.f);
  EXPECT_TRUE(handler->isZoomIn()) << "the camera zooms in on the car park's spot";
  EXPECT_TRUE(handler->isCameraFollowObject);
  // Half of the 0.3 s animation: the content has left its place, but the callback must wait for
  // the end.
  host.RunFor(0.15);
  EXPECT_EQ(opened, 0);
  EXPECT_GT(Y(), kAuthoredY);
  EXPECT_LT(canvasGroup->alpha, 0.5f) << "the fade starts slowly";
  // The other half and two frames to spare, so that frame rounding cannot leave the animation
  // short. The content ends 200 above its authored -200, at 0.
  host.RunFor(0.15 + 2 * kFrame);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(Y(), kAuthoredY + 200.f);

  int closedCalls = 0;
  anim->ClosePopup([&] { ++closedCalls; });
  EXPECT_FALSE(handler->isZoomIn()) << "back out to the park view";
  host.RunFor(0.15);
  EXPECT_LT(canvasGroup->alpha, 0.2f) << "the fade-out is quick at first";
  EXPECT_GT(Y(), kAuthoredY);
  host.RunFor(0.15 + 2 * kFrame);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_FLOAT_EQ(Y(), kAuthoredY);
  EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.f);
  // A further second with nothing to animate proves that neither callback fires again.
  host.RunFor(1.0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closedCalls, 1);
}

// Being at the maximum outranks the money: the button is then disabled but keeps the affordable
// colour, and the max label replaces both price and info. Below the maximum, the money decides
// colour and interactability together.
TEST_F(PopupAnimTest, APurchaseButtonIsPaintedForItsState) {
  struct Case {
    const char* name;
    bool atMax;
    bool acceptable;
    bool interactable;
    Vec4 colour;
    bool price, max, info;
  };
  const Case cases[] = {
      {"affordable", false, true, true, kAffordableColor, true, false, true},
      {"unaffordable", false, false, false, kUnaffordableColor, true, false, true},
      {"at its maximum", true, true, false, kAffordableColor, false, true, false},
      {"at its maximum, whatever the money", true, false, false, kAffordableColor, false, true, false},
  };
  EXPECT_EQ(kAffordableColor, Vec4(105.f / 255.f, 214.f / 255.f, 70.f / 255.f, 1.f));
  // The channels are scaled back to 0..255 and compared with a tolerance, as the division by 255
  // is not exact in floating point.
  EXPECT_NEAR(kUnaffordableColor.x * 255.f, 173.f, 0.01f);
  EXPECT_NEAR(kUnaffordableColor.y * 255.f, 179.f, 0.01f);
  EXPECT_NEAR(kUnaffordableColor.z * 255.f, 171.f, 0.01f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas and button for each case, so no state painted for the previous one can make a
    // check pass.
    GameObject* canvas = ScreenCanvas();
    Button* b = MakeButton(canvas, "Buy");
    GameObject* price = CreateObject("Price", b->transform());
    GameObject* max = CreateObject("Max", b->transform());
    // Max starts hidden while price and info start shown, so the two cases at the maximum pass
    // only if the painting switches all three.
    max->SetActive(false);
    GameObject* info = CreateObject("Info", b->transform());
    PaintPurchaseButton(*b, *b->gameObject()->GetComponent<Image>(), price, max, info, c.atMax, c.acceptable);
    EXPECT_EQ(b->interactable(), c.interactable);
    EXPECT_EQ(b->gameObject()->GetComponent<Image>()->color, c.colour);
    EXPECT_EQ(price->activeSelf(), c.price);
    EXPECT_EQ(max->activeSelf(), c.max);
    EXPECT_EQ(info->activeSelf(), c.info);
  }
  // Without its optional parts the button is still painted.
  Button* bare = MakeButton(ScreenCanvas(), "Bare");
  // Price, max and info may each be null; the button and its image are passed by reference and
  // must exist.
  PaintPurchaseButton(*bare, *bare->gameObject()->GetComponent<Image>(), nullptr, nullptr, nullptr, false, false);
  EXPECT_FALSE(bare->interactable());
}

}  // namespace
}  // namespace cretacea::test
