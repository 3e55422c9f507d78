// The park manager's layout, on the 1080 x 1920 portrait reference: a tall white panel over a dimmed
// park, a dark title bar with a red round close button, three tab buttons under it, and each tab's
// content below: the Building list of attraction rows, the four campaign cards with the chosen one's
// figures, bar and start button, and the Stats figures over the list of attraction rows.
#include "scenes/BackupParkManagerPopup.h"
#include "scenes/BackupParkManagerSprites.h"
#include "scenes/UiRecipes.h"

#include "constructions/GameInParkData.h"
#include "core/ConstructionType.h"
#include "core/GameDataAssets.h"
#include "core/GameDataManager.h"
#include "core/SpriteManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/UiComponents.h"
#include "scenes/BackupAttractions.h"
#include "ui/BuildNewGameUI.h"
#include "ui/BuildingManagerInfoPopup.h"
#include "ui/GameInParkStatsUI.h"
#include "ui/MarketingInfoPopup.h"
#include "ui/NotificationConstruction.h"
#include "ui/ShortStatsInfoPopup.h"
#include "ui/StatsInfoPopup.h"
#include "ui/ThemeParkManagerInfoPopup.h"
#include "ui/UiSprites.h"

#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using nlohmann::json;
using ui_recipe::Obj;
using ui_recipe::Rect;
using ui_recipe::Stretch;

namespace pm = park_manager_sprites;

constexpr Vec4 kDark{0.2f, 0.24f, 0.3f, 1.f};
constexpr Vec4 kGrey{0.45f, 0.5f, 0.58f, 1.f};
constexpr Vec4 kWhite{1.f};
constexpr Vec2 kPanelSize{1000.f, 1560.f};
// Measured from the screen's centre, with y going up. The panel covers 720 down to -840 on a
// screen that runs from 960 to -960, so it sits a little low.
constexpr float kPanelY = -60.f;
// The tabs' content area, under the tab buttons.
constexpr Vec2 kContentSize{940.f, 1200.f};
// The area covers 410 down to -790: below the tab buttons, which end at 444, and above the panel's
// lower edge at -840. A change to the tabs' height or to the panel must keep these apart.
constexpr float kContentY = -190.f;
constexpr Vec2 kRowSize{900.f, 190.f};
constexpr Vec2 kStatsRowSize{900.f, 150.f};
// How far the campaign countdown slides in from beyond the screen's left edge.
constexpr float kCountdownRange = 330.f;

// Anchor and pivot are both the middle, so the position is the offset of this object's centre from
// its parent's centre. Most of the coordinates below are of this kind.
ComponentRecipe Centre(Vec2 position, Vec2 size) { return Rect({0.5f, 0.5f}, {0.5f, 0.5f}, position, size); }

// Images ignore taps unless a caller asks otherwise, so icons on a button or a row do not become
// the target of a tap.
ComponentRecipe Img(const std::string& sprite, bool raycast = false, const char* type = "Simple") {
  return ui_recipe::Img(sprite, raycast, type);
}

