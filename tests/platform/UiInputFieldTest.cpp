// Text fields: focus by tap, typed text filtered by the content type and the limit, backspace, and the
// end of the edit by Return or a press elsewhere.
#include "UiTestBase.h"

#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

namespace cretacea::test {
namespace {

// Filters typed text against a content type without needing a field or an engine: Accept takes the
// text already present and the new input, and returns just the part that may be added. In
// "-12a3.5" an integer field drops the letter and the point, leaving "-1235".
TEST(UiInputFieldAcceptTest, ContentTypesKeepOnlyWhatTheyAllow) {
  struct Case {
    InputContentType type;
    const char* current;
    const char* typed;
    const char* accepted;
  };
  // The current text matters as well as the input: "3.1" already has its point, so ".4" adds only
  // "4". Standard text drops the tab and the newline but keeps spaces.
  const Case cases[] = {
      {InputContentType::Standard, "", "Rex the\tT-rex\n", "Rex theT-rex"},
      {InputContentType::IntegerNumber, "", "-12a3.5", "-1235"},
      {InputContentType::IntegerNumber, "4", "-2", "2"},  // a minus only in front
      {InputContentType::DecimalNumber, "", "1.5.2", "1.52"},
      {InputContentType::DecimalNumber, "3.1", ".4", "4"},
      {InputContentType::DecimalNumber, "", "-.5", "-.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InputField::Accept(c.type, c.current, c.typed), c.accepted) << c.current << " + " << c.typed;
}

class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* bg = Widget<Image>("AmountInput", nullptr, {0, 0}, {400, 80});
    // The two labels are created before the field and are not handed to it, yet the field must
    // show its text in one and toggle the other.
    text = Widget<Label>("Text", bg->transform(), {0, 0}, {400, 80});
    hint = Widget<Label>("Placeholder", bg->transform(), {0, 0}, {400, 80});
    field = bg->gameObject()->AddComponent<InputField>();
    field->contentType = InputContentType::IntegerNumber;
    field->onEndEdit.push_back([this](const std::string& s) { ended.push_back(s); });
    field->onValueChanged.push_back([this](const std::string& s) { changes.push_back(s); });
    host.Step();
  }
  void Type(const std::string& s) {
    // Feeding only supplies the input; the frame that follows lets the field take it.
    Input::FeedText(s);
    host.Step();
  }
  InputField* field = nullptr;
  Label* text = nullptr;
  Label* hint = nullptr;
  std::vector<std::string> ended, changes;
};

TEST_F(UiInputFieldTest, TypedTextGoesInWhileFocusedAndReturnEndsTheEdit) {
  Type("12");
  EXPECT_EQ(field->text(), "");  // not focused yet
  EXPECT_TRUE(hint->enabled());
  Tap({540, 960});
  ASSERT_TRUE(field->focused());
  // The "12" typed before the focus was dropped, not kept for later, otherwise the text would now
  // be "12125".
  Type("12x5");
  EXPECT_EQ(field->text(), "125");
  EXPECT_EQ(text->text(), "125");
  EXPECT_FALSE(hint->enabled());
  Input::FeedKey(Key::Backspace);
  host.Step();
  EXPECT_EQ(field->text(), "12");
  Input::FeedKey(Key::Return);
  host.Step();
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
  // One report per accepted input, not per character: "12x5" gives a single "125". Return adds
  // none.
  EXPECT_EQ(changes, (std::vector<std::string>{"125", "12"}));
}

TEST_F(UiInputFieldTest, APressElsewhereEndsTheEditAndTheLimitHolds) {
  field->contentType = InputContentType::Standard;
  // The limit counts characters, not bytes: the four kept here take six bytes, and the "!" is the
  // one cut.
  field->characterLimit = 4;
  Tap({540, 960});
  Type("\xc3\xa9t\xc3\xa9s!");  // five characters, two of them two bytes long
  EXPECT_EQ(field->text(), "\xc3\xa9t\xc3\xa9s");
  Input::FeedKey(Key::Backspace);
  host.Step();
  EXPECT_EQ(field->text(), "\xc3\xa9t\xc3\xa9");
  // Well outside the field, which covers x 340 to 740 and y 920 to 1000.
  Tap({100, 100});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"\xc3\xa9t\xc3\xa9"}));
  field->SetText("");
  EXPECT_TRUE(hint->enabled());
}

}  // namespace
}  // namespace cretacea::test
