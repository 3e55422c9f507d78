// Interface tweens: alpha of groups and graphics, fill amounts and anchored positions reach their ends,
// and die with the widget they drive.
#include "UiTestBase.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace cretacea::test {
namespace {

// Tweens are started on live widgets and the host's frames carry them forward; the tests then read
// the driven fields or ask the handle whether it is still active.
class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, EachTweenReachesItsEnd) {
  auto* image = Widget<Image>("Cooldown", nullptr, {0, 0}, {100, 100});
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* rt = image->rectTransform();
  UiTweens::Fade(group, 0.f, 0.5f);
  UiTweens::Fade(image, 0.25f, 0.5f);
  // Linear, so that the halfway value can be foretold: from 1 to 0 in one second, it is 0.5 after
  // half a second.
  UiTweens::FillAmount(image, 0.f, 1.f).SetEase(Ease::Linear);
  UiTweens::AnchorPos(rt, {100, 200}, 0.5f);
  host.RunFor(0.5);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FLOAT_EQ(image->color.w, 0.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
  EXPECT_EQ(rt->anchoredPosition(), Vec2(100, 200));
  // Both run at once on one position, so each may write its own axis only; otherwise the old 100
  // or 200 would come back.
  UiTweens::AnchorPosY(rt, -50.f, 0.2f);
  UiTweens::AnchorPosX(rt, 10.f, 0.2f);
  host.RunFor(0.3);
  EXPECT_EQ(rt->anchoredPosition(), Vec2(10, -50));
}

TEST_F(UiTweensTest, ATweenDiesWithItsWidget) {
  auto* image = Widget<Image>("Timer", nullptr, {0, 0}, {100, 100});
  TweenHandle fill = UiTweens::FillAmount(image, 0.f, 1.f);
  host.Step();
  // The one-second tween has run for a single frame, so it ends through the loss of its target and
  // not by finishing.
  Destroy(image->gameObject());
  host.Step(3);
  EXPECT_FALSE(fill.IsActive());

  auto* other = Widget<Image>("Other", nullptr, {0, 0}, {100, 100});
  TweenHandle fade = UiTweens::Fade(other, 0.f, 1.f);
  // Tweens on a graphic are filed under the component's id, and killing by that id works at once,
  // without a frame.
  TweenManager::Current().KillTarget(other->Id());
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace cretacea::test
