// The park manager's three tabs and the short stats drawn with the real fonts in English and Japanese on the 1080 x 1920
// portrait screen, written as PNG and read back: every label of the window has a font for each of its
// characters, the rows and figures are filled in, and the window's white panel covers the park.
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "ui/ThemeParkManagerInfoPopup.h"

#include "FontScreenshotTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace cretacea {
namespace {

namespace fs = std::filesystem;

class ParkManagerScreenshotTest : public test::FontScreenshotTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ParkManagerScreenshotTest() : FontScreenshotTest(5) {}
  PixelBuffer Shoot(const std::string& name) {
    // Kept in the temporary folder for a look at the window.
    return ShootTo(fs::temp_directory_path() / ("cretacea-manager-" + name + ".png"));
  }
};

TEST_P(ParkManagerScreenshotTest, EachTabIsDrawnWithEveryGlyphOverTheWhitePanel) {
  const std::string language = GetParam();
  prefs.SetString("Language", language);
  prefs.SetInt("IsGameBuiledWHEEL", 1);
  OpenGame();
  host.RunFor(3.5);
  GameDataManager::SetTotalMoney(20000);
  MessageBus::Current().Send("OpenPopupConstruction_", ConstructionType::MANAGERMENT);
  host.RunFor(0.4);
  GameObject* window = World::Current().Find("ThemeParkManagerInfoPopup");
  ASSERT_NE(window, nullptr);

  struct Tab {
    const char* name;
    const char* button;
    const char* filled;  // a label the tab writes
  };
  for (const Tab& tab : {Tab{"building", "BuildingTabBtn", "ContentTxt"}, Tab{"marketing", "MarketingTabBtn", "PriceBuyCampaignTxt"},
                         Tab{"stats", "StatsTabBtn", "AttractionEarningsTxt"}}) {
    SCOPED_TRACE(tab.name);
    window->FindChildByName(tab.button)->GetComponent<Button>()->Click();
    host.RunFor(0.4);
    const PixelBuffer image = Shoot(language + "-" + tab.name);
    ASSERT_EQ(image.width(), 1080);
    int labels = 0;
    for (Label* label : window->GetComponentsInChildren<Label>(false)) {
      label->layout();
      ++labels;
      EXPECT_EQ(label->missingGlyphs(), 0) << label->gameObject()->name() << ": \"" << label->text() << "\"";
    }
    EXPECT_GT(labels, 10);
    EXPECT_FALSE(window->FindChildByName(tab.filled)->GetComponent<Label>()->text().empty()) << tab.filled;
    // The panel's white shows below the tab's content.
    const UiRect panel = window->FindChildByName("Panel")->GetComponent<RectTransform>()->screenRect();
    const Rgba8 px = image.AtScreen(panel.center().x, panel.min.y + 30.f);
    EXPECT_GT(px.r + px.g + px.b, 3 * 200) << "white panel";
  }

  // The short stats under the money counter.
  window->FindChildByName("ClosePopup")->GetComponent<Button>()->Click();
  MessageBus::Current().Send("OpenShortStats");
  host.RunFor(1.1);
  Shoot(language + "-shortstats");
  GameObject* shortStats = World::Current().Find("ShortStatsInfoPopup");
  ASSERT_NE(shortStats, nullptr);
  for (Label* label : shortStats->GetComponentsInChildren<Label>(false)) {
    label->layout();
    EXPECT_EQ(label->missingGlyphs(), 0) << label->gameObject()->name() << ": \"" << label->text() << "\"";
  }
  EXPECT_FALSE(World::Current().Find("AttractionsIncomeTxt")->GetComponent<Label>()->text().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ParkManagerScreenshotTest, ::testing::Values("English", "Japanese"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace cretacea