// A stretched image of a sliced sprite in a colour.
ComponentRecipe Sliced(const std::string& sprite, Vec4 colour = kWhite, bool raycast = false) {
  // The aspect is not kept, because a sliced sprite has to stretch to whatever rectangle it is
  // given while its corners keep their shape.
  return {"Image",
          {{"sprite", sprite},
           {"raycastTarget", raycast},
           {"type", "Sliced"},
           {"preserveAspect", false},
           {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

ComponentRecipe Text(const std::string& text, float size, Vec4 colour = kWhite, const char* align = "Center") {
  ComponentRecipe t = ui_recipe::Text(text, size, colour, align);
  t.data["autoSize"] = true;
  // Labels lie over buttons and panels, so they must not be the target of a tap meant for what is
  // under them.
  t.data["raycastTarget"] = false;
  return t;
}

ObjectRecipe TextObj(const std::string& name, Vec2 position, Vec2 size, float font, Vec4 colour = kDark,
                   const char* align = "Center") {
  // Starts empty: either a LocalizedText added by Localized gives it its words, or the text is set
  // later on the object with this name.
  return Obj(name, {Centre(position, size), Text("", font, colour, align)});
}

ObjectRecipe Localized(const std::string& name, const std::string& key, Vec2 position, Vec2 size, float font,
                       Vec4 colour = kDark, const char* align = "Center") {
  ObjectRecipe o = TextObj(name, position, size, font, colour, align);
  o.components.push_back({"LocalizedText", {{"key", key}}});
  return o;
}

ObjectRecipe ButtonObj(const std::string& name, ComponentRecipe rect, Vec4 colour, bool active = true) {
  // The image is the tap target, so it has raycast on. The rectangle comes first and the image
  // second.
  return Obj(name, {std::move(rect), Sliced(UiSprites::kButton, colour, true), {"Button", json::object()}}, active);
}

// A green purchase button with a coin and its price.
ObjectRecipe PriceButton(const std::string& name, const std::string& priceName, Vec2 position, Vec2 size) {
  // All inner sizes follow the button's height. For 560 x 140 the coin is 84 wide and starts at
  // 26, the price starts at 26 + 91 = 117 and is 560 - 52 - 91 = 417 wide, so it ends at 534 and
  // leaves the same 26 on the right.
  ObjectRecipe b = ButtonObj(name, Centre(position, size), Vec4(0.41f, 0.84f, 0.27f, 1.f));
  b.Child(Obj("Coin", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {26.f, 0.f}, {size.y * 0.6f, size.y * 0.6f}),
                       Img(UiSprites::kIconCoin)}));
  b.Child(Obj(priceName, {Rect({0.f, 0.5f}, {0.f, 0.5f}, {26.f + size.y * 0.65f, 0.f},
                               {size.x - 52.f - size.y * 0.65f, size.y * 0.6f}),
                          Text("", size.y * 0.42f)}));
  return b;
}

ObjectRecipe Tab(const std::string& name, const std::string& key, float x) {
  ObjectRecipe tab = ButtonObj(name, Centre({x, 500.f}, {300.f, 112.f}), Vec4(0.72f, 0.78f, 0.86f, 1.f));
  // The open tab's highlight: white over the grey, faded in and out.
  tab.Child(Obj("TabWhiteImg", {Stretch(), Sliced(UiSprites::kButton, Vec4(1.f, 1.f, 1.f, 0.f))}));
  tab.Child(Localized("TabTxt", key, {0.f, 4.f}, {270.f, 70.f}, 40.f));
  return tab;
}

// A vertical list clipped to its rectangle, with the named content object that the rows go in.
ObjectRecipe ScrollList(const std::string& name, const std::string& content, Vec2 position, Vec2 size) {
  // The scroll component refers to its content by name, so that name and the child made below must
  // be the same string. The almost transparent image is there to catch drags that start between
  // the rows.
  ObjectRecipe list = Obj(name, {Centre(position, size), {"RectMask", json::object()},
                                 {"Image", {{"colour", {0, 0, 0, 0.04}}, {"raycastTarget", true}}},
                                 {"ScrollRect", {{"content", content}}}});
  // Hangs from the list's top edge, so the rows start there and run downwards. For the Building
  // list it is 940 - 20 = 920 wide, which leaves room for the 900 wide rows.
  list.Child(Obj(content, {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -10.f}, {size.x - 20.f, size.y})}));
  return list;
}

// A tab: the component's object, always active, and its hidden content group with a canvas group.
ObjectRecipe TabContent(const std::string& name, const std::string& group, ObjectRecipe content) {
  ObjectRecipe tab = Obj(name, {Stretch()});
  ObjectRecipe g = Obj(group, {Centre({0.f, kContentY}, kContentSize), {"CanvasGroup", {{"alpha", 0.0}}}}, false);
  // Only the children are moved over. The "Content" object that the callers build is a carrier:
  // its name and any component put on it are dropped here.
  for (ObjectRecipe& child : content.children) g.Child(std::move(child));
  tab.Child(std::move(g));
  return tab;
}

ObjectRecipe BuildingContent() {
  ObjectRecipe c = Obj("Content", {});
  c.Child(ScrollList("ListGameInPark", "ContentListGameInPark", {0.f, 0.f}, kContentSize));
  return c;
}

ObjectRecipe CampaignCard(const std::string& name, int index, const std::string& key, Vec2 position) {
  ObjectRecipe card = ButtonObj(name, Centre(position, {420.f, 290.f}), kWhite);
  // The index selects the icon and has to agree with the card's place in MarketingContent's
  // position list.
  card.Child(Obj("Icon", {Centre({0.f, 30.f}, {150.f, 150.f}), Img(pm::CampaignIcon(index))}));
  card.Child(Localized("Title", key, {0.f, -100.f}, {390.f, 60.f}, 38.f));
  return card;
}

