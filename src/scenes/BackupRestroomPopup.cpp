// The restroom popup's layout, on the 1080 x 1920 portrait reference: a white panel with a dark title
// bar, the level with its bar, the toilets and the visit time in rows, two wide purchase buttons with a
// coin and the price, and a red round close button at the panel's corner.
#include "scenes/BackupRestroomPopup.h"
#include "scenes/UiRecipes.h"

#include "core/ConstructionType.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "ui/ButtonUpgrade.h"
#include "ui/RestroomInfoPopup.h"
#include "ui/UiSprites.h"

#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using ui_recipe::Obj;

using nlohmann::json;

constexpr Vec2 kPanelSize{900.f, 1100.f};
constexpr Vec4 kDarkText{0.22f, 0.25f, 0.3f, 1.f};


ComponentRecipe Rect(Vec2 anchor, Vec2 position, Vec2 size) {
  return {"RectTransform",
          {{"anchorMin", {anchor.x, anchor.y}},
           {"anchorMax", {anchor.x, anchor.y}},
           {"pivot", {0.5f, 0.5f}},
           {"anchoredPosition", {position.x, position.y}},
           {"sizeDelta", {size.x, size.y}}}};
}

ComponentRecipe Centre(Vec2 position, Vec2 size) { return Rect({0.5f, 0.5f}, position, size); }

ComponentRecipe Img(const std::string& sprite, bool raycast = false, const char* type = "Sliced") {
  return {"Image", {{"sprite", sprite}, {"raycastTarget", raycast}, {"type", type}}};
}

