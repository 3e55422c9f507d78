// The attraction popup's layout on the 1080 x 1920 portrait reference, and its components.
#include "scenes/BackupGameInParkPopup.h"
#include "scenes/UiRecipes.h"

#include "core/ConstructionType.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ButtonUpgrade.h"
#include "ui/GameInParkInfoPopup.h"
#include "ui/ItemMultiplier.h"
#include "ui/PopupAnim.h"
#include "ui/UiSprites.h"

#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using namespace ui_recipe;

using nlohmann::json;

constexpr float kPanelWidth = 940.f;
// The base row and the five development stages.
constexpr int kMilestoneRows = 6;

// Shared by the recipe and the builder, which looks the rows up by this name after building them.
// Row 0 is "ItemMultiplier0".
std::string MilestoneRowName(int i) { return "ItemMultiplier" + std::to_string(i); }
// Most parts are placed from the panel's centre, so y runs from 690 at the top to -690. The lowest
// upgrade row ends at -605.
constexpr float kPanelHeight = 1380.f;
const Vec4 kInk{0.23f, 0.2f, 0.3f, 1.f};


// The text starts empty and is the second component, after the rectangle. Callers that need fixed
// words write them to components[1], so this order must stay.
ObjectRecipe Label(std::string name, Vec2 position, Vec2 size, float fontSize, Vec4 colour = kInk,
                   const char* align = "Center") {
  return Obj(std::move(name), {Centre(position, size), Text("", fontSize, colour, align, false, false)});
}

// One figure of the attraction: an icon over its number.
// With a sparkle prefix, the figure's purchase effects sit on it.
ObjectRecipe Figure(const char* value, const std::string& icon, float x, const char* sparkle = nullptr) {
  // The box takes the suffix "Box" and leaves the bare name to the number, so a search by that
  // name reaches the text.
  ObjectRecipe box = Obj(std::string(value) + "Box", {At({0.5f, 0.5f}, {x, 390.f}, {200.f, 170.f}),
                                                     Img(UiSprites::kPanelDark, false, "Sliced")});
  box.Child(Obj("Icon", {At({0.5f, 0.5f}, {0.f, 28.f}, {76.f, 76.f}), Img(icon)}));
  box.Child(Label(value, {0.f, -48.f}, {190.f, 56.f}, 40.f, Vec4(1.f)));
  if (sparkle) ui_recipe::AddSparkle(box, sparkle);
  return box;
}

// One upgrade row: its description and gain on the left, the green purchase button on the right.
ObjectRecipe UpgradeRow(const char* row, float y, const char* content, const char* amount, const char* button,
                        const char* price, const char* info, const char* maxMarker, const char* icon) {
  ObjectRecipe r = Obj(row, {At({0.5f, 0.5f}, {0.f, y}, {860.f, 190.f}), Img(UiSprites::kButton, false, "Sliced")});
  // This must stay the row's first child, because the seat and queue rows replace its ticket
  // sprite through children[0].
  r.Child(Obj(icon, {At({0.5f, 0.5f}, {-360.f, 0.f}, {96.f, 96.f}), Img(UiSprites::kIconTicket)}));
  // Both text lines span x -300 to 80, between the icon, which ends at -312, and the button, which
  // starts at 145.
  r.Child(Label(content, {-110.f, 30.f}, {380.f, 60.f}, 32.f, kInk, "Left"));
  r.Child(Label(amount, {-110.f, -34.f}, {380.f, 56.f}, 38.f, Vec4(0.25f, 0.6f, 0.2f, 1.f), "Left"));
  ObjectRecipe b = Obj(button, {At({0.5f, 0.5f}, {280.f, 0.f}, {270.f, 140.f}), Img(UiSprites::kButton, true, "Sliced"),
                                ui_recipe::ButtonComp()});
  b.Child(Label(price, {0.f, 14.f}, {250.f, 60.f}, 38.f, Vec4(1.f)));
  b.Child(Label(info, {0.f, -36.f}, {250.f, 40.f}, 26.f, Vec4(1.f)));
  ObjectRecipe max = Label(maxMarker, {0.f, 0.f}, {250.f, 70.f}, 44.f, Vec4(1.f));
  // Hidden at first and centred over the price and its caption, whose place it takes when shown.
  max.active = false;
  max.components[1].data["text"] = "MAX";
  b.Child(std::move(max));
  r.Child(std::move(b));
  return r;
}

