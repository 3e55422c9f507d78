// The test panel's layout and bindings. Its texts are the makers' own and stay in English.
#include "scenes/BackupTestPanel.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/GamePlayUI.h"
#include "ui/UiSprites.h"
#include "ui/dev/ForTest.h"
#include "ui/dev/test.h"

#include <functional>
#include <string>
#include <utility>

namespace cretacea {
namespace {

using nlohmann::json;

// Rows are 80 high, so a step of 96 leaves a gap of 16 between them.
constexpr float kRowHeight = 96.f;
constexpr float kWidth = 880.f;

// Both anchors and the pivot sit at the parent's top centre. The position therefore names the
// middle of the element's top edge, a negative y moves it down, and sizeDelta is its full size.
ComponentRecipe Rect(Vec2 position, Vec2 size) {
  return {"RectTransform", {{"anchorMin", {0.5, 1.0}}, {"anchorMax", {0.5, 1.0}}, {"pivot", {0.5, 1.0}},
                            {"anchoredPosition", {position.x, position.y}}, {"sizeDelta", {size.x, size.y}}}};
}

// The text is no raycast target, so a label stretched over a button or field does not take the
// press meant for the object beneath it.
ComponentRecipe Text(const std::string& text, float size, Vec4 colour = Vec4(1.f)) {
  return {"Label", {{"text", text}, {"fontSize", size}, {"bold", true}, {"wrap", false}, {"autoSize", true},
                    {"raycastTarget", false}, {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

ObjectRecipe Obj(std::string name, std::vector<ComponentRecipe> components) {
  ObjectRecipe o;
  o.name = std::move(name);
  o.components = std::move(components);
  return o;
}

// The caption is a child that stretches over the whole button and is named after it with "Txt"
// added, so a lookup of the button's own name does not match the caption.
ObjectRecipe ButtonRow(const std::string& name, const std::string& text, Vec2 position, Vec2 size, Vec4 colour) {
  ObjectRecipe b = Obj(name, {Rect(position, size),
                            {"Image", {{"sprite", UiSprites::kButton}, {"type", "Sliced"},
                                       {"colour", {colour.x, colour.y, colour.z, colour.w}}}},
                            {"Button", json::object()}});
  ObjectRecipe label = Obj(name + "Txt", {{"RectTransform", {{"stretch", true}}}, Text(text, 34.f, Vec4(0.1f, 0.12f, 0.16f, 1.f))});
  b.Child(std::move(label));
  return b;
}

// A field for the amount to add.
ObjectRecipe Field(const std::string& name, Vec2 position, const char* contentType) {
  ObjectRecipe f = Obj(name, {Rect(position, {420.f, 80.f}),
                            {"Image", {{"sprite", UiSprites::kButton}, {"type", "Sliced"}}},
                            {"InputField", {{"contentType", contentType}, {"characterLimit", 24}}}});
  f.Child(Obj("Text", {{"RectTransform", {{"stretch", true}}}, Text("", 36.f, Vec4(0.1f, 0.12f, 0.16f, 1.f))}));
  f.Child(Obj("Placeholder", {{"RectTransform", {{"stretch", true}}}, Text("0", 36.f, Vec4(0.5f, 0.52f, 0.56f, 1.f))}));
  return f;
}

const Vec4 kGreen(0.41f, 0.84f, 0.27f, 1.f);
const Vec4 kBlue(0.45f, 0.72f, 1.f, 1.f);
const Vec4 kRed(1.f, 0.45f, 0.42f, 1.f);
const Vec4 kGrey(0.85f, 0.87f, 0.9f, 1.f);

// Returns null, after logging the name, both when the child is absent and when it lacks the
// component. Callers must accept null.
template <typename T>
T* Find(GameObject& root, const char* name) {
  GameObject* go = root.FindChildByName(name);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) Log::Error("Test panel: \"{}\" is missing", name);
  return c;
}

// A missing button costs only its own binding; the bindings after it are still made.
void OnClick(GameObject& root, const char* name, std::function<void()> fn) {
  if (auto* b = Find<cretacea::Button>(root, name)) b->AddListener(std::move(fn));
}

}  // namespace

// ConnectTestPanel looks these objects up by name, so renaming one here means renaming it there
// too.
ObjectRecipe TestPanelRecipe() {
  // The panel is 960 wide, which leaves a margin of 40 on each side of the 880 wide rows.
  ObjectRecipe panel = Obj("TestPanel", {{"RectTransform", {{"anchoredPosition", {0, 40}}, {"sizeDelta", {kWidth + 80.f, 1040}}}},
                                       {"Image", {{"sprite", UiSprites::kPanelDark}, {"type", "Sliced"}}}});
  panel.active = false;
  // y is the top edge of the next row, measured down from the panel's top: the title is at -36,
  // the money row at -132, the gold row at -228.
  float y = -36.f;
  panel.Child(Obj("Title", {Rect({0.f, y}, {kWidth, 70.f}), Text("Test tools", 44.f)}));
  y -= kRowHeight;
  // The field spans x from -430 to -10 and its button from 30 to 430, so the pair fits the row's
  // -440 to 440 with 40 between them.
  panel.Child(Field("MoneyInput", {-220.f, y}, "DecimalNumber"));
  panel.Child(ButtonRow("AddMoneyBtn", "+ Money", {230.f, y}, {400.f, 80.f}, kGreen));
  y -= kRowHeight;
  panel.Child(Field("GoldInput", {-220.f, y}, "IntegerNumber"));
  panel.Child(ButtonRow("AddGoldBtn", "+ Gold", {230.f, y}, {400.f, 80.f}, kBlue));
  y -= kRowHeight;
  panel.Child(ButtonRow("MaxMoneyBtn", "Unlimited money", {0.f, y}, {kWidth, 80.f}, kGreen));
  y -= kRowHeight;
  panel.Child(ButtonRow("BuyShootingBtn", "Sell a balloon ticket", {0.f, y}, {kWidth, 80.f}, kGrey));
  y -= kRowHeight;
  panel.Child(ButtonRow("BuyEntranceBtn", "Sell an entrance ticket", {0.f, y}, {kWidth, 80.f}, kGrey));
  y -= kRowHeight;
  // The language switch: entry 0 English, entry 1 Vietnamese.
  ObjectRecipe languages = Obj("Dropdown", {Rect({0.f, y}, {kWidth, 80.f}),
                                          {"Image", {{"sprite", UiSprites::kButton}, {"type", "Sliced"}}},
                                          {"Dropdown", {{"options", {"English", "Ti\u1EBFng Vi\u1EC7t"}}}}});
  languages.Child(Obj("Label", {{"RectTransform", {{"stretch", true}}}, Text("", 34.f, Vec4(0.1f, 0.12f, 0.16f, 1.f))}));
  panel.Child(std::move(languages));
  y -= kRowHeight;
  panel.Child(ButtonRow("ClearDataBtn", "Erase all progress", {0.f, y}, {kWidth, 80.f}, kRed));
  // The extra 20 sets the close button further from the erase button. It starts at -824 and ends
  // at -904, inside the panel's height of 1040.
  y -= kRowHeight + 20.f;
  panel.Child(ButtonRow("CloseBtn", "Close", {0.f, y}, {kWidth, 80.f}, kGrey));
  return panel;
}

// Needs a HUD that already holds the built panel. Run it once per HUD, as each run adds the two
// components and the listeners again.
void ConnectTestPanel(GamePlayUI& ui, GameObject& hud) {
  GameObject* panel = hud.FindChildByName("TestPanel");
  if (!panel) {
    Log::Error("Test panel: \"TestPanel\" is missing from the HUD");
    return;
  }
  ui.forTest = Ref<GameObject>(panel);
  // A field that is not found leaves its reference empty, and the setup carries on.
  ui.moneyInput = Ref<InputField>(Find<InputField>(*panel, "MoneyInput"));
  ui.goldInput = Ref<InputField>(Find<InputField>(*panel, "GoldInput"));
  auto* tickets = panel->AddComponent<dev::test>();
  panel->AddComponent<dev::ForTest>();

  Ref<GamePlayUI> hudRef(&ui);
  // Turns a GamePlayUI method into a click handler. The handler holds a Ref and checks it at each
  // click, so it does nothing once the Ref no longer yields the UI.
  auto call = [hudRef](void (GamePlayUI::*method)()) {
    return [hudRef, method] {
      if (GamePlayUI* u = hudRef.Get()) (u->*method)();
    };
  };
  // The opening button is searched from the HUD because it is not part of the panel's recipe.
  OnClick(hud, "ForTestBtn", call(&GamePlayUI::ShowForTest));
  OnClick(*panel, "CloseBtn", call(&GamePlayUI::HideForTest));
  OnClick(*panel, "AddMoneyBtn", call(&GamePlayUI::DummyTotalMoney));
  OnClick(*panel, "AddGoldBtn", call(&GamePlayUI::DummyTotalGold));
  OnClick(*panel, "MaxMoneyBtn", call(&GamePlayUI::EnableMaxMoney));
  OnClick(*panel, "ClearDataBtn", call(&GamePlayUI::ClearAllData));
  Ref<dev::test> ticketsRef(tickets);
  OnClick(*panel, "BuyShootingBtn", [ticketsRef] {
    if (dev::test* t = ticketsRef.Get()) t->BuyShooting();
  });
  OnClick(*panel, "BuyEntranceBtn", [ticketsRef] {
    if (dev::test* t = ticketsRef.Get()) t->BuyEntranceTicket();
  });
}

}  // namespace cretacea