ObjectRecipe MarketingContent() {
  ObjectRecipe c = Obj("Content", {});
  c.Child(TextObj("InfoCampaignTxt", {0.f, 545.f}, {880.f, 80.f}, 56.f));
  // The cards, the tick's places and the tick's first position all read this list, so moving a
  // card moves its tick along. The cards are 420 x 290 and their centres 450 and 310 apart, which
  // leaves gaps of 30 and 20.
  const Vec2 at[] = {{-225.f, 315.f}, {225.f, 315.f}, {-225.f, 5.f}, {225.f, 5.f}};
  c.Child(CampaignCard("BgNewPagerBtn", 0, "campaign_newspaper", at[0]));
  c.Child(CampaignCard("BgRadioBtn", 1, "campaign_radio", at[1]));
  c.Child(CampaignCard("BgTvBtn", 2, "campaign_tv", at[2]));
  c.Child(CampaignCard("BgSmartphoneBtn", 3, "campaign_smartphone", at[3]));
  // The tick's four places: the cards' top right corners.
  ObjectRecipe ticks = Obj("LstPositionTick", {Stretch()});
  // The markers have no image and only hold a position; marker i belongs to card i. A card's
  // corner is 210 and 145 from its centre, so an offset of 175 and 110 puts the tick 35 in from
  // both edges.
  for (int i = 0; i < 4; ++i)
    ticks.Child(Obj("Tick" + std::to_string(i), {Centre(at[i] + Vec2(175.f, 110.f), {10.f, 10.f})}));
  c.Child(std::move(ticks));
  c.Child(Obj("TickImg", {Centre(at[0] + Vec2(175.f, 110.f), {84.f, 84.f}), Img(pm::kTick)}));

  // The chosen campaign's extra visitors and minutes.
  ObjectRecipe figures = Obj("Figures", {Centre({0.f, -230.f}, {880.f, 150.f}), Sliced(UiSprites::kPanelDark, Vec4(0.2f, 0.25f, 0.3f, 0.18f))});
  figures.Child(Localized("VisitorsCaption", "campaign_visitors", {-220.f, 38.f}, {400.f, 50.f}, 32.f, kGrey));
  figures.Child(TextObj("PercentVisitorsTxt", {-220.f, -24.f}, {400.f, 70.f}, 56.f, Vec4(0.25f, 0.65f, 0.15f, 1.f)));
  figures.Child(Localized("MinutesCaption", "campaign_minutes", {220.f, 38.f}, {400.f, 50.f}, 32.f, kGrey));
  figures.Child(TextObj("TimeCampaignTxt", {220.f, -24.f}, {400.f, 70.f}, 56.f));
  c.Child(std::move(figures));

  // The time left of a running campaign.
  ObjectRecipe track = Obj("BarTrack", {Centre({0.f, -370.f}, {800.f, 56.f}), Sliced(UiSprites::kBarTrack)});
  ObjectRecipe fill = Obj("BgFillAmountImg", {Stretch(), Img(UiSprites::kBar, false, "Filled")});
  // Index 1 is the image, because the object was made from a rectangle followed by an image.
  // Putting another component between them would send these settings to the wrong one. The fill
  // starts at 0, an empty bar.
  fill.components[1].data["fillMethod"] = "Horizontal";
  fill.components[1].data["preserveAspect"] = false;
  fill.components[1].data["fillAmount"] = 0.0;
  fill.components[1].data["colour"] = {0.98, 0.62, 0.16, 1.0};
  track.Child(std::move(fill));
  track.Child(TextObj("TimeTxt", {0.f, 0.f}, {760.f, 48.f}, 36.f, kWhite));
  c.Child(std::move(track));

  // The button and the "active" text below share the same centre. The text starts hidden, so the
  // two do not show over each other at first.
  c.Child(PriceButton("BuyCampaignBtn", "PriceBuyCampaignTxt", {0.f, -505.f}, {560.f, 140.f}));
  c.Child(Obj("ActiveAdvertisingCampaignTxt", {Centre({0.f, -505.f}, {880.f, 90.f}), Text("", 44.f, Vec4(0.9f, 0.45f, 0.1f, 1.f))},
              false));
  // Adds to the text object just appended, so nothing may be added to c between that line and this
  // one.
  c.children.back().components.push_back({"LocalizedText", {{"key", "campaign_active"}}});
  return c;
}

