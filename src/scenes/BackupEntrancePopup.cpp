// The entrance popup on the 1080 x 1920 portrait reference: a rounded panel with a title bar, the
// ticket income, booth count and visitors per minute in big numbers, the build button, and under them a
// scrolling list of booth rows; the park dims behind it.
#include "scenes/BackupEntrancePopup.h"
#include "scenes/UiRecipes.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/ui/UiComponents.h"
#include "ui/ButtonUpgrade.h"
#include "ui/EntranceTicketInfoPopup.h"
#include "ui/PopupAnim.h"
#include "ui/TicketBuildingUI.h"
#include "ui/UiSprites.h"

#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using namespace ui_recipe;

using nlohmann::json;

// Used for the one caption that lies on the panel itself, above the build button, instead of on a
// dark box or a coloured button.
constexpr Vec4 kDarkText{0.23f, 0.2f, 0.26f, 1.f};
constexpr float kPanelWidth = 960.f;
constexpr float kPanelHeight = 1400.f;
constexpr float kRowHeight = 190.f;

// A green purchase button: the price with a coin, a maximum marker in its place at the end.
ObjectRecipe PurchaseButton(const std::string& name, const std::string& priceName, const std::string& maxName,
                            Vec2 anchor, Vec2 position, Vec2 size) {
  // The rectangle is listed first and the image second, and code in this file that recolours an
  // object relies on that order through components[1]. The pivot is the button's centre, so
  // position gives the centre measured from the anchor.
  ObjectRecipe button = Obj(name, {Rect(anchor, {0.5f, 0.5f}, position, size), Img(UiSprites::kButton, true, "Sliced"),
                                   ButtonComp()});
  button.Child(Obj("Coin", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {18.f, 0.f}, {56.f, 56.f}), Img(UiSprites::kIconCoin)}));
  // The price is 90 units narrower than the button and shifted 26 right to leave room for the
  // coin. On the 280-wide row button its box starts 71 units from the left edge, where the coin is
  // ending at 74.
  button.Child(Obj(priceName, {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {26.f, 0.f}, {size.x - 90.f, size.y}), Text("0", 44.f)}));
  // Built inactive and as large as the button, so it takes the place of the price when it is
  // shown.
  button.Child(Obj(maxName, {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {size.x, size.y}), Text("", 46.f), Key("max")},
                   false));
  return button;
}

// The number keeps the bare name and the box gets the suffix "Box", so a search for "VisitorTxt"
// reaches the text and not its frame.
ObjectRecipe Stat(const std::string& name, const std::string& icon, float x) {
  ObjectRecipe box = Obj(name + "Box", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {x, -150.f}, {290.f, 200.f}),
                                        Img(UiSprites::kPanelDark, false, "Sliced")});
  box.Child(Obj("Icon", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -14.f}, {64.f, 64.f}), Img(icon)}));
  box.Child(Obj(name, {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -10.f}, {280.f, 64.f}), Text("0", 54.f)}));
  return box;
}

