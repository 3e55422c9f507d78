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

using namespace ui_recipe;

using nlohmann::json;

constexpr Vec2 kPanelSize{900.f, 1100.f};
constexpr Vec4 kDarkText{0.22f, 0.25f, 0.3f, 1.f};

// A row with an icon on a dark pill and its value text to the right.
ObjectRecipe InfoRow(const std::string& name, const std::string& icon, const std::string& textName, float y) {
  ObjectRecipe row = Obj(name, {Centre({0.f, y}, {760.f, 110.f}), Img(UiSprites::kPanelDark, false, "Sliced")});
  row.components[1].data["colour"] = {0.28, 0.3, 0.36, 1.0};
  row.Child(Obj("Icon", {At({0.f, 0.5f}, {70.f, 0.f}, {84.f, 84.f}), Img(icon, false, "Simple")}));
  row.Child(Obj(textName, {At({0.f, 0.5f}, {420.f, 0.f}, {560.f, 80.f}), Text("", 54.f, Vec4(1.f), "Left", true)}));
  return row;
}

// A wide green purchase button: its name on the left, the coin and price on the right, an info line under.
ObjectRecipe PurchaseButton(const std::string& name, const std::string& priceName, const std::string& infoName,
                            const std::string& icon, float y) {
  ObjectRecipe button = Obj(name, {Centre({0.f, y}, {760.f, 150.f}), Img(UiSprites::kButton, true, "Sliced"), ButtonComp()});
  button.Child(Obj("Icon", {At({0.f, 0.5f}, {80.f, 0.f}, {96.f, 96.f}), Img(icon, false, "Simple")}));
  button.Child(Obj("Coin", {At({0.f, 0.5f}, {300.f, 0.f}, {76.f, 76.f}), Img(UiSprites::kIconCoin, false, "Simple")}));
  button.Child(Obj(priceName, {At({0.f, 0.5f}, {530.f, 18.f}, {380.f, 76.f}), Text("", 58.f, Vec4(1.f), "Center", true)}));
  button.Child(Obj(infoName, {At({0.f, 0.5f}, {530.f, -40.f}, {380.f, 46.f}), Text("+1", 38.f, Vec4(1.f), "Center", true)}));
  return button;
}

}  // namespace

ObjectRecipe BackupRestroomPopupRecipe() {
  ObjectRecipe popup = Obj("RestroomPopup", {Stretch()});
  ObjectRecipe group = Obj("PopupGroup", {Centre({0.f, 0.f}, kPanelSize)}, false);

  ObjectRecipe panel = Obj("Panel", {Stretch(), Img(UiSprites::kPanel, true, "Sliced")});
  ObjectRecipe title = Obj("TitleBar", {At({0.5f, 1.f}, {0.f, -70.f}, {kPanelSize.x - 40.f, 120.f}), Img(UiSprites::kPanelDark, false, "Sliced")});
  title.Child(Localized("TitleTxt", Centre({0.f, 0.f}, {700.f, 90.f}), "popup_restroom", 64.f));
  panel.Child(std::move(title));

  // The level and its bar.
  panel.Child(Obj("CurrentLevelTxt", {Centre({-200.f, 340.f}, {380.f, 70.f}), Text("", 52.f, kDarkText, "Left", true)}));
  panel.Child(Obj("MaxLevelTxt", {Centre({200.f, 340.f}, {380.f, 70.f}), Text("", 40.f, kDarkText, "Right", true)}));
  panel.Child(ui_recipe::LevelBar(Centre({0.f, 270.f}, {760.f, 48.f}), Vec4(0.41f, 0.84f, 0.27f, 1.f)));

  panel.Child(InfoRow("ToiletRow", UiSprites::kIconVisitor, "RestroomTxt", 150.f));
  panel.Child(InfoRow("DurationRow", UiSprites::kIconTime, "DurationTxt", 20.f));
  // The queue is not shown in this park; the text stays for the layout.
  panel.Child(Obj("QueueTxt", {Centre({0.f, -60.f}, {10.f, 10.f}), Text("", 10.f, Vec4(1.f), "Center", true)}, false));

  panel.Child(PurchaseButton("UpgradeRestroomBtn", "UpgradeRestroomPriceTxt", "UpgradeRestroomInfoTxt",
                             UiSprites::kIconSpeed, -170.f));
  panel.Child(PurchaseButton("BuildToletBtn", "BuildToletPriceTxt", "BuyToletInfoTxt", UiSprites::kIconSeat, -360.f));
  group.Child(std::move(panel));

  group.Child(ui_recipe::CloseButton(RestroomInfoPopup::kCloseButton, At({1.f, 1.f}, {-30.f, -30.f}, {110.f, 110.f})));
  popup.Child(std::move(group));
  return popup;
}

GameObject* BuildRestroomPopup() {
  GameObject* canvas = ui_recipe::HudCanvas("restroom popup");
  if (!canvas) return nullptr;
  GameObject* go = SceneFile::Build(BackupRestroomPopupRecipe(), canvas->transform(), "(restroom popup)");
  ui_recipe::BelowClickBlocker(*go, *canvas);
  constexpr ConstructionType kType = ConstructionType::RESTROOM;
  ui_recipe::AddUpgradeButton(*go, "UpgradeRestroomBtn", kType, &ButtonUpgrade::reduceTime);
  ui_recipe::AddUpgradeButton(*go, "BuildToletBtn", kType, &ButtonUpgrade::seating);
  go->AddComponent<RestroomInfoPopup>();
  return go;
}

}  // namespace cretacea