// A figure of the Stats tab: its name on the left and its value on the right of a pale or coloured bar.
ObjectRecipe Figure(const std::string& bg, const std::string& key, const std::string& value, float y, bool coloured) {
  // The coloured ones on a white sprite, which the load colour tints.
  ObjectRecipe row = Obj(bg, {Centre({0.f, y}, {880.f, 78.f}),
                              coloured ? Sliced(UiSprites::kButton) : Sliced(UiSprites::kPanelDark, Vec4(0.2f, 0.25f, 0.3f, 0.15f))});
  // White text is for the tinted bars, dark text for the pale ones. The caption covers -420 to 40
  // and the value 40 to 420, so the two meet without overlapping inside a bar that reaches from
  // -440 to 440.
  const Vec4 text = coloured ? kWhite : kDark;
  row.Child(Localized(bg + "Caption", key, {-190.f, 0.f}, {460.f, 56.f}, 34.f, text, "Left"));
  row.Child(TextObj(value, {230.f, 0.f}, {380.f, 60.f}, 38.f, text, "Right"));
  return row;
}

ObjectRecipe StatsContent() {
  ObjectRecipe c = Obj("Content", {});
  // Seven bars of 78 at steps of 88 leave gaps of 10. The first reaches up to 594, just inside the
  // area's 600, and the last is centred at 555 - 6 * 88 = 27 and ends at -12. The list below
  // starts at -310 + 290 = -20, so another bar would need the list to shrink.
  const float top = 555.f, step = 88.f;
  c.Child(Figure("AttractionEarnings", "stats_attractions", "AttractionEarningsTxt", top, false));
  c.Child(Figure("EntranceFeeEarnings", "stats_entrance", "EntranceFeeEarningsTxt", top - step, false));
  c.Child(Figure("ParkingSpaceEarnings", "stats_parking", "ParkingSpaceEarningsTxt", top - 2 * step, false));
  c.Child(Figure("VisitorRate", "stats_visitor_rate", "VisitorRateTxt", top - 3 * step, false));
  c.Child(Figure("AttractionRideCapacity", "stats_ride_capacity", "AttractionRideCapacityTxt", top - 4 * step, false));
  c.Child(Figure("BgQueuesImg", "stats_queues", "QueuesTxt", top - 5 * step, true));
  c.Child(Figure("BgFreeParkingSpacesImg", "stats_free_spaces", "FreeParkingSpacesTxt", top - 6 * step, true));
  c.Child(ScrollList("ListGameInParkStats", "ContentGameInParkStats", {0.f, -310.f}, {920.f, 580.f}));
  return c;
}

ObjectRecipe BuildRowRecipe() {
  // Anchored and pivoted at the top middle, like the list's content object, so a row's y is the
  // distance of its upper edge from the content's upper edge.
  ObjectRecipe row = Obj("BuildNewGameUI", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, kRowSize)});
  row.Child(Obj("Bg", {Stretch(), Sliced(pm::kRowOpen)}));
  row.Child(Obj("IconImg", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {150.f, 150.f}), Img(pm::AttractionIcon(4))}));
  // The text column starts at 196, after the icon that ends at 24 + 150 = 174, and ends at 616.
  // The build button begins at 900 - 24 - 250 = 626, so a wider title would run under it.
  row.Child(Obj("TitleTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {196.f, 34.f}, {420.f, 64.f}), Text("", 46.f, kDark, "Left")}));
  row.Child(Obj("ContentTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {196.f, -34.f}, {420.f, 50.f}), Text("", 30.f, kGrey, "Left")}));
  // Takes the same place at the right end as the build button, so it starts hidden while the
  // button shows.
  row.Child(Obj("IconBuyed", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-90.f, 0.f}, {110.f, 110.f}), Img(pm::kTick)}, false));
  row.Child(Obj("VisitBtn", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-30.f, 0.f}, {10.f, 10.f}), {"Button", json::object()}}, false));
  ObjectRecipe build = Obj("BuildNewGameBtn", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-24.f, 0.f}, {250.f, 140.f}),
                                               Sliced(UiSprites::kButton, kWhite, true), {"Button", json::object()}});
  build.Child(Obj("BuildTxt", {Centre({0.f, 30.f}, {230.f, 50.f}), Text("", 38.f)}));
  build.Child(Obj("PriceTxt", {Centre({0.f, -26.f}, {230.f, 56.f}), Text("", 40.f)}));
  row.Child(std::move(build));
  return row;
}

