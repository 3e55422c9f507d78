// The park's HUD drawn with the real fonts in English, Japanese and Thai on the 1080 x 1920 portrait
// screen, written as PNG and read back: every label of the HUD has a font for each of its characters,
// and the money figure shows inside the money pill where the layout puts it.
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiSprites.h"

#include "FontScreenshotTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace cretacea {
namespace {

namespace fs = std::filesystem;

int Difference(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class HudScreenshotTest : public test::FontScreenshotTest, public ::testing::WithParamInterface<const char*> {
 protected:
  HudScreenshotTest() : FontScreenshotTest(3) {}

  // The park 3.5 s after it opened (the loading cover gone), drawn as the screenshot draws it, written
  // and read back.
  PixelBuffer Shoot(const std::string& language) {
    prefs.SetString("Language", language);
    OpenGame();
    host.RunFor(3.5);
    // Kept in the temporary folder for a look at the HUD.
    return ShootTo(fs::temp_directory_path() / ("cretacea-hud-" + language + ".png"));
  }

  static Rgba8 At(const PixelBuffer& image, Vec2 screen) { return image.AtScreen(screen.x, screen.y); }

};

TEST_P(HudScreenshotTest, EveryLabelHasItsGlyphsAndTheMoneyShowsInItsPill) {
  const std::string language = GetParam();
  const PixelBuffer image = Shoot(language);
  ASSERT_EQ(image.width(), 1080);
  ASSERT_EQ(image.height(), 1920);
  EXPECT_EQ(Localization::CurrentLanguage(), language);
  EXPECT_TRUE(UiSprites::emojiIcons() || !fonts->HasEmoji()) << "the icons are the font's colour emoji";

  GameObject* canvas = World::Current().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  int labels = 0;
  for (Label* label : canvas->GetComponentsInChildren<Label>(true)) {
    label->layout();
    ++labels;
    EXPECT_EQ(label->missingGlyphs(), 0) << label->gameObject()->name() << ": \"" << label->text() << "\"";
  }
  EXPECT_GT(labels, 10);
  GameObject* caption = World::Current().Find("BuildNewGameBtn")->FindChildByName("Caption");
  EXPECT_EQ(caption->GetComponent<Label>()->text(), LocalizedText::Translate("hud_build")) << "the button's name in "
                                                                                            << language;

  // The money figure: inside its pill, drawn in light text over the pill's dark fill.
  const UiRect pill = World::Current().Find("TotalMoneyBtn")->GetComponent<RectTransform>()->screenRect();
  const UiRect text = World::Current().Find("TotalMoneyTxt")->GetComponent<RectTransform>()->screenRect();
  EXPECT_GE(text.min.x, pill.min.x - 0.5f);
  EXPECT_LE(text.max.x, pill.max.x + 0.5f);
  const Rgba8 fill = At(image, Vec2(pill.min.x + 0.35f * (text.size().y), pill.center().y));
  EXPECT_LT(fill.r + fill.g + fill.b, 3 * 110) << "the pill is dark";
  int differ = 0, total = 0;
  for (float y = text.min.y + 0.5f; y < text.max.y; y += 1.f)
    for (float x = text.min.x + 0.5f; x < text.max.x; x += 1.f, ++total) differ += Difference(At(image, {x, y}), fill) > 90;
  EXPECT_GT(differ, total / 25) << "the figure is drawn in the text's rectangle (" << differ << " of " << total << ")";
  // The button is 36 wider than the figure, in screen pixels at the counters' scale.
  const Label* money = World::Current().Find("TotalMoneyTxt")->GetComponent<Label>();
  EXPECT_NEAR(pill.size().x, (money->preferredWidth() + 36.f) * money->rectTransform()->pixelScale().x, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudScreenshotTest, ::testing::Values("English", "Japanese", "Thai"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace cretacea
