// The car park's popup on the park's screen canvas: a dimmed park behind a rounded panel with the
// car park's figures, its level bar and its three purchase rows.
#include "scenes/BackupCarParkPopup.h"
#include "scenes/UiRecipes.h"

#include "core/ConstructionType.h"
#include "platform/log/Log.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "ui/ButtonUpgrade.h"
#include "ui/CarParkInfoPopup.h"
#include "ui/PopupAnim.h"
#include "ui/UiSprites.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using ui_recipe::Obj;

using nlohmann::json;

constexpr float kPanelWidth = 940.f;
constexpr float kPanelHeight = 1130.f;
const Vec4 kDark{0.16f, 0.2f, 0.27f, 1.f};


// Placed from the panel's top centre.
ComponentRecipe At(Vec2 position, Vec2 size) {
  return {"RectTransform",
          {{"anchorMin", {0.5f, 1.f}},
           {"anchorMax", {0.5f, 1.f}},
           {"pivot", {0.5f, 0.5f}},
           {"anchoredPosition", {position.x, position.y}},
           {"sizeDelta", {size.x, size.y}}}};
}

ComponentRecipe Centre(Vec2 position, Vec2 size) {
  return {"RectTransform",
          {{"anchorMin", {0.5f, 0.5f}},
           {"anchorMax", {0.5f, 0.5f}},
           {"pivot", {0.5f, 0.5f}},
           {"anchoredPosition", {position.x, position.y}},
           {"sizeDelta", {size.x, size.y}}}};
}