ObjectRecipe ComingSoonRecipe() {
  ObjectRecipe row = Obj("BuildNewGameComingSoonUI", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, kRowSize)});
  row.Child(Obj("Bg", {Stretch(), Sliced(pm::kRowLocked)}));
  ObjectRecipe text = Obj("ComingSoonTxt", {Centre({0.f, 0.f}, {800.f, 70.f}), Text("", 44.f, kGrey)});
  text.components.push_back({"LocalizedText", {{"key", "coming_soon"}}});
  row.Child(std::move(text));
  return row;
}

ObjectRecipe StatsRowRecipe() {
  ObjectRecipe row = Obj("GameInParkStatsUI", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, kStatsRowSize)});
  // The background itself is the button, so a tap anywhere on the row counts. It is made first so
  // that the icon and the texts lie over it.
  row.Child(Obj("Bg", {Stretch(), Sliced(pm::kRowOpen, kWhite, true), {"Button", json::object()}}));
  row.Child(Obj("Icon", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {20.f, 0.f}, {116.f, 116.f}), Img(pm::AttractionIcon(4))}));
  // Anchored to the row's lower left corner, but centred on its own position. It covers 85 to 155
  // across, overlapping the lower right corner of the icon, which ends at 136, and stopping short
  // of the title at 160.
  ObjectRecipe level = Obj("Level", {Rect({0.f, 0.f}, {0.5f, 0.5f}, {120.f, 30.f}, {70.f, 44.f}), Sliced(UiSprites::kPill)});
  level.Child(Obj("LevelTxt", {Stretch(), Text("", 28.f)}));
  row.Child(std::move(level));
  row.Child(Obj("TitleTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {160.f, 38.f}, {360.f, 56.f}), Text("", 40.f, kDark, "Left")}));
  row.Child(Obj("StatusProfitTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {160.f, -26.f}, {360.f, 44.f}),
                                    Text("", 30.f, Vec4(0.9f, 0.45f, 0.1f, 1.f), "Left")}));
  row.Child(Obj("ContentTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {160.f, -26.f}, {10.f, 10.f}), Text("", 10.f)}, false));
  row.Child(Obj("ValueTxt", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-24.f, 44.f}, {330.f, 40.f}), Text("", 30.f, kGrey, "Right")}));
  row.Child(Obj("ProfitTxt", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-24.f, 0.f}, {330.f, 46.f}), Text("", 38.f, kDark, "Right")}));
  row.Child(Obj("CapacityTxt", {Rect({1.f, 0.5f}, {1.f, 0.5f}, {-24.f, -44.f}, {330.f, 40.f}), Text("", 30.f, kGrey, "Right")}));
  return row;
}

// The badge that says an attraction can be built: a red dot with "!" over the park.
ObjectRecipe ParkBadge(const std::string& name, Vec3 position, bool active) {
  // The badge stands in the park and not under the screen canvas, so it brings its own world-space
  // canvas to be drawn on.
  ObjectRecipe badge = Obj(name, {{"RectTransform", {{"sizeDelta", {72, 72}}}},
                                  {"Canvas", {{"mode", "WorldSpace"}, {"sortingOrder", 2}}},
                                  ui_recipe::Img(UiSprites::kBadge)},
                           active);
  badge.position = position;
  badge.Child(Obj("Mark", {Stretch(), Text("!", 46.f)}));
  return badge;
}

Vec3 SitePosition(SectionEnum section) {
  GameObject* site = World::Current().Find(SiteObjectName(section));
  // A missing site gives the origin and logs nothing, so whatever is placed by it ends up at the
  // middle of the world.
  return site ? site->transform()->position() : Vec3(0.f);
}

std::optional<SectionEnum> SectionOf(ConstructionType type) {
  // Returns the first entry with this type. A type that is not in the table gives no section, and
  // the caller skips it.
  for (const AttractionSite& at : kAttractionSites)
    if (at.type == type) return at.section;
  return std::nullopt;
}

