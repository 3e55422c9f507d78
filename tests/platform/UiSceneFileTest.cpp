// Widgets authored as object recipes and scene-file JSON: fields read into the components, bad values
// refused with the field named.
#include "UiTestBase.h"

#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace cretacea::test {
namespace {

// Recipes are put together in code, handed to SceneFile::Build, and the resulting components are
// read back. One test follows a whole popup from its recipe to a tap; the other feeds in one wrong
// field at a time and expects a DataError. The component types must be registered before any
// Build, which the set-up does for both.
class UiSceneFileTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterEngineComponents();
  }
};

TEST_F(UiSceneFileTest, AnObjectRecipeTreeBuildsAWorkingPopup) {
  ObjectRecipe root;
  root.name = "PopupCanvas";
  // The popup is built without a parent, so it needs its own canvas; order 3 puts it above the
  // fixture's canvas at 0.
  root.components = {{"Canvas", {{"sortingOrder", 3}}}, {"CanvasGroup", {{"alpha", 0.5}}}};
  ObjectRecipe bg;
  bg.name = "BgClosePopup";
  // The button has no settings, but needs an explicit empty object: bare braces would make a JSON
  // null.
  bg.components = {{"RectTransform", {{"stretch", true}}}, {"Image", {{"colour", {0, 0, 0, 0.5}}}}, {"Button", nlohmann::json::object()}};
  ObjectRecipe buy;
  buy.name = "BuyBtn";
  // Anchored to the centre by default, so -300 puts its middle at 960 - 300 = 660; it covers
  // 390..690 by 600..720.
  buy.components = {{"RectTransform", {{"anchoredPosition", {0, -300}}, {"sizeDelta", {300, 120}}}},
                    {"Image", {{"type", "Filled"}, {"fillAmount", 0.5}, {"raycastTarget", true}}},
                    {"Button", {{"interactable", false}}}};
  ObjectRecipe price;
  price.name = "PriceTxt";
  price.components = {{"Label", {{"text", "<sprite=0>100"}, {"fontSize", 48}, {"align", "Left"}, {"wrap", false}}}};
  buy.Child(price);
  // Order matters: the background comes first, so the button is drawn over it and gets the pointer
  // where both lie.
  root.Child(bg).Child(buy);
  GameObject* go = SceneFile::Build(root);
  // Lays out the new canvas; the screen rectangles below are read after it.
  host.Step();

  EXPECT_EQ(go->GetComponent<Canvas>()->sortingOrder, 3);
  EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha, 0.5f);
  GameObject* buyGo = go->FindChildByName("BuyBtn");
  EXPECT_EQ(buyGo->GetComponent<RectTransform>()->screenRect().center(), Vec2(540, 660));
  EXPECT_EQ(buyGo->GetComponent<Image>()->type, ImageType::Filled);
  EXPECT_FLOAT_EQ(buyGo->GetComponent<Image>()->fillAmount(), 0.5f);
  EXPECT_FALSE(buyGo->GetComponent<Button>()->interactable());
  // The label is a grandchild of the canvas, so the search by name goes deeper than direct
  // children. Its text keeps the sprite tag as written.
  const Label* label = go->FindChildByName("PriceTxt")->GetComponent<Label>();
  EXPECT_EQ(label->text(), "<sprite=0>100");
  EXPECT_FLOAT_EQ(label->fontSize, 48.f);
  EXPECT_EQ(label->align, TextAlign::Left);
  EXPECT_EQ(go->FindChildByName("BgClosePopup")->GetComponent<RectTransform>()->screenRect().size(), Vec2(1080, 1920));

  // The background takes the tap beside the button; the button's own tap is refused while not interactable.
  int closes = 0;
  go->FindChildByName("BgClosePopup")->GetComponent<Button>()->AddListener([&] { ++closes; });
  Tap({100, 100});
  EXPECT_EQ(closes, 1);
  // Although it refuses clicks, the button still covers the background, so a tap on it would not
  // close the popup.
  EXPECT_EQ(PointerRouter::HitObject({540, 660}), buyGo);
}

TEST_F(UiSceneFileTest, BadFieldsAreRefusedWithTheirNames) {
  struct Case {
    const char* type;
    nlohmann::json data;
    const char* field;
  };
  // Each entry breaks a single field in one of three ways: a name that is not known (Tiled,
  // Justified, Camera), a number out of range (a fill of 2, a font size of 0, an alpha of -1), or
  // a list of the wrong length (two numbers for a colour, three for a size).
  const Case cases[] = {
      {"Image", {{"type", "Tiled"}}, "type"},
      {"Image", {{"fillAmount", 2}}, "fillAmount"},
      {"Image", {{"colour", {1, 0}}}, "colour"},
      {"Label", {{"fontSize", 0}}, "fontSize"},
      {"Label", {{"align", "Justified"}}, "align"},
      {"RectTransform", {{"sizeDelta", {1, 2, 3}}}, "sizeDelta"},
      {"Canvas", {{"mode", "Camera"}}, "mode"},
      {"CanvasGroup", {{"alpha", -1}}, "alpha"},
  };
  for (const Case& c : cases) {
    ObjectRecipe recipe;
  recipe.name = "Bad";
    recipe.components = {{c.type, c.data}};
    try {
      SceneFile::Build(recipe, canvas->transform(), "popup.json");
      // Reached only when Build did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.type << " " << c.data.dump() << " was accepted";
    } catch (const DataError& e) {
      // Only the field's name is looked for, so the wording of the message can change freely.
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace cretacea::test