ObjectRecipe RowRecipe() {
  // Each row is built at the same place, the top centre of its parent. The recipe does no spacing,
  // so several rows overlap until they are positioned.
  ObjectRecipe row = Obj("TicketBuildingUI", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPanelWidth - 80.f, kRowHeight}),
                                              Img(UiSprites::kPanelDark, false, "Sliced")});
  row.Child(Obj("IndexBuildingTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {20.f, 0.f}, {110.f, 90.f}), Text("01", 60.f)}));
  row.Child(Obj("ContentTxt", {Rect({0.f, 1.f}, {0.f, 1.f}, {140.f, -12.f}, {380.f, 50.f}), Text("", 34.f, Vec4(1.f), "Left")}));
  row.Child(Obj("LevelBuildingTxt", {Rect({0.f, 1.f}, {0.f, 1.f}, {140.f, -14.f}, {380.f, 50.f}),
                                     Text("", 38.f, Vec4(1.f), "Left"), Key("level#1")}));
  row.Child(Obj("UserAttendedInfo", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {140.f, 0.f}, {400.f, 44.f}),
                                     Text("", 32.f, Vec4(1.f), "Left"), Key("client_attack_to#0/min")}));
  row.Child(Obj("VisitorIcon", {Rect({0.f, 0.f}, {0.f, 0.f}, {140.f, 14.f}, {44.f, 44.f}), Img(UiSprites::kIconVisitor)}));
  row.Child(Obj("PeopleInQueueTxt", {Rect({0.f, 0.f}, {0.f, 0.f}, {194.f, 14.f}, {120.f, 44.f}), Text("0", 36.f, Vec4(1.f), "Left")}));
  row.Child(Obj("TicketStateImg", {Rect({0.f, 0.f}, {0.f, 0.f}, {320.f, 14.f}, {200.f, 44.f})}));
  // The line's mark: a green, yellow or red dot beside the visitor count.
  auto mark = [&row](const char* name, Vec4 colour, bool shown) {
    // The three dots share one rectangle, so just one should be active at a time. It starts at x
    // 320, right after the visitor count, whose box ends at 194 + 120 = 314.
    ObjectRecipe dot = Obj(name, {Rect({0.f, 0.f}, {0.f, 0.f}, {320.f, 16.f}, {40.f, 40.f}), Img(UiSprites::kCircle)}, shown);
    // components[1] is the image because the rectangle comes first in the list above. A component
    // inserted between them would receive the colour instead.
    dot.components[1].data["colour"] = {colour.x, colour.y, colour.z, colour.w};
    row.Child(std::move(dot));
  };
  // A new row starts with the green dot, and the other two are built hidden.
  mark("GoodStatus", Vec4(0.45f, 0.9f, 0.35f, 1.f), true);
  mark("NormalStatus", Vec4(1.f, 0.8f, 0.2f, 1.f), false);
  mark("OverLoadStatus", Vec4(1.f, 0.3f, 0.25f, 1.f), false);
  // Low in the row, so that the line over it stays inside the row (the list clips at the row).
  ObjectRecipe button = PurchaseButton("UpgradeBtn", "UpgradePriceTxt", "MaxObj", {1.f, 0.5f}, {-160.f, -20.f}, {280.f, 116.f});
  // The row's taps and its hold-to-repeat come through the trigger.
  button.components.push_back({"EventTrigger", json::object()});
  // Hangs 2 units over the button's top edge. The button's centre is 20 below the row's middle, so
  // its top is at 38 and this line spans 40 to 74, inside the row's half height of 95.
  button.Child(Obj("UpgradePriceInfoTxt", {Rect({0.5f, 1.f}, {0.5f, 0.f}, {0.f, 2.f}, {280.f, 34.f}), Text("", 28.f),
                                           Key("upgrade_check_in")}));
  row.Child(std::move(button));
  return row;
}

