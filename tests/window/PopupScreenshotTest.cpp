// Each construction popup opened by a tap on its construction in the park, drawn with the real fonts in
// English, Japanese and Thai on the 1080 x 1920 portrait screen and written as PNG beside the build:
// every label on screen has a font for each of its characters, and the popup's panel is drawn over the
// park.
#include "core/CameraHandler.h"
#include "core/GameDataManager.h"
#include "platform/input/InputInjector.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CarParkInfoPopup.h"
#include "ui/ConstructionPopupBase.h"
#include "ui/EntranceTicketInfoPopup.h"
#include "ui/GameInParkInfoPopup.h"
#include "ui/RestroomInfoPopup.h"

#include "FontScreenshotTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace cretacea {
namespace {

namespace fs = std::filesystem;

// The PNGs go beside the game's binary, in the build folder.
fs::path ShotFolder() {
  const fs::path folder = fs::path(CRETACEA_BINARY).parent_path() / "screenshots";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

struct PopupCase {
  const char* name;  // of the PNG
  const char* construction;  // the object the player taps
  std::function<GameObject*()> popup;  // the popup's root
  std::function<bool()> open;
  std::function<void()> close;
};

template <class P>
P* Find() {
  return World::Current().FindObjectOfType<P>(true);
}

template <class P>
PopupCase Construction(const char* name, const char* construction) {
  return {name, construction, [] { return Find<P>() ? Find<P>()->gameObject() : nullptr; },
          [] { return Find<P>() && Find<P>()->state() == ConstructionPopupBase::State::Open; },
          [] {
            if (P* p = Find<P>()) p->ClosePopup();
          }};
}

class PopupScreenshotTest : public test::FontScreenshotTest, public ::testing::WithParamInterface<const char*> {
 protected:
  PopupScreenshotTest() : FontScreenshotTest(5) {}
  // The player's tap on the construction, with the camera over it as after a pan; `before` is the frame
  // just before the tap.
  void TapOn(const std::string& name, PixelBuffer& before) {
    GameObject* go = World::Current().Find(name);
    ASSERT_NE(go, nullptr) << name;
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
    host.Step();
    before = Draw();
    ASSERT_TRUE(InputInjector::TapObject(name)) << name;
    host.Step(2);
    host.RunFor(1.0);  // the opening animation
  }
};

TEST_P(PopupScreenshotTest, EachPopupOpenedByATapHasEveryGlyphOfItsTexts) {
  const std::string language = GetParam();
  prefs.SetString("Language", language);
  OpenGame();
  host.RunFor(3.5);  // past the loading cover, which holds the taps
  ASSERT_EQ(Localization::CurrentLanguage(), language);
  GameDataManager::SetTotalMoney(1e6);  // the purchase buttons drawn as affordable

  const PopupCase cases[] = {
      Construction<GameInParkInfoPopup>("attraction", "Section1 Site"),
      Construction<CarParkInfoPopup>("car-park", "CarParkGround"),
      Construction<EntranceTicketInfoPopup>("entrance", "TicketBooth3"),
      {"restroom", "Restroom", [] { return Find<RestroomInfoPopup>() ? Find<RestroomInfoPopup>()->gameObject() : nullptr; },
       [] { return Find<RestroomInfoPopup>() && Find<RestroomInfoPopup>()->IsOpen(); },
       [] {
         if (GameObject* close = Find<RestroomInfoPopup>()->gameObject()->FindChildByName("ClosePopup"))
           InputInjector::TapAt(*InputInjector::ScreenPointOf(close));
       }},
  };
  const fs::path folder = ShotFolder();
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer before;
    TapOn(c.construction, before);
    ASSERT_TRUE(c.open()) << "a tap on " << c.construction << " opened its popup";
    GameObject* popup = c.popup();
    ASSERT_NE(popup, nullptr);

    const fs::path file = folder / ("popup-" + std::string(c.name) + "-" + language + ".png");
    const PixelBuffer image = ShootTo(file);
    ASSERT_EQ(image.width(), 1080);
    ASSERT_EQ(image.height(), 1920);
    // The popup is drawn over the park: a large part of the screen changed with the tap.
    int changed = 0;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) {
        const Rgba8 a = before.At(x, y), b = image.At(x, y);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      }
    EXPECT_GT(changed, (image.width() / 4) * (image.height() / 4) / 5) << "the popup covers a fifth of the screen at least";

    // Every text on screen, the popup's and the HUD's under it, has a font for each character.
    int shown = 0;
    for (Label* label : World::Current().FindObjectsOfType<Label>(false)) {
      if (!label->isActiveAndEnabled() || label->text().empty()) continue;
      label->layout();
      EXPECT_EQ(label->missingGlyphs(), 0) << label->gameObject()->name() << ": \"" << label->text() << "\"";
      if (label->transform()->IsChildOf(popup->transform())) ++shown;
    }
    EXPECT_GE(shown, 3) << "the popup shows its figures";

    c.close();
    host.RunFor(1.0);
    EXPECT_FALSE(c.open()) << "closed before the next tap";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupScreenshotTest, ::testing::Values("English", "Japanese", "Thai"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace cretacea