ComponentRecipe Text(const std::string& text, float size, Vec4 colour = Vec4(1.f), const char* align = "Center") {
  return {"Label",
          {{"text", text},
           {"fontSize", size},
           {"bold", true},
           {"wrap", false},
           {"autoSize", true},
           {"align", align},
           {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

ObjectRecipe Localized(const std::string& name, const std::string& key, Vec2 position, Vec2 size, float fontSize,
                       Vec4 colour = Vec4(1.f)) {
  ObjectRecipe o = Obj(name, {Centre(position, size), Text("", fontSize, colour)});
  o.components.push_back({"LocalizedText", {{"key", key}}});
  return o;
}

// A row with an icon on a pale pill and its value text to the right.
ObjectRecipe InfoRow(const std::string& name, const std::string& icon, const std::string& textName, float y) {
  ObjectRecipe row = Obj(name, {Centre({0.f, y}, {760.f, 110.f}), Img(UiSprites::kPanelDark)});
  row.components[1].data["colour"] = {0.2, 0.25, 0.3, 0.35};
  row.Child(Obj("Icon", {Rect({0.f, 0.5f}, {70.f, 0.f}, {84.f, 84.f}), Img(icon, false, "Simple")}));
  row.Child(Obj(textName, {Rect({0.f, 0.5f}, {420.f, 0.f}, {560.f, 80.f}), Text("", 54.f, Vec4(1.f), "Left")}));
  return row;
}

// A wide green purchase button: its name on the left, the coin and price on the right, an info line under.
ObjectRecipe PurchaseButton(const std::string& name, const std::string& priceName, const std::string& infoName,
                            const std::string& icon, float y) {
  ObjectRecipe button = Obj(name, {Centre({0.f, y}, {760.f, 150.f}), Img(UiSprites::kButton, true), {"Button", json::object()}});
  button.Child(Obj("Icon", {Rect({0.f, 0.5f}, {80.f, 0.f}, {96.f, 96.f}), Img(icon, false, "Simple")}));
  button.Child(Obj("Coin", {Rect({0.f, 0.5f}, {300.f, 0.f}, {76.f, 76.f}), Img(UiSprites::kIconCoin, false, "Simple")}));
  button.Child(Obj(priceName, {Rect({0.f, 0.5f}, {530.f, 8.f}, {380.f, 80.f}), Text("", 60.f)}));
  button.Child(Obj(infoName, {Rect({0.f, 0.5f}, {530.f, -48.f}, {380.f, 40.f}), Text("+1", 30.f)}));
  return button;
}

}  // namespace

ObjectRecipe BackupRestroomPopupRecipe() {
  ObjectRecipe popup = Obj("RestroomPopup", {{"RectTransform", {{"stretch", true}}}});
  ObjectRecipe group = Obj("PopupGroup", {Centre({0.f, 0.f}, kPanelSize)}, false);

  ObjectRecipe panel = Obj("Panel", {{"RectTransform", {{"stretch", true}}}, Img(UiSprites::kPanel, true)});
  ObjectRecipe title = Obj("TitleBar", {Rect({0.5f, 1.f}, {0.f, -70.f}, {kPanelSize.x - 40.f, 120.f}), Img(UiSprites::kPanelDark)});
  title.Child(Localized("TitleTxt", "popup_restroom", {0.f, 0.f}, {700.f, 90.f}, 64.f));
  panel.Child(std::move(title));

  // The level and its bar.
  panel.Child(Obj("CurrentLevelTxt", {Centre({-200.f, 340.f}, {380.f, 70.f}), Text("", 52.f, kDarkText, "Left")}));
  panel.Child(Obj("MaxLevelTxt", {Centre({200.f, 340.f}, {380.f, 70.f}), Text("", 40.f, kDarkText, "Right")}));
  ObjectRecipe track = Obj("BarTrack", {Centre({0.f, 270.f}, {760.f, 48.f}), Img(UiSprites::kBarTrack)});
  ObjectRecipe fill = Obj("BgFillAmount", {{"RectTransform", {{"stretch", true}}}, Img(UiSprites::kBar, false, "Filled")});
  fill.components[1].data["fillMethod"] = "Horizontal";
  fill.components[1].data["colour"] = {0.41, 0.84, 0.27, 1.0};
  track.Child(std::move(fill));
  panel.Child(std::move(track));

  panel.Child(InfoRow("ToiletRow", UiSprites::kIconVisitor, "RestroomTxt", 150.f));
  panel.Child(InfoRow("DurationRow", UiSprites::kIconTime, "DurationTxt", 20.f));
  // The queue is not shown in this park; the text stays for the layout.
  panel.Child(Obj("QueueTxt", {Centre({0.f, -60.f}, {10.f, 10.f}), Text("", 10.f)}, false));

  panel.Child(PurchaseButton("UpgradeRestroomBtn", "UpgradeRestroomPriceTxt", "UpgradeRestroomInfoTxt",
                             UiSprites::kIconSpeed, -170.f));
  panel.Child(PurchaseButton("BuildToletBtn", "BuildToletPriceTxt", "BuyToletInfoTxt", UiSprites::kIconSeat, -360.f));
  group.Child(std::move(panel));

  ObjectRecipe close = Obj("ClosePopup", {Rect({1.f, 1.f}, {-30.f, -30.f}, {110.f, 110.f}),
                                         Img(UiSprites::RoundButton("red"), true, "Simple"), {"Button", json::object()}});
  close.Child(Obj("Icon", {Centre({0.f, 2.f}, {60.f, 60.f}), Text("X", 56.f)}));
  group.Child(std::move(close));
  popup.Child(std::move(group));
  return popup;
}

GameObject* BuildRestroomPopup() {
  GameObject* hud = World::Current().Find("GamePlayUI");
  Transform* canvasTf = hud ? hud->transform()->parent() : nullptr;
  GameObject* canvas = canvasTf ? canvasTf->gameObject() : nullptr;
  if (!canvas) {
    Log::Error("The park has no HUD \"Canvas\"; the restroom popup is left out");
    return nullptr;
  }
  GameObject* go = SceneFile::Build(BackupRestroomPopupRecipe(), canvas->transform(), "(restroom popup)");
  // Over the HUD, under the click blocker that stays the canvas's last child.
  if (GameObject* blocker = canvas->FindChildByName("IgnoreClickImg"))
    go->transform()->SetSiblingIndex(blocker->transform()->GetSiblingIndex());
  for (const char* name : {"UpgradeRestroomBtn", "BuildToletBtn"}) {
    GameObject* button = go->FindChildByName(name);
    if (!button) continue;
    auto* up = button->AddComponent<ButtonUpgrade>();
    up->constructionType = ConstructionType::RESTROOM;
    up->reduceTime = std::string(name) == "UpgradeRestroomBtn";
    up->seating = !up->reduceTime;
  }
  go->AddComponent<RestroomInfoPopup>();
  return go;
}

}  // namespace cretacea