// The in-park entry's badge, one build badge per buildable spot, and the objects the camera flies to.
void BuildParkObjects() {
  GameObject* entrance = World::Current().Find("EntranceGate");
  ObjectRecipe entry = Obj("Build Manager", {});
  // The badge floats 11 above the gate. Without a gate it is placed 11 above the origin, and the
  // entry is still built.
  entry.Child(ParkBadge("NotificationBuildNewGameInPark",
                        (entrance ? entrance->transform()->position() : Vec3(0.f)) + Vec3(0.f, 11.f, 0.f), false));
  SceneFile::Build(entry, nullptr, "(park manager entry)");

  ObjectRecipe spots = Obj("NotificationConstructions", {});
  for (const AttractionSite& at : kAttractionSites) {
    // The loop that adds the components leaves out the same type. The two conditions must stay
    // equal, or children and sites no longer pair up.
    if (at.type == ConstructionType::ROLLER_COASTER) continue;
    ObjectRecipe spot = Obj("NotificationConstruction " + ToString(at.type), {});
    spot.position = SitePosition(at.section);
    spot.Child(ParkBadge("GroupObj", SitePosition(at.section) + Vec3(0.f, 9.f, 0.f), false));
    spots.Child(std::move(spot));
  }
  GameObject* root = SceneFile::Build(spots, nullptr, "(build badges)");
  if (root) {
    // Counts children, not table entries, so it moves on only for sites that got a badge. If the
    // roller coaster stood first in the table, the second site would pair with child 0. This
    // relies on the children standing in the order they were added above.
    int i = 0;
    for (const AttractionSite& at : kAttractionSites) {
      if (at.type == ConstructionType::ROLLER_COASTER) continue;
      Transform* child = root->transform()->GetChild(i++);
      child->gameObject()->AddComponent<NotificationConstruction>()->constructionType = at.type;
    }
  }

  for (ConstructionType type : {ConstructionType::BALLOON, ConstructionType::WHEEL, ConstructionType::GROUND_FERRIS,
                                ConstructionType::CINEMA, ConstructionType::UpDownGame, ConstructionType::WATER_DINO}) {
    const auto name = BuildNewGameUI::SectionObjectName(type);
    const auto section = SectionOf(type);
    // Two separate lookups can come back empty, the object's name and its section. Either one
    // skips the type without an error.
    if (!name || !section) continue;
    CreateObject(*name)->transform()->SetPosition(SitePosition(*section));
  }
}

// The HUD's campaign countdown (beyond the left edge until a campaign runs) and the build badge on the
// HUD's build button.
void BuildHudParts(GameObject* hud) {
  // Anchored to the screen's left edge with the pivot on its own right edge, so it covers -300 to
  // 0 and is fully out of sight. Sliding it by kCountdownRange, 330, brings it to 30 to 330, which
  // leaves a margin of 30.
  ObjectRecipe widget = Obj("CountDownMarketing", {Rect({0.f, 1.f}, {1.f, 1.f}, {0.f, -560.f}, {300.f, 96.f}),
                                                   Sliced(UiSprites::kPill)});
  widget.Child(Obj("Icon", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {76.f, 76.f}), Img(UiSprites::kIconMarketing)}));
  widget.Child(Obj("TimeTxt", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {96.f, 0.f}, {190.f, 64.f}), Text("00:00:00", 40.f)}));
  SceneFile::Build(widget, hud->transform(), "(campaign countdown)");
  // The badge is optional: a HUD without this button still gets its countdown.
  if (GameObject* build = hud->FindChildByName("BuildNewGameBtn")) {
    ObjectRecipe badge = Obj("NotificationBuildNewGameUI", {Rect({1.f, 1.f}, {0.5f, 0.5f}, {-24.f, -24.f}, {64.f, 64.f}),
                                                            ui_recipe::Img(UiSprites::kBadge)});
    badge.components[1].data["enabled"] = false;
    badge.Child(Obj("Mark", {Stretch(), Text("!", 42.f)}));
    SceneFile::Build(badge, build->transform(), "(build badge)");
  }
}

void FillSpriteLists() {
  // The catalogue is made with the scene, before its creation step has run.
  SpriteManager* sprites = World::Current().FindObjectOfType<SpriteManager>(true);
  if (!sprites) {
    Log::Error("No sprite catalogue; the park manager's rows have no icons");
    return;
  }
  // The position in this list carries the meaning: 0 is the locked background and 1 the open one.
  sprites->lstNewGameUiBg = {pm::kRowLocked, pm::kRowOpen};
  // Emptied first because the loop below appends; otherwise a second run would add the icons again
  // behind the old ones.
  sprites->lstIconNewGameUi.clear();
  // One icon per attraction of the data store's list, in its order (the store is not set up yet either).
  const GameDataManager* store = World::Current().FindObjectOfType<GameDataManager>(true);
  // Uses the store in the scene when there is one and falls back to the static assets, so the
  // icons can be filled in both cases.
  const GameDataAssets& assets = store ? static_cast<const GameDataAssets&>(*store) : GameDataManager::Assets();
  // The list is ordered by the data, while the icon is chosen by the attraction's type. Entry i
  // therefore belongs to data entry i, whatever number its type has.
  for (const GameInParkData& d : assets.lstGameInParkData->lstGameInParkContentData)
    sprites->lstIconNewGameUi.push_back(pm::AttractionIcon(static_cast<int>(d.constructionType)));
}

