// Buttons: tap clicks, a drag cancels the click, a press forgotten when the object is switched off,
// release delivered to the pressed button, programmatic clicks, listeners, and the state tint.
#include "UiTestBase.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <vector>

namespace cretacea::test {
namespace {

class UiButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = Widget<Image>("Upgrade", nullptr, {0, 0}, {200, 100});
    button = image->gameObject()->AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
    host.Step();
  }
  const Vec2 kOn{540, 960};
  const Vec2 kOff{100, 100};
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(UiButtonTest, ATapClicksOnceAndADragDoesNot) {
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
  InputInjector::DragAt(kOn, {60, 0});
  host.Step(6);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed());
  // Within the drag threshold it still counts as a tap.
  InputInjector::DragAt(kOn, {5, 0}, 1);
  host.Step(3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, ReleasingOffTheButtonEndsThePressWithoutAClick) {
  InputInjector::PressAt(kOn);
  host.Step();
  EXPECT_TRUE(button->pressed());
  InputInjector::ReleaseAt(kOff);
  host.Step(2);
  EXPECT_FALSE(button->pressed());  // the release reached the pressed button though it was elsewhere
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, AButtonSwitchedOffWhileHeldForgetsThePress) {
  InputInjector::PressAt(kOn);
  host.Step();
  image->gameObject()->SetActive(false);
  host.Step();
  image->gameObject()->SetActive(true);
  host.Step();
  InputInjector::ReleaseAt(kOn);
  host.Step(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->pressed());
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, ProgrammaticClicksRunTheListenersOnlyWhileInteractable) {
  std::vector<int> order;
  const int second = button->AddListener([&] { order.push_back(2); });
  button->AddListener([&] {
    order.push_back(3);
    button->RemoveListener(second);  // takes effect from the next click
  });
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
  button->Click();
  EXPECT_EQ(order, (std::vector<int>{2, 3, 3}));
  button->SetInteractable(false);
  button->Click();
  EXPECT_EQ(clicks, 2);
  button->SetInteractable(true);
  button->RemoveAllListeners();
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->listenerCount(), 0u);
}

TEST_F(UiButtonTest, TheStateTintMultipliesTheColourTheGameSets) {
  const Vec4 affordable(0.4117647f, 0.8392157f, 0.27450982f, 1.f);
  image->color = affordable;
  host.Step();
  EXPECT_EQ(DrawList().vertices.at(0).color, Graphic::ToRgba8(affordable));

  InputInjector::PressAt(kOn);
  host.RunFor(0.2);
  EXPECT_EQ(image->stateTint, Button::PressedTint());
  EXPECT_EQ(DrawList().vertices.at(0).color, Graphic::ToRgba8(affordable * Button::PressedTint()));
  InputInjector::ReleaseAt(kOn);
  host.RunFor(0.2);

  button->SetInteractable(false);
  host.Step();  // the tint fades: not there yet after one frame
  EXPECT_NE(image->stateTint, Button::DisabledTint());
  host.RunFor(0.2);
  EXPECT_EQ(image->stateTint, Button::DisabledTint());
  EXPECT_EQ(image->color, affordable);  // the game's colour is left as it set it
  EXPECT_EQ(DrawList().vertices.at(0).color, Graphic::ToRgba8(affordable * Button::DisabledTint()));
}

}  // namespace
}  // namespace cretacea::test
