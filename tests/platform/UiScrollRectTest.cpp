// Scroll views: drags move the content within the viewport and cancel the click of the button under
// them, the content is clamped at its edges, the normalised position, and the mask's clip in drawing.
#include "UiTestBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

namespace cretacea::test {
namespace {

class UiScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A 400 x 400 view at the centre (screen 340..740, 760..1160) over a 1000-high list of rows.
    auto* viewImage = Widget<Image>("Stats", nullptr, {0, 0}, {400, 400});
    viewImage->gameObject()->AddComponent<RectMask>();
    content = Rect("Content", viewImage->transform(), {}, {});
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    for (int i = 0; i < 10; ++i) {
      RectTransform* row = Rect("Row" + std::to_string(i), content->transform(), {}, {});
      row->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * static_cast<float>(i)}, {0, 100});
      row->gameObject()->AddComponent<Image>();
      row->gameObject()->AddComponent<Button>()->AddListener([this, i] { tapped = i; });
    }
    scroll = viewImage->gameObject()->AddComponent<ScrollRect>();
    host.Step();
  }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  int tapped = -1;
};

TEST_F(UiScrollRectTest, ADragScrollsTheContentAndCancelsTheRowsClick) {
  EXPECT_EQ(scroll->content.Get(), content);
  Tap({540, 1120});
  EXPECT_EQ(tapped, 0);
  tapped = -1;
  EXPECT_TRUE(InputInjector::DragObject("Row0", {0, 250}));  // from the first row's centre
  host.Step(6);
  EXPECT_EQ(tapped, -1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250.f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.f);  // not a horizontal view
  Tap({540, 1120});
  EXPECT_EQ(tapped, 2);  // the third row is at the top now
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 250.f / 600.f, 1e-5f);
}

TEST_F(UiScrollRectTest, TheContentStopsAtItsEnds) {
  InputInjector::DragAt({540, 1000}, {0, -300});  // down past the top
  host.Step(6);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.f);
  InputInjector::DragAt({540, 800}, {0, 900});  // up past the bottom: 600 of spare length
  host.Step(6);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-5f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.f);
}

TEST_F(UiScrollRectTest, TheViewportClipsTheRowsWhenDrawn) {
  UiDrawList list = DrawList();
  ASSERT_GE(list.commands.size(), 2u);
  EXPECT_FALSE(list.commands.front().clipped);  // the view's own image is drawn before its mask applies
  EXPECT_TRUE(list.commands.back().clipped);
  EXPECT_EQ(list.commands.back().clip, (UiClipRect{340, 760, 400, 400}));
  // A row outside the view takes no taps.
  EXPECT_EQ(PointerRouter::HitObject({540, 700}), nullptr);
}

}  // namespace
}  // namespace cretacea::test