// Puts an object over the HUD and the earlier popups, under the click blocker.
void UnderBlocker(GameObject* canvas, GameObject* go) {
  // Taking the blocker's own index pushes the blocker one place on. With the blocker at 5 and the
  // new object at 6, the object moves to 5 and the blocker to 6, so it still covers everything.
  // Without a blocker the object stays where it was built.
  if (GameObject* blocker = canvas->FindChildByName("IgnoreClickImg"))
    go->transform()->SetSiblingIndex(blocker->transform()->GetSiblingIndex());
}

}  // namespace

ObjectRecipe BackupParkManagerPopupRecipe() {
  // The root stays active and draws nothing itself. Its parts, the group, each tab's content and
  // the title bar, start hidden and can be shown separately. Their order matters as well, since
  // later children lie over earlier ones: first the panel, then the contents, then the title bar.
  ObjectRecipe root = Obj("ThemeParkManagerInfoPopup", {Stretch()});

  ObjectRecipe group = Obj("PopupGroupManager", {Stretch()}, false);
  // Dims the park and keeps taps from reaching it.
  group.Child(Obj("BgDim", {Stretch(), {"Image", {{"colour", {0.03, 0.05, 0.1, 0.6}}, {"raycastTarget", true}}}}));
  group.Child(Obj("Panel", {Centre({0.f, kPanelY}, kPanelSize), Sliced(UiSprites::kPanel, kWhite, true)}));
  // The tabs are 300 wide and 320 apart, so there are gaps of 20 and the row reaches from -470 to
  // 470 on a panel that ends at 500 on either side.
  group.Child(Tab("BuildingTabBtn", "tab_building", -320.f));
  group.Child(Tab("MarketingTabBtn", "tab_marketing", 0.f));
  group.Child(Tab("StatsTabBtn", "tab_stats", 320.f));
  root.Child(std::move(group));

  root.Child(TabContent("BuildingManagerPopup", "BuildingManagerPopupGroup", BuildingContent()));
  root.Child(TabContent("MarketingPopup", "MarketingPopupGroup", MarketingContent()));
  root.Child(TabContent("StatsPopup", "StatsPopupGroup", StatsContent()));

  // Follows the panel's upper edge: -60 + 780 - 80 = 640, so the bar covers 580 to 700, above the
  // tabs that reach up to 556. Changing kPanelY or the panel's height moves the bar, but not the
  // tabs.
  ObjectRecipe top = Obj("TopBarObj", {Centre({0.f, kPanelY + kPanelSize.y * 0.5f - 80.f}, {kPanelSize.x - 40.f, 120.f}),
                                       Sliced(UiSprites::kPanelDark, Vec4(0.12f, 0.18f, 0.28f, 1.f))},
                         false);
  ObjectRecipe title = Localized("TitlePopup", "park_manager", {0.f, 0.f}, {760.f, 90.f}, 62.f, kWhite);
  top.Child(std::move(title));
  // Centred near the bar's right end and raised by 24, so it stands out over the corner. Its right
  // edge is at 480 - 16 + 60 = 524, beyond the panel's 500 but still inside the screen's 540.
  ObjectRecipe close = Obj("ClosePopup", {Rect({1.f, 0.5f}, {0.5f, 0.5f}, {-16.f, 24.f}, {120.f, 120.f}),
                                          Img(UiSprites::RoundButton("red"), true), {"Button", json::object()}});
  close.Child(Obj("Icon", {Centre({0.f, 2.f}, {60.f, 60.f}), Text("X", 56.f)}));
  top.Child(std::move(close));
  root.Child(std::move(top));
  return root;
}

