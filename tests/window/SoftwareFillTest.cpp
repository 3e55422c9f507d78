// The banded software fill draws exactly what the single-threaded fill drew before it: the park after
// some play, its HUD in three scripts and an open popup are filled by both and compared pixel by pixel,
// with several band counts on a pool of its own and on the shared pool, twice over.
#include "core/CameraHandler.h"
#include "platform/camera/Screen.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/text/FontTextEngine.h"
#include "platform/thread/WorkerPool.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiRasterizer.h"
#include "reference/ReferenceSceneRaster.h"
#include "reference/ReferenceUiRasterizer.h"
#include "ui/EntranceTicketInfoPopup.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace cretacea {
namespace {

// Empty when the images are the same; else how many pixels differ and where the first is.
std::string Difference(const PixelBuffer& expected, const PixelBuffer& actual) {
  if (expected.width() != actual.width() || expected.height() != actual.height())
    return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
  if (std::memcmp(expected.data(), actual.data(), expected.pitch() * static_cast<size_t>(expected.height())) == 0)
    return {};
  int count = 0, firstX = -1, firstRow = -1;
  for (int row = 0; row < expected.height(); ++row)
    for (int x = 0; x < expected.width(); ++x)
      if (!(expected.At(x, row) == actual.At(x, row)) && count++ == 0) {
        firstX = x;
        firstRow = row;
      }
  return std::to_string(count) + " pixels differ, the first at " + std::to_string(firstX) + "," +
         std::to_string(firstRow);
}

class SoftwareFillTest : public test::ParkTest, public ::testing::WithParamInterface<const char*> {
 protected:
  SoftwareFillTest() : ParkTest(19) {}
  void SetUp() override {
    ParkTest::SetUp();
    // The real fonts give the glyph atlases the HUD is drawn with; without them the fixed metrics.
    fonts = FontTextEngine::CreateDefault();
    if (fonts) TextEngine::SetCurrent(fonts.get());
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    ParkTest::TearDown();
    TextEngine::SetCurrent(nullptr);
    fonts.reset();
  }

  void Open(const std::string& language) {
    prefs.SetString("Language", language);
    OpenGame();
    host.RunFor(40.0);  // guests in, rides running, the loading cover gone
  }

  // The frame as it stands, filled the old way and the banded way with several band counts.
  void ExpectTheSameFill(const std::string& what) {
    SceneRenderer park;
    FrameDescription frame;
    BuildFrame(park, frame);
    ASSERT_GT(frame.park.faces.size(), 100u) << what;
    ASSERT_GT(frame.ui.indices.size(), 100u) << what;
    PixelBuffer expected, expectedPark;
    reference::ReferenceSceneRaster().Raster(frame.park, expectedPark);
    expected = expectedPark;
    reference::ReferenceUiRasterizer().Draw(frame.ui, expected);

    WorkerPool pool(3);
    struct Setting {
      WorkerPool* pool;
      int bands;  // 0: the renderer's own choice
    };
    for (const Setting s : {Setting{&pool, 1}, Setting{&pool, 7}, Setting{&pool, 1920}, Setting{nullptr, 0},
                            Setting{nullptr, 0}}) {
      SCOPED_TRACE(what + ", " + std::to_string(s.bands) + " bands" + (s.pool ? " on a pool of 4 lanes" : ""));
      PixelBuffer image(5, 5);  // another size first: the fill resizes it
      park.SetWorkers(s.pool);
      park.SetBands(s.bands);
      park.Raster(frame.park, image);
      EXPECT_EQ(Difference(expectedPark, image), "") << "the park";
      UiRasterizer ui;
      ui.SetWorkers(s.pool);
      ui.SetBands(s.bands);
      const UiRasterizer::Stats stats = ui.Draw(frame.ui, image);
      EXPECT_EQ(Difference(expected, image), "") << "the park and the interface";
      PixelBuffer again = expectedPark;
      EXPECT_EQ(reference::ReferenceUiRasterizer().Draw(frame.ui, again).triangles, stats.triangles);
    }
  }

  std::unique_ptr<FontTextEngine> fonts;
};

TEST_P(SoftwareFillTest, TheParkAndItsHudFillAsBefore) {
  Open(GetParam());
  ExpectTheSameFill(std::string("the HUD in ") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, SoftwareFillTest, ::testing::Values("English", "Japanese", "Thai"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

class SoftwareFillPopupTest : public SoftwareFillTest {};

TEST_F(SoftwareFillPopupTest, AnOpenPopupOverTheParkFillsAsBefore) {
  Open("English");
  GameObject* booth = World::Current().Find("TicketBooth3");
  ASSERT_NE(booth, nullptr);
  CameraHandler::instance()->transform()->SetPosition(booth->transform()->position() + CameraHandler::kLookOffset);
  ASSERT_TRUE(InputInjector::TapObject("TicketBooth3"));
  host.RunFor(0.25);  // halfway through the popup's opening: scaled, translucent
  ExpectTheSameFill("the popup opening");
  host.RunFor(1.0);
  auto* popup = World::Current().FindObjectOfType<EntranceTicketInfoPopup>(true);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->state(), ConstructionPopupBase::State::Open);
  ExpectTheSameFill("the popup open");
}

}  // namespace
}  // namespace cretacea