ComponentRecipe Img(const std::string& sprite, Vec4 colour = Vec4(1.f), bool raycast = false,
                    const char* type = "Sliced") {
  return {"Image",
          {{"sprite", sprite}, {"raycastTarget", raycast}, {"type", type}, {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

ComponentRecipe Text(float size, Vec4 colour = Vec4(1.f), const char* align = "Center") {
  return {"Label",
          {{"text", ""},
           {"fontSize", size},
           {"bold", true},
           {"wrap", false},
           {"autoSize", true},
           {"align", align},
           {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

ObjectRecipe Localized(std::string name, ComponentRecipe rect, const std::string& key, float size, Vec4 colour,
                       const char* align = "Center") {
  ObjectRecipe o = Obj(std::move(name), {std::move(rect), Text(size, colour, align)});
  o.components.push_back({"LocalizedText", {{"key", key}}});
  return o;
}

// A figure of the car park: its icon and its big number.
// With a sparkle prefix, the figure's purchase effects sit on it.
ObjectRecipe Figure(const std::string& textName, const std::string& icon, Vec2 position, const char* sparkle = nullptr) {
  ObjectRecipe chip = Obj(textName + "Chip", {At(position, {420.f, 100.f}), Img(UiSprites::kPanelDark)});
  chip.Child(Obj("Icon", {Centre({-160.f, 0.f}, {72.f, 72.f}), Img(icon, Vec4(1.f), false, "Simple")}));
  chip.Child(Obj(textName, {Centre({40.f, 0.f}, {300.f, 70.f}), Text(46.f)}));
  if (sparkle) ui_recipe::AddSparkle(chip, sparkle);
  return chip;
}

// A purchase row: its description, and its button with the price (or its maximum marker).
ObjectRecipe Row(const std::string& rowName, const std::string& infoName, const std::string& infoKey,
                 const std::string& buttonName, const std::string& priceName, const std::string& maxName, float y) {
  ObjectRecipe row = Obj(rowName, {At({0.f, y}, {860.f, 150.f}), Img(UiSprites::kPanelDark, Vec4(1.f, 1.f, 1.f, 0.6f))});
  row.Child(Localized(infoName, Centre({-170.f, 0.f}, {480.f, 110.f}), infoKey, 36.f, Vec4(1.f), "Left"));
  ObjectRecipe button = Obj(buttonName, {Centre({255.f, 0.f}, {310.f, 120.f}), Img(UiSprites::kButton, Vec4(1.f), true),
                                         {"Button", json::object()}});
  button.Child(Obj(priceName, {Centre({0.f, 0.f}, {280.f, 80.f}), Text(40.f)}));
  button.Child(Localized(maxName, Centre({0.f, 0.f}, {280.f, 80.f}), "max", 44.f, Vec4(1.f)));
  button.children.back().active = false;
  row.Child(std::move(button));
  return row;
}

ObjectRecipe PopupRecipe() {
  ObjectRecipe popup = Obj("CarParkInfoPopup", {{"RectTransform", {{"stretch", true}}}});
  popup.Child(Obj("BgClosePopup", {{"RectTransform", {{"stretch", true}}},
                                   Img(UiSprites::kPanel, Vec4(0.f, 0.f, 0.f, 0.55f), true),
                                   {"Button", json::object()}}));

  ObjectRecipe group = Obj("PopupGroup", {Centre({0.f, -120.f}, {kPanelWidth, kPanelHeight}), Img(UiSprites::kPanel),
                                          {"CanvasGroup", json::object()}});
  // Title bar and close button.
  ObjectRecipe title = Obj("TitleBar", {At({0.f, -70.f}, {kPanelWidth - 40.f, 110.f}), Img(UiSprites::kPanelDark)});
  title.Child(Localized("Title", {"RectTransform", {{"stretch", true}}}, "car_park", 56.f, Vec4(1.f)));
  group.Child(std::move(title));
  ObjectRecipe close = Obj(CarParkInfoPopup::kCloseButton,
                           {At({kPanelWidth / 2.f - 40.f, -30.f}, {110.f, 110.f}),
                            Img(UiSprites::RoundButton("red"), Vec4(1.f), true, "Simple"), {"Button", json::object()}});
  ObjectRecipe cross = Obj("Cross", {{"RectTransform", {{"stretch", true}}}, Text(60.f)});
  cross.components[1].data["text"] = "X";
  close.Child(std::move(cross));
  group.Child(std::move(close));

  // Level: the shown level, the bar with its end marker, the last level.
  group.Child(Obj("CurrentLevel", {At({-300.f, -190.f}, {280.f, 60.f}), Text(44.f, kDark, "Left")}));
  group.Child(Obj("MaxLevel", {At({300.f, -190.f}, {280.f, 60.f}), Text(36.f, kDark, "Right")}));
  ObjectRecipe track = Obj("BarTrack", {At({0.f, -260.f}, {840.f, 50.f}), Img(UiSprites::kBarTrack)});
  ObjectRecipe fill = Obj("BgFillAmount", {{"RectTransform", {{"stretch", true}}},
                                           Img(UiSprites::kBar, Vec4(0.99f, 0.76f, 0.2f, 1.f), false, "Filled")});
  fill.components[1].data["fillMethod"] = "Horizontal";
  track.Child(std::move(fill));
  ObjectRecipe marker = Obj("SlideBarRtf", {Centre({0.f, 0.f}, {20.f, 70.f}), Img(UiSprites::kBar)});
  ui_recipe::AddSparkle(marker, "SlideBar");
  track.Child(std::move(marker));
  group.Child(std::move(track));

  // Figures: income of a space, spaces, occupied, cars a minute.
  group.Child(Figure("PriceTxt", UiSprites::kIconCoin, {-220.f, -370.f}, "Price"));
  group.Child(Figure("ParkingSpaceTxt", UiSprites::kIconTicket, {220.f, -370.f}));
  group.Child(Figure("OccupiedTxt", UiSprites::kIconVisitor, {-220.f, -490.f}));
  group.Child(Figure("CarEntranceTxt", UiSprites::kIconSpeed, {220.f, -490.f}));

  // Purchases.
  group.Child(Row("ParkingSpaceRow", "UpgradeParkingSpaceInfoTxt", "car_park_more_spaces", "UpgradeParkingSpaceBtn",
                  "ParkingSpacePriceTxt", "MaxSpaceObj", -660.f));
  group.Child(Row("SecurityCameraRow", "UpgradeSecurityCameraInfoTxt", "car_park_camera", "UpgradeSecurityCamera",
                  "SecurityCameraPriceTxt", "MaxSecurityObj", -830.f));
  group.Child(Row("SecurityGuardRow", "UpgradeSecurityGuardInfoTxt", "car_park_guard", "UpgradeSecurityGuard",
                  "SecurityGuardPriceTxt", "MaxGuardObj", -1000.f));
  popup.Child(std::move(group));
  return popup;
}

void AddUpgradeButton(GameObject* popup, const std::string& name, bool ButtonUpgrade::*flag) {
  GameObject* go = popup->FindChildByName(name);
  if (!go) return;
  auto* upgrade = go->AddComponent<ButtonUpgrade>();
  upgrade->constructionType = ConstructionType::CAR_PARK;
  upgrade->*flag = true;
}

}  // namespace

GameObject* BuildCarParkPopup() {
  GameObject* canvas = World::Current().Find("Canvas");
  if (!canvas) {
    Log::Error("The car park popup has no screen \"Canvas\" to live on");
    return nullptr;
  }
  // In the HUD's popups' panel when there is one, so the HUD's rule for the gold counter over the popups
  // holds for this popup too.
  GameObject* panel = canvas->FindChildByName("ConstructionManager");
  GameObject* go = SceneFile::Build(PopupRecipe(), (panel ? panel : canvas)->transform(), "(car park popup)");
  AddUpgradeButton(go, "UpgradeParkingSpaceBtn", &ButtonUpgrade::parkingSpace);
  AddUpgradeButton(go, "UpgradeSecurityCamera", &ButtonUpgrade::securityCamera);
  AddUpgradeButton(go, "UpgradeSecurityGuard", &ButtonUpgrade::securityGuard);
  if (GameObject* group = go->FindChildByName("PopupGroup")) group->AddComponent<PopupAnim>();
  go->AddComponent<CarParkInfoPopup>();
  return go;
}

}  // namespace cretacea