ObjectRecipe PopupRecipe() {
  ObjectRecipe popup = Obj("GameInParkInfoPopup", {Stretch()});
  popup.Child(ui_recipe::DimBackground(0.6f));

  // Unlike the dimming, the group is explicitly built inactive here. BuildGameInParkPopup still
  // has to find it by name to add the animation, so that search must reach inactive objects.
  ObjectRecipe group = Obj("PopupGroup", {At({0.5f, 0.5f}, {0.f, -40.f}, {kPanelWidth, kPanelHeight}),
                                          {"CanvasGroup", json::object()}},
                           false);
  // The background is a separate child and comes first, so that everything added to the group
  // afterwards lies over it.
  group.Child(Obj("Panel", {Stretch(), Img(UiSprites::kPanel, true, "Sliced")}));
  ObjectRecipe titleBar = Obj("TitleBar", {ui_recipe::Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -10.f}, {kPanelWidth - 40.f, 120.f}),
                                           Img(UiSprites::kPanelDark, false, "Sliced")});
  titleBar.Child(Label("TitlePopupTxt", {0.f, 0.f}, {700.f, 90.f}, 56.f, Vec4(1.f)));
  group.Child(std::move(titleBar));
  group.Child(ui_recipe::CloseButton(GameInParkInfoPopup::kCloseButton, At({1.f, 1.f}, {-20.f, 20.f}, {120.f, 120.f})));
  ObjectRecipe x2 = Obj("x2Icon", {At({0.5f, 0.5f}, {-380.f, 530.f}, {110.f, 70.f}), Img(UiSprites::kBadge)}, false);
  x2.Child(Label("x2Txt", {0.f, 0.f}, {110.f, 60.f}, 36.f, Vec4(1.f)));
  // back() is the label added just above, so this has to run before another child is added and
  // before x2 is moved into the group.
  x2.children.back().components[1].data["text"] = "x2";
  group.Child(std::move(x2));

  // Four boxes 200 wide at steps of 210 leave gaps of 10 and span -415 to 415. Price, seats and
  // queue carry a sparkle prefix because each has a purchase row below; the duration has none.
  group.Child(Figure("PriceTxt", UiSprites::kIconCoin, -315.f, "Price"));
  group.Child(Figure("DurationTxt", UiSprites::kIconTime, -105.f));
  group.Child(Figure("SeatTxt", GameInParkInfoPopup::kUnlockSeatSprite, 105.f, "Seat"));
  group.Child(Figure("QueueTxt", UiSprites::kIconVisitor, 315.f, "Queue"));

  // The level bar between two milestones, its marker and the milestone slide.
  group.Child(Label("TitleDescriptionTxt", {0.f, 260.f}, {840.f, 56.f}, 38.f));
  // The two level labels span -420 to -40 and 40 to 420, so their outer edges line up with the
  // ends of the 840-wide bar below.
  group.Child(Label("CurrentLevelTxt", {-230.f, 200.f}, {380.f, 50.f}, 34.f, kInk, "Left"));
  group.Child(Label("MaxLevelFillAmountTxt", {230.f, 200.f}, {380.f, 50.f}, 34.f, kInk, "Right"));
  ObjectRecipe track = ui_recipe::LevelBar(Centre({0.f, 140.f}, {840.f, 50.f}), Vec4(0.99f, 0.78f, 0.2f, 1.f));
  // Measured from the bar's centre, so -420 is its left end and 420 would be its right end. The
  // marker starts at the empty position.
  ObjectRecipe marker = Obj("SlideBarRtf", {At({0.5f, 0.5f}, {-420.f, 0.f}, {70.f, 70.f}), Img(UiSprites::kGlow)});
  ui_recipe::AddSparkle(marker, "SlideBar");
  track.Child(std::move(marker));
  // Added after the marker and hidden, so it lies over both the bar and the marker once it is
  // shown.
  ObjectRecipe slide = Obj("SlideLvUp", {At({0.5f, 0.5f}, {0.f, 0.f}, {300.f, 60.f}), Img(UiSprites::kBadge)}, false);
  track.Child(std::move(slide));
  group.Child(std::move(track));
  group.Child(Label("MultiplierTxt", {0.f, 70.f}, {840.f, 56.f}, 38.f, Vec4(0.25f, 0.6f, 0.2f, 1.f)));
  ObjectRecipe detail = Obj("DetailBtn", {At({0.5f, 0.5f}, {380.f, 70.f}, {90.f, 90.f}),
                                          Img(UiSprites::RoundButton("blue"), true), ui_recipe::ButtonComp()});
  detail.Child(Label("DetailTxt", {0.f, 0.f}, {80.f, 80.f}, 50.f, Vec4(1.f)));
  detail.children.back().components[1].data["text"] = "i";
  group.Child(std::move(detail));

  // Apart from y, the arguments are plain strings, so the compiler can't catch two that are
  // swapped. After y they are the description, gain, button, price, price caption, maximum marker
  // and icon. The three rows are 190 high and 210 apart, which leaves gaps of 20.
  group.Child(UpgradeRow("UpgradeTicketRow", -90.f, "ContentUpgradeTicketTxt", "UpgradeTicketAmountTxt",
                         "UpgradeTicketPriceBtn", "UpgradeTicketPriceTxt", "UpgradeTicketPriceInfoTxt", "MaxLevelTxt",
                         "IconTicketPrice"));
  ObjectRecipe seats = UpgradeRow("IncreaseSeatingRow", -300.f, "ContentIncreaseSeatingTxt", "AmountSeatingIncreaseTxt",
                                  "IncreaseSeatingBtn", "IncreaseSeatingTxt", "IncreaseSeatingInfoTxt", "MaxSeatTxt",
                                  "IconSeating");
  // UpgradeRow gives each row the ticket sprite, so the seat sprite is set here, from the same
  // constant as the seat figure above.
  seats.children[0].components[1].data["sprite"] = GameInParkInfoPopup::kUnlockSeatSprite;
  // An extra label under the seat icon that only this row has. It is built empty.
  seats.Child(Label("ContentLockUpgradeSeatingTxt", {-360.f, -64.f}, {140.f, 44.f}, 28.f, kInk));
  group.Child(std::move(seats));
  ObjectRecipe queue = UpgradeRow("IncreaseQueueRow", -510.f, "ContentIncreaseQueueTxt", "AmountQueueIncreaseTxt",
                                  "IncreaseQueueBtn", "IncreaseQueueTxt", "IncreaseQueueInfoTxt", "MaxQueueTxt",
                                  "IconQueue");
  queue.children[0].components[1].data["sprite"] = UiSprites::kIconVisitor;
  group.Child(std::move(queue));

  // Fills the whole group and is added to it last, so when shown it covers the figures and the
  // upgrade rows. Its image takes taps, which keeps them from the buttons underneath.
  ObjectRecipe popupDetail = Obj("PopupDetail", {Stretch(), Img(UiSprites::kPanel, true, "Sliced")}, false);
  // The column's heading: the rows give the levels at which the ride's income bonus rises.
  popupDetail.Child(ui_recipe::Localized("LevelHeadingTxt", At({0.5f, 0.5f}, {-120.f, 585.f}, {300.f, 60.f}), "level",
                                         44.f, kInk));
  // The milestones: the base row, then one row per development stage.
  for (int i = 0; i < kMilestoneRows; ++i) {
    // The rows go down from 470 in steps of 165: row 1 is at 305 and row 5 at -355. At 140 high
    // they leave gaps of 25, and the first row's top at 540 stays below the heading, which ends at
    // 555.
    const float y = 470.f - 165.f * static_cast<float>(i);
    ObjectRecipe row = Obj(MilestoneRowName(i), {At({0.5f, 0.5f}, {0.f, y}, {820.f, 140.f}),
                                                 Img(UiSprites::kPanelDark, false, "Sliced")});
    // Each row is built with the same first icon, whatever its stage.
    row.Child(Obj("IconImg", {At({0.5f, 0.5f}, {-330.f, 0.f}, {100.f, 100.f}), Img(UiSprites::MilestoneIcon(1))}));
    row.Child(Label("LevelTxt", {-120.f, 0.f}, {260.f, 90.f}, 56.f, Vec4(1.f)));
    row.Child(Label("LevelMultiplierTxt", {220.f, 0.f}, {380.f, 90.f}, 52.f, Vec4(1.f, 0.86f, 0.3f, 1.f)));
    popupDetail.Child(std::move(row));
  }
  // Placed at the same corner as the popup's own close button and over it, so a tap there closes
  // the detail panel first. As a child of that panel it is hidden together with it.
  ObjectRecipe closeDetail = ui_recipe::CloseButton("ClosePopupDetailBtn", At({1.f, 1.f}, {-20.f, 20.f}, {110.f, 110.f}));
  popupDetail.Child(std::move(closeDetail));
  group.Child(std::move(popupDetail));
  popup.Child(std::move(group));
  return popup;
}

}  // namespace