ObjectRecipe BackupShortStatsRecipe() {
  ObjectRecipe root = Obj("ShortStatsInfoPopup", {Stretch()});
  ObjectRecipe group = Obj("PopupGroup", {Stretch()}, false);
  // A button over the whole screen, behind the panel. It receives the taps that miss the panel,
  // while the panel's own image takes those that hit it.
  group.Child(Obj("BgEvent", {Stretch(), {"Image", {{"colour", {0, 0, 0, 0.25}}, {"raycastTarget", true}}},
                              {"Button", json::object()}}));
  // Under the money counter at the top left.
  ObjectRecipe panel = Obj("Panel", {Rect({0.f, 1.f}, {0.f, 1.f}, {36.f, -250.f}, {620.f, 300.f}), Sliced(UiSprites::kPanel, kWhite, true)});
  // Each row holds the caption's text key, the name of the value's object and the prefix of the
  // caption's object name. The first gives, for example, "ParkingCaption" beside
  // "ParkingIncomeTxt".
  const char* rows[][3] = {{"stats_parking", "ParkingIncomeTxt", "Parking"},
                           {"stats_entrance", "EntranceTicketIncomeTxt", "Entrance"},
                           {"stats_attractions", "AttractionsIncomeTxt", "Attractions"}};
  // The rows stand at 90, 0 and -90 around the panel's middle. A fourth would be centred at -180,
  // below the panel's lower edge at -150.
  float y = 90.f;
  for (const auto& r : rows) {
    panel.Child(Localized(std::string(r[2]) + "Caption", r[0], {-100.f, y}, {340.f, 56.f}, 32.f, kGrey, "Left"));
    panel.Child(TextObj(r[1], {140.f, y}, {260.f, 60.f}, 40.f, kDark, "Right"));
    y -= 90.f;
  }
  group.Child(std::move(panel));
  root.Child(std::move(group));
  return root;
}

void RegisterParkManagerTemplates() {
  pm::Register();
  // What is registered is a function, so each use builds a new row under the given parent. The
  // row's component is added only when the build succeeded, and a failed build passes null on to
  // the caller.
  Resources::Register(BuildingManagerInfoPopup::kRowTemplate, [](Transform* parent) {
    GameObject* row = SceneFile::Build(BuildRowRecipe(), parent, "(build row)");
    if (row) row->AddComponent<BuildNewGameUI>();
    return row;
  });
  // This row shows one fixed text and cannot be tapped, so unlike the other two it gets no
  // component of its own.
  Resources::Register(BuildingManagerInfoPopup::kComingSoonTemplate,
                      [](Transform* parent) { return SceneFile::Build(ComingSoonRecipe(), parent, "(coming soon row)"); });
  Resources::Register(GameInParkStatsUI::kTemplatePath, [](Transform* parent) {
    GameObject* row = SceneFile::Build(StatsRowRecipe(), parent, "(stats row)");
    if (row) row->AddComponent<GameInParkStatsUI>();
    return row;
  });
}

GameObject* BuildParkManagerPopup() {
  // The recipes below name component types and sprites as text, so both are registered before the
  // first SceneFile::Build of this function.
  RegisterUiComponents();
  UiSprites::Register();
  RegisterParkManagerTemplates();
  FillSpriteLists();
  GameObject* canvas = World::Current().Find("Canvas");
  GameObject* hud = World::Current().Find("GamePlayUI");
  // The HUD must already be in the scene: the popups go under its canvas, and the countdown and
  // the build badge under the HUD object. The test comes before anything is built, so a failure
  // leaves no partial popup behind.
  if (!canvas || !hud) {
    Log::Error("The park manager needs the HUD's \"Canvas\"; not built");
    return nullptr;
  }
  BuildHudParts(hud);
  BuildParkObjects();

  // A failed short stats popup does not stop the rest; only the park manager itself decides
  // whether this function returns null.
  GameObject* stats = SceneFile::Build(BackupShortStatsRecipe(), canvas->transform(), "(short stats)");
  if (stats) {
    UnderBlocker(canvas, stats);
    stats->AddComponent<ShortStatsInfoPopup>();
  }
  GameObject* popup = SceneFile::Build(BackupParkManagerPopupRecipe(), canvas->transform(), "(park manager)");
  if (!popup) return nullptr;
  // Done after the short stats popup, so the park manager takes the place directly under the
  // blocker and lies over the short stats.
  UnderBlocker(canvas, popup);
  // The names are the tab objects' names from BackupParkManagerPopupRecipe, and each result is
  // used at once, so the two places must change together. The three tab components are in place
  // before ThemeParkManagerInfoPopup is added to the root.
  popup->FindChildByName("BuildingManagerPopup")->AddComponent<BuildingManagerInfoPopup>();
  auto* marketing = popup->FindChildByName("MarketingPopup")->AddComponent<MarketingInfoPopup>();
  marketing->rangeMoveCountDown = kCountdownRange;
  popup->FindChildByName("StatsPopup")->AddComponent<StatsInfoPopup>();
  popup->AddComponent<ThemeParkManagerInfoPopup>();
  return popup;
}

}  // namespace cretacea
