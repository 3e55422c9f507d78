// Toggles, sliders, dropdowns and event triggers driven by the pointer as a player would.
#include "UiTestBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

namespace cretacea::test {
namespace {

// Each test builds a control from plain widgets, adds the component that gives it behaviour, steps
// a frame and then taps or drags at screen points. Listeners write what they hear into a local
// list, so the tests check how often and in what order events come as well as the final state.
// Taps go through the fixture's Tap, while drags and named taps are injected directly and need
// their own host.Step calls to play out.
class UiSelectablesTest : public UiTest {};

TEST_F(UiSelectablesTest, AToggleFlipsOnTapAndShowsItsCheckmark) {
  auto* bg = Widget<Image>("Sound", nullptr, {0, 0}, {100, 100});
  auto* check = Widget<Image>("Checkmark", bg->transform(), {0, 0}, {60, 60});
  auto* toggle = bg->gameObject()->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle->AddListener([&](bool on) { heard.push_back(on); });
  host.Step();
  // The toggle was not handed the checkmark; it finds it among its children and hides it while
  // off.
  EXPECT_FALSE(check->enabled());
  Tap({540, 960});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  // The checkmark is now visible over the middle of the box, and the tap at that point must still
  // reach the toggle.
  Tap({540, 960});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // Turned on without a call to the listener, so the count stays at the two taps. The tap that
  // follows is refused and leaves it on.
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetInteractable(false);
  Tap({540, 960});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiSelectablesTest, ASliderFollowsThePointerAlongItsTrack) {
  // Track 400 wide at the centre: screen x 340..740.
  auto* track = Widget<Image>("Volume", nullptr, {0, 0}, {400, 40});
  RectTransform* fill = Rect("Fill", track->transform(), {}, {});
  fill->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  slider->maxValue = 10.f;
  slider->wholeNumbers = true;
  std::vector<float> heard;
  slider->AddListener([&](float v) { heard.push_back(v); });
  host.Step();
  EXPECT_EQ(slider->fillRect.Get(), fill);

  // (440 - 340) / 400 = 0.25 of a range of 10 is 2.5 before rounding.
  Tap({440, 960});  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 3.f);  // 2.5 rounds to the whole number 3 (away from zero)
  // The fill follows the rounded value, 3 / 10, and not the pointer's 0.25.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
  // The drag ends at 440 + 300 = 740, the right edge of the track, which gives the maximum.
  InputInjector::DragAt({440, 960}, {300, 0});  // on past the right end
  host.Step(6);
  EXPECT_FLOAT_EQ(slider->value(), 10.f);
  EXPECT_FLOAT_EQ(heard.back(), 10.f);
  // Values set from code are held to the range too: -4 becomes the minimum, 0.
  slider->SetValue(-4.f);
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(UiSelectablesTest, ADropdownOpensAListAndATapOnAnOptionChoosesIt) {
  auto* box = Widget<Image>("Language", nullptr, {0, 0}, {300, 80});  // screen y 920..1000
  auto* caption = Widget<Label>("Label", box->transform(), {0, 0}, {300, 80});
  auto* dd = box->gameObject()->AddComponent<Dropdown>();
  dd->SetOptions({"English", "Deutsch", "Italiano"});
  std::vector<int> heard;
  dd->AddListener([&](int v) { heard.push_back(v); });
  host.Step();
  EXPECT_EQ(caption->text(), "English");

  Tap({540, 960});
  ASSERT_TRUE(dd->expanded());
  // The list hangs below the box, 80 units an item, over everything on the canvas.
  GameObject* second = World::Current().Find("Item 1: Deutsch");
  ASSERT_NE(second, nullptr);
  host.Step();
  // Item 0 takes 920 down to 840 and item 1 takes 840 down to 760, so its middle is 800.
  EXPECT_EQ(InputInjector::ScreenPointOf(second), Vec2(540, 920 - 120));
  EXPECT_TRUE(InputInjector::TapObject("Item 2: Italiano"));
  host.Step(2);
  EXPECT_FALSE(dd->expanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text(), "Italiano");
  // One entry: opening the list is no choice, and choosing is heard once.
  EXPECT_EQ(heard, (std::vector<int>{2}));

  // A tap beside the open list closes it and chooses nothing.
  Tap({540, 960});
  ASSERT_TRUE(dd->expanded());
  Tap({100, 100});
  EXPECT_FALSE(dd->expanded());
  EXPECT_EQ(heard.size(), 1u);
  // The dropdown counts as closed at once, but its list object is only looked for after another
  // frame.
  host.Step();
  EXPECT_EQ(World::Current().Find("Dropdown List"), nullptr);
  // There are three options, so 2 is the last index and 7 must not get through.
  dd->SetValue(7);
  EXPECT_EQ(dd->value(), 2);
}

TEST_F(UiSelectablesTest, AnEventTriggerHearsEachPointerEventAndTakesDragsFromButtonsBelow) {
  auto* panel = Widget<Image>("Map", nullptr, {0, 0}, {600, 600});
  auto* trigger = panel->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> log;
  for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"}, {EventTriggerType::PointerUp, "up"},
                            {EventTriggerType::PointerClick, "click"}, {EventTriggerType::Drag, "drag"}})
    trigger->AddListener(type, [&log, name = std::string(name)](const PointerEvent&) { log.push_back(name); });
  host.Step();
  Tap({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

  log.clear();
  int clicks = 0;
  auto* pin = Widget<Image>("Pin", panel->transform(), {0, 0}, {100, 100});
  pin->gameObject()->AddComponent<Button>()->AddListener([&] { ++clicks; });
  host.Step();
  // The press starts on the pin, which takes the down and up for itself, so the map's log has
  // neither. The two moves give the two drag entries, and the drag cancels the pin's click.
  InputInjector::DragAt({540, 960}, {0, 100}, 2);
  host.Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"drag", "drag"}));  // the drag went up to the map
  EXPECT_EQ(clicks, 0);
  // Whether the trigger takes drags depends on its listeners; with none left it lets them go.
  trigger->RemoveAllListeners();
  EXPECT_FALSE(trigger->TakesDrag());
}

}  // namespace
}  // namespace cretacea::test