// Builds the object tree first, then attaches behaviour by looking objects up by name. A name
// changed in the recipe must therefore be changed here too.
GameObject* BuildGameInParkPopup() {
  GameObject* canvas = ui_recipe::HudCanvas("attraction popup");
  if (!canvas) return nullptr;
  // Lives until the function returns, so it spans both the building of the objects and the adding
  // of each component below.
  BuildScope build;
  GameObject* popup = SceneFile::Build(PopupRecipe(), canvas->transform(), "(attraction popup)");
  // A popup added at the end of the canvas would lie over the click blocker, which could then no
  // longer hold back taps on it.
  ui_recipe::BelowClickBlocker(*popup, *canvas);
  popup->FindChildByName("PopupGroup")->AddComponent<PopupAnim>();
  constexpr ConstructionType kType = ConstructionType::GAME_IN_PARK;
  // Each name must match the button name passed to UpgradeRow, and the member pointer tells the
  // shared ButtonUpgrade component which purchase it makes.
  ui_recipe::AddUpgradeButton(*popup, "UpgradeTicketPriceBtn", kType, &ButtonUpgrade::ticketPrice);
  ui_recipe::AddUpgradeButton(*popup, "IncreaseSeatingBtn", kType, &ButtonUpgrade::seating);
  ui_recipe::AddUpgradeButton(*popup, "IncreaseQueueBtn", kType, &ButtonUpgrade::queue);
  // The index is one less than the row number: row 0, the base row, gets -1, and rows 1 to 5 get
  // the development stages 0 to 4.
  for (int i = 0; i < kMilestoneRows; ++i)
    if (GameObject* row = popup->FindChildByName(MilestoneRowName(i))) row->AddComponent<ItemMultiplier>()->index = i - 1;
  // Added last, so the purchase buttons, milestone rows and animation already exist when this
  // component joins them.
  popup->AddComponent<GameInParkInfoPopup>();
  return popup;
}

}  // namespace cretacea
