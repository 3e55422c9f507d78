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

using namespace ui_recipe;

using nlohmann::json;

constexpr float kPanelWidth = 940.f;
constexpr float kPanelHeight = 1130.f;
const Vec4 kDark{0.16f, 0.2f, 0.27f, 1.f};


// Placed from the panel's top centre.
ComponentRecipe Top(Vec2 position, Vec2 size) { return At({0.5f, 1.f}, position, size); }

// A fitted bold label.
ComponentRecipe Fit(float size, Vec4 colour = Vec4(1.f), const char* align = "Center") {
  return Text("", size, colour, align, true);
}

// A figure of the car park: its icon and its big number.
// With a sparkle prefix, the figure's purchase effects sit on it.
ObjectRecipe Figure(const std::string& textName, const std::string& icon, Vec2 position, const char* sparkle = nullptr) {
  ObjectRecipe chip = Obj(textName + "Chip", {Top(position, {420.f, 100.f}), Img(UiSprites::kPanelDark, false, "Sliced")});
  chip.Child(Obj("Icon", {Centre({-160.f, 0.f}, {72.f, 72.f}), Img(icon)}));
  chip.Child(Obj(textName, {Centre({40.f, 0.f}, {300.f, 70.f}), Fit(46.f)}));
  if (sparkle) ui_recipe::AddSparkle(chip, sparkle);
  return chip;
}

// A purchase row: its description, and its button with the price (or its maximum marker).
ObjectRecipe Row(const std::string& rowName, const std::string& infoName, const std::string& infoKey,
                 const std::string& buttonName, const std::string& priceName, const std::string& maxName, float y) {
  ObjectRecipe row = Obj(rowName, {Top({0.f, y}, {860.f, 150.f}),
                                   Img(UiSprites::kPanelDark, false, "Sliced", Vec4(1.f, 1.f, 1.f, 0.6f))});
  row.Child(Localized(infoName, Centre({-170.f, 0.f}, {480.f, 110.f}), infoKey, 36.f, Vec4(1.f), "Left"));
  ObjectRecipe button =
      Obj(buttonName, {Centre({255.f, 0.f}, {310.f, 120.f}), Img(UiSprites::kButton, true, "Sliced"), ButtonComp()});
  button.Child(Obj(priceName, {Centre({0.f, 0.f}, {280.f, 80.f}), Fit(40.f)}));
  button.Child(Localized(maxName, Centre({0.f, 0.f}, {280.f, 80.f}), "max", 44.f, Vec4(1.f)));
  button.children.back().active = false;
  row.Child(std::move(button));
  return row;
}

ObjectRecipe PopupRecipe() {
  ObjectRecipe popup = Obj("CarParkInfoPopup", {Stretch()});
  popup.Child(ui_recipe::DimBackground());

  ObjectRecipe group = Obj("PopupGroup", {Centre({0.f, -120.f}, {kPanelWidth, kPanelHeight}),
                                          Img(UiSprites::kPanel, false, "Sliced"), {"CanvasGroup", json::object()}});
  // Title bar and close button.
  ObjectRecipe title = Obj("TitleBar", {Top({0.f, -70.f}, {kPanelWidth - 40.f, 110.f}), Img(UiSprites::kPanelDark, false, "Sliced")});
  title.Child(Localized("Title", Stretch(), "car_park", 56.f, Vec4(1.f)));
  group.Child(std::move(title));
  group.Child(ui_recipe::CloseButton(CarParkInfoPopup::kCloseButton, Top({kPanelWidth / 2.f - 40.f, -30.f}, {110.f, 110.f})));

  // Level: the shown level, the bar with its end marker, the last level.
  group.Child(Obj("CurrentLevel", {Top({-300.f, -190.f}, {280.f, 60.f}), Fit(44.f, kDark, "Left")}));
  group.Child(Obj("MaxLevel", {Top({300.f, -190.f}, {280.f, 60.f}), Fit(36.f, kDark, "Right")}));
  ObjectRecipe track = ui_recipe::LevelBar(Top({0.f, -260.f}, {840.f, 50.f}), Vec4(0.99f, 0.76f, 0.2f, 1.f));
  ObjectRecipe marker = Obj("SlideBarRtf", {Centre({0.f, 0.f}, {20.f, 70.f}), Img(UiSprites::kBar, false, "Sliced")});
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

}  // namespace

GameObject* BuildCarParkPopup() {
  GameObject* canvas = ui_recipe::HudCanvas("car park popup");
  if (!canvas) return nullptr;
  // In the HUD's popups' panel when there is one, so the HUD's rule for the gold counter over the popups
  // holds for this popup too.
  GameObject* panel = canvas->FindChildByName("ConstructionManager");
  GameObject* go = SceneFile::Build(PopupRecipe(), (panel ? panel : canvas)->transform(), "(car park popup)");
  constexpr ConstructionType kType = ConstructionType::CAR_PARK;
  ui_recipe::AddUpgradeButton(*go, "UpgradeParkingSpaceBtn", kType, &ButtonUpgrade::parkingSpace);
  ui_recipe::AddUpgradeButton(*go, "UpgradeSecurityCamera", kType, &ButtonUpgrade::securityCamera);
  ui_recipe::AddUpgradeButton(*go, "UpgradeSecurityGuard", kType, &ButtonUpgrade::securityGuard);
  if (GameObject* group = go->FindChildByName("PopupGroup")) group->AddComponent<PopupAnim>();
  go->AddComponent<CarParkInfoPopup>();
  return go;
}

}  // namespace cretacea
