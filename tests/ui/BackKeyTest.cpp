// The back key: on Android, when released, it clicks the close button on top of the back-key stack,
// unless the stack is empty or an egg-machine draw runs; buttons of popups that are gone or hidden are
// dropped, not clicked.
#include "UiKit.h"

#include "core/Common.h"
#include "platform/input/Input.h"

namespace cretacea::test {
namespace {

class BackKeyTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::SetPlatform(Platform::Android);
    clicked.clear();
    canvas = ScreenCanvas();
    canvas->AddComponent<BackKeyRunner>();
  }
  // A popup's close button that records its clicks and leaves the stack when clicked, as a popup does.
  Button* CloseButton(const std::string& name) {
    Button* b = MakeButton(canvas, name);
    Ref<Button> ref(b);
    b->AddListener([this, ref, name] {
      clicked.push_back(name);
      std::erase(Common::LstBtnClose, ref);
    });
    Common::LstBtnClose.emplace_back(b);
    return b;
  }
  void PressBack() {
    Input::FeedBackKey(true);
    Input::FeedBackKey(false);
    host.Step(2);
  }

  GameObject* canvas = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(BackKeyTest, ClosesThePopupOpenedLastOnlyOnAndroidAndOutsideAnEggDraw) {
  struct Case {
    const char* name;
    Platform platform;
    bool eggDraw;
    std::vector<std::string> clicked;
  };
  const Case cases[] = {
      {"on Android", Platform::Android, false, {"Second"}},
      {"on an iPhone", Platform::IPhone, false, {}},
      {"on a desktop", Platform::Desktop, false, {}},
      {"during an egg-machine draw", Platform::Android, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    CloseButton("First");
    CloseButton("Second");
    host.Step();
    Input::SetPlatform(c.platform);
    Common::IsUseMachine = c.eggDraw;
    PressBack();
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(Common::LstBtnClose.size(), 2u - c.clicked.size());
    TearDown();
  }
}

TEST_F(BackKeyTest, EachPressClosesOnePopupAndAnEmptyStackDoesNothing) {
  CloseButton("First");
  CloseButton("Second");
  host.Step();
  Input::FeedBackKey(true);
  host.Step(3);
  EXPECT_TRUE(clicked.empty()) << "the release counts, not the press";
  Input::FeedBackKey(false);
  host.Step();
  EXPECT_EQ(clicked, std::vector<std::string>{"Second"});
  PressBack();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Second", "First"}));
  EXPECT_TRUE(Common::LstBtnClose.empty());
  PressBack();
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(BackKeyTest, ButtonsOfPopupsThatAreGoneOrHiddenAreDroppedNotClicked) {
  CloseButton("Bottom");
  Button* hidden = CloseButton("Hidden");
  Button* gone = CloseButton("Gone");
  host.Step();
  // The island purchase reloaded the park under the last popup; another popup was hidden unclosed.
  Destroy(gone->gameObject());
  hidden->gameObject()->SetActive(false);
  host.Step();
  PressBack();
  EXPECT_EQ(clicked, std::vector<std::string>{"Bottom"});
  EXPECT_TRUE(Common::LstBtnClose.empty());
}

TEST_F(BackKeyTest, AButtonThatTakesNoTapsIsLeftOnTheStack) {
  CloseButton("Bottom");
  Button* busy = CloseButton("Busy");
  host.Step();
  busy->SetInteractable(false);
  PressBack();
  EXPECT_TRUE(clicked.empty()) << "the popup below is not closed in its place";
  EXPECT_EQ(Common::LstBtnClose.size(), 2u);
}

}  // namespace
}  // namespace cretacea::test