ObjectRecipe PopupRecipe() {
  ObjectRecipe popup = Obj("EntranceTicketInfoPopup", {Stretch()});
  // Added before the group, so the dimming lies behind the panel.
  popup.Child(ui_recipe::DimBackground());
  ObjectRecipe group = Obj("PopupGroup", {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f}, {kPanelWidth, kPanelHeight}),
                                          {"CanvasGroup", json::object()}, Img(UiSprites::kPanel, true, "Sliced")});
  // Centred 10 units below the panel's top edge, so the 120-high bar stands out 50 above the panel
  // and reaches 70 into it.
  ObjectRecipe title = Obj("TitleBar", {Rect({0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -10.f}, {kPanelWidth - 120.f, 120.f}),
                                        Img(UiSprites::kButton, false, "Sliced")});
  title.components[1].data["colour"] = {0.36, 0.62, 0.95, 1.0};
  title.Child(Obj("TitleTxt", {Stretch(), Text("", 56.f), Key("entrance_tickets")}));
  group.Child(std::move(title));
  // The name comes from the popup component's own constant, so the layout and the component can't
  // drift apart.
  group.Child(ui_recipe::CloseButton(EntranceTicketInfoPopup::kCloseButton,
                                     Rect({1.f, 1.f}, {0.5f, 0.5f}, {-30.f, -20.f}, {110.f, 110.f})));

  // Boxes 290 wide at steps of 310 leave gaps of 20, and the outer edges at 465 stay inside the
  // panel's half width of 480.
  group.Child(Stat("TicketPriceTxt", UiSprites::kIconCoin, -310.f));
  group.Child(Stat("EntranceTicketsTxt", UiSprites::kIconTicket, 0.f));
  group.Child(Stat("VisitorTxt", UiSprites::kIconVisitor, 310.f));

  // Vertical room is tight here. From the panel's top the figures end at 350, the caption spans
  // 355 to 399, the button 405 to 535, and the list starts at 570. Moving or resizing one of them
  // means checking its neighbours.
  ObjectRecipe build = PurchaseButton("BuildingBtn", "BuildPriceTxt", "MaxBuildPrice", {0.5f, 1.f}, {0.f, -470.f}, {420.f, 130.f});
  build.Child(Obj("BuildingInfoTxt", {Rect({0.5f, 1.f}, {0.5f, 0.f}, {0.f, 6.f}, {600.f, 44.f}), Text("", 34.f, kDarkText),
                                      Key("hud_build")}));
  group.Child(std::move(build));

  // The booth rows scroll up and down inside the panel's lower part.
  ObjectRecipe list = Obj("TicketList", {Rect({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {kPanelWidth - 60.f, 790.f}),
                                         {"RectMask", json::object()}, {"Image", {{"colour", {0, 0, 0, 0.05}}, {"raycastTarget", true}}},
                                         {"ScrollRect", {{"content", "ContentUpgradeEntranceTicket"}, {"viewport", ""}}}});
  // The name must match the "content" entry of the ScrollRect above. Anchor and pivot are both at
  // the top, so extra height would extend the content downwards and leave its top edge in place.
  list.Child(Obj("ContentUpgradeEntranceTicket",
                 {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -10.f}, {kPanelWidth - 80.f, 780.f})}));
  group.Child(std::move(list));
  popup.Child(std::move(group));
  return popup;
}

}  // namespace

// The sprites and the row template are registered before the canvas is looked up, so they stay
// registered even when this returns nullptr.
GameObject* BuildEntrancePopup() {
  RegisterUiComponents();
  UiSprites::Register();
  // The function runs later, whenever a row is requested, and not during this build. The component
  // is added after the row's objects exist, and a failed build is passed on as null.
  Resources::Register(TicketBuildingUI::kTemplatePath, [](Transform* parent) {
    GameObject* row = SceneFile::Build(RowRecipe(), parent, "(booth row)");
    if (row) row->AddComponent<TicketBuildingUI>();
    return row;
  });
  GameObject* canvas = ui_recipe::HudCanvas("entrance popup");
  if (!canvas) return nullptr;
  GameObject* popup = SceneFile::Build(PopupRecipe(), canvas->transform(), "(entrance popup)");
  if (!popup) return nullptr;
  ui_recipe::BelowClickBlocker(*popup, *canvas);
  // The animation goes on the group, beside its CanvasGroup, and not on the root that also holds
  // the dimming.
  if (GameObject* group = popup->FindChildByName("PopupGroup")) group->AddComponent<PopupAnim>();
  // The member pointer selects which of ButtonUpgrade's purchases this button stands for, and the
  // name must equal the one given to PurchaseButton.
  ui_recipe::AddUpgradeButton(*popup, "BuildingBtn", ConstructionType::ENTRANCE_TICKETS, &ButtonUpgrade::buildNewTicket);
  // Added last, when the buttons and the animation are in place, so the component finds a complete
  // popup.
  popup->AddComponent<EntranceTicketInfoPopup>();
  return popup;
}

}  // namespace cretacea
