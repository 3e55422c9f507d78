// The park HUD's layout, on the 1080 x 1920 portrait reference: the counters across the top inside the
// safe margins, round icon buttons down the right side, the islands and the big build button along the
// bottom, each with its name underneath; then the popups' panel, the loading overlay and the click
// blocker over everything.
#include "scenes/BackupHud.h"
#include "scenes/UiRecipes.h"

#include "platform/input/PointerRouter.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "scenes/BackupTestPanel.h"
#include "scenes/LoadingOverlay.h"
#include "ui/ButtonIconTint.h"
#include "ui/GamePlayUI.h"
#include "ui/SaveWarning.h"
#include "ui/UiSprites.h"
#include "ui/dev/DeveloperSetting.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

using ui_recipe::Obj;
using ui_recipe::Rect;
using ui_recipe::Stretch;
using ui_recipe::Img;
using ui_recipe::Text;

using nlohmann::json;

// Top and bottom margins keep clear of a phone's notch and home bar; the side margin of its rounded
// corners.
constexpr float kSafeTop = 60.f;
constexpr float kSafeBottom = 70.f;
constexpr float kSafeSide = 36.f;
// The counters are drawn at this scale: their buttons keep the counters' own 52-unit height.
constexpr float kCounterScale = 1.6f;
constexpr float kSideButton = 132.f;
constexpr float kButtonStep = 196.f;
// A button's name may be wider than the button, but stays on screen beside the side margin.
constexpr float kCaptionWidth = 184.f;






// A button's name under it: white bold text on a soft dark shadow, shrunk to fit long translations.
void AddCaption(ObjectRecipe& button, const std::string& key, float buttonSize) {
  const float y = -buttonSize * 0.5f - 22.f;
  ObjectRecipe shadow = Obj("CaptionShadow", {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {1.f, y - 3.f}, {kCaptionWidth, 44.f}),
                                            Text("", 30.f, Vec4(0.f, 0.f, 0.f, 0.8f))});
  shadow.components[1].data["autoSize"] = true;
  shadow.components.push_back({"LocalizedText", {{"key", key}}});
  ObjectRecipe caption =
      Obj("Caption", {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, y}, {kCaptionWidth, 44.f}), Text("", 30.f)});
  caption.components[1].data["autoSize"] = true;
  caption.components.push_back({"LocalizedText", {{"key", key}}});
  button.Child(std::move(shadow)).Child(std::move(caption));
}

// A round icon button on a coloured disc, with its name under it when the text table has one.
ObjectRecipe RoundButton(const std::string& name, const std::string& colour, const std::string& icon, Vec2 anchor,
                       Vec2 pivot, Vec2 position, float size, const std::string& captionKey, bool active = true) {
  ObjectRecipe button = Obj(name, {Rect(anchor, pivot, position, {size, size}), Img(UiSprites::RoundButton(colour), true),
                                 {"Button", json::object()}},
                          active);
  button.Child(Obj("Icon", {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 3.f}, {size * 0.6f, size * 0.6f}), Img(icon)}));
  if (!captionKey.empty()) AddCaption(button, captionKey, size);
  return button;
}

ObjectRecipe MoneyCounter() {
  ObjectRecipe button = Obj("TotalMoneyBtn", {Rect({0.f, 1.f}, {0.f, 1.f}, {kSafeSide, -kSafeTop}, {160.f, 52.f}),
                                            Img(UiSprites::kPill, true, "Sliced"), {"Button", json::object()}});
  button.scale = Vec3(kCounterScale, kCounterScale, 1.f);
  button.components[1].data["preserveAspect"] = false;
  ObjectRecipe text = Obj("TotalMoneyTxt", {Stretch(), Text("", 34.f)});
  text.components[1].data["raycastTarget"] = false;
  button.Child(std::move(text));
  return button;
}

ObjectRecipe GoldCounter() {
  // Left of the settings button; a fixed width that holds six digits.
  const float right = -(kSafeSide + 128.f + 28.f);
  ObjectRecipe button = Obj("TotalGemBtn", {Rect({1.f, 1.f}, {1.f, 1.f}, {right, -kSafeTop}, {168.f, 52.f}),
                                          Img(UiSprites::kPill, true, "Sliced"), {"Button", json::object()}});
  button.scale = Vec3(kCounterScale, kCounterScale, 1.f);
  button.components[1].data["preserveAspect"] = false;
  button.Child(Obj("GemIcon", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {4.f, 0.f}, {46.f, 46.f}), Img(UiSprites::kIconGem)}));
  button.Child(Obj("TotalGemTxt", {Rect({0.f, 0.f}, {0.f, 0.f}, {50.f, 0.f}, {0.f, 0.f}), Text("0", 34.f, Vec4(1.f), "Left")}));
  // The text fills the pill right of the gem.
  json& rect = button.children.back().components[0].data;
  rect["anchorMax"] = {1.f, 1.f};
  rect["pivot"] = {0.f, 0.f};
  rect["sizeDelta"] = {-62.f, 0.f};
  return button;
}

// The offline earnings limit under the money: a moon and "5H".
ObjectRecipe OfflineChip() {
  const float top = -kSafeTop - 52.f * kCounterScale - 14.f;
  ObjectRecipe chip = Obj("OfflineTime", {Rect({0.f, 1.f}, {0.f, 1.f}, {kSafeSide + 8.f, top}, {124.f, 44.f}),
                                        Img(UiSprites::kPill, false, "Sliced")});
  chip.scale = Vec3(1.3f, 1.3f, 1.f);
  chip.components[1].data["preserveAspect"] = false;
  chip.Child(Obj("Icon", {Rect({0.f, 0.5f}, {0.f, 0.5f}, {6.f, 0.f}, {36.f, 36.f}), Img(UiSprites::kIconMoon)}));
  chip.Child(Obj("OfflineTimeTxt",
                 {Rect({0.f, 0.5f}, {0.f, 0.5f}, {44.f, 0.f}, {74.f, 40.f}), Text("5H", 28.f, Vec4(0.86f, 0.93f, 1.f, 1.f))}));
  return chip;
}

ObjectRecipe Badge(const std::string& name, const std::string& anchorObject, Vec3 lift) {
  ObjectRecipe badge = Obj(name, {{"RectTransform", {{"sizeDelta", {72, 72}}}},
                                {"Canvas", {{"mode", "WorldSpace"}, {"sortingOrder", 2}}},
                                Img(UiSprites::kBadge)},
                         false);
  if (GameObject* at = World::Current().Find(anchorObject)) badge.position = at->transform()->position() + lift;
  badge.Child(Obj("Mark", {Stretch(), Text("!", 46.f)}));
  return badge;
}

// Under the counters: "progress is not being saved", on a dark pill, hidden while saves reach the file.
ObjectRecipe SaveNotice() {
  const float top = -kSafeTop - 52.f * kCounterScale - 90.f;
  ObjectRecipe holder = Obj("SaveWarning", {Rect({0.5f, 1.f}, {0.5f, 1.f}, {0.f, top}, {680.f, 60.f})});
  ObjectRecipe pill = Obj("SaveWarningNotice", {Stretch(), Img(UiSprites::kPill, false, "Sliced")}, false);
  pill.components[1].data["colour"] = {0.55, 0.1, 0.1, 0.9};
  pill.components[1].data["preserveAspect"] = false;
  ObjectRecipe text = Obj("SaveWarningTxt", {Stretch(), Text("", 28.f)});
  text.components[1].data["autoSize"] = true;
  text.components.push_back({"LocalizedText", {{"key", SaveWarning::kTextKey}}});
  pill.Child(std::move(text));
  holder.Child(std::move(pill));
  return holder;
}

}  // namespace

ObjectRecipe BackupBadgesRecipe() {
  ObjectRecipe badges = Obj("NotificationBuildConstruction", {});
  badges.Child(Badge("NotificationConstruction_Game", "Section1 Site", Vec3(0.f, 9.f, 0.f)));
  badges.Child(Badge("NotificationTutorialCarParkSkipTut", "CarParkGround", Vec3(0.f, 6.f, 0.f)));
  badges.Child(Badge("NotificationTutorialTicketSkipTut", "EntranceGate", Vec3(0.f, 6.f, 0.f)));
  return badges;
}

ObjectRecipe BackupHudRecipe(bool developer) {
  ObjectRecipe canvas = Obj("Canvas", {{"RectTransform", json::object()}, {"Canvas", {{"sortingOrder", 10}}}});

  ObjectRecipe hud = Obj("GamePlayUI", {Stretch()});
  hud.Child(MoneyCounter());
  hud.Child(OfflineChip());
  hud.Child(GoldCounter());
  hud.Child(RoundButton("SettingBtn", "grey", UiSprites::kIconSetting, {1.f, 1.f}, {1.f, 1.f}, {-kSafeSide, -kSafeTop + 6.f},
                        128.f, "hud_settings"));

  // Down the right side, under the settings.
  const float firstRow = -kSafeTop - 250.f;
  hud.Child(RoundButton("QuestBtn", "orange", UiSprites::kIconQuest, {1.f, 1.f}, {1.f, 1.f}, {-kSafeSide, firstRow},
                        kSideButton, "hud_quests"));
  hud.Child(RoundButton("EpicBtn", "green", UiSprites::kIconEpic, {1.f, 1.f}, {1.f, 1.f},
                        {-kSafeSide, firstRow - kButtonStep}, kSideButton, "hud_figures"));
  hud.Child(RoundButton("MarketingBtn", "pink", UiSprites::kIconMarketing, {1.f, 1.f}, {1.f, 1.f},
                        {-kSafeSide, firstRow - 2.f * kButtonStep}, kSideButton, "hud_marketing"));
  // The free check-in offer waits on the left, hidden until a boost shows it.
  hud.Child(RoundButton("NotificationFreeCheckinBtn", "purple", UiSprites::kIconTicket, {0.f, 1.f}, {0.f, 1.f},
                        {kSafeSide, firstRow}, kSideButton, "", false));

  // Along the bottom: the islands on the left, the park manager's build button large in the middle.
  const float captionRoom = 56.f;
  hud.Child(RoundButton("OpenIslandBtn", "blue", UiSprites::kIconIsland, {0.f, 0.f}, {0.f, 0.f},
                        {kSafeSide, kSafeBottom + captionRoom}, 148.f, "hud_islands"));
  ObjectRecipe glow = Obj("BuildGlow", {Rect({0.5f, 0.f}, {0.5f, 0.5f}, {0.f, kSafeBottom + captionRoom + 95.f}, {290.f, 290.f}),
                                      Img(UiSprites::kGlow)});
  glow.components[1].data["colour"] = {1.0, 0.86, 0.4, 0.8};
  hud.Child(std::move(glow));
  hud.Child(RoundButton("BuildNewGameBtn", "yellow", UiSprites::kIconBuild, {0.5f, 0.f}, {0.5f, 0.f},
                        {0.f, kSafeBottom + captionRoom}, 190.f, "hud_build"));
  if (developer)
    hud.Child(RoundButton("ForTestBtn", "grey", UiSprites::kIconTool, {1.f, 0.f}, {1.f, 0.f},
                          {-kSafeSide, kSafeBottom + captionRoom}, 112.f, ""));

  hud.Child(SaveNotice());
  // The popups' panel over the buttons; the gold button borrows its place while the shop is open.
  hud.Child(Obj("ConstructionManager", {Stretch()}));
  if (developer) hud.Child(TestPanelRecipe());
  hud.Child(LoadingOverlayRecipe("LoadingAnim", "LoadingTxt", Localization::Get("i_am_coming") + "..."));

  canvas.Child(std::move(hud));
  ObjectRecipe blocker = Obj("IgnoreClickImg", {Stretch(), {"Image", {{"colour", {0, 0, 0, 0}}}}}, false);
  canvas.Child(std::move(blocker));
  return canvas;
}

GameObject* BuildBackupHud() {
  RegisterUiComponents();
  UiSprites::Register();
  // Taps reach the widgets and the park's tap targets through the scene's pointer router (one per scene).
  if (!World::Current().FindObjectOfType<PointerRouter>(true)) CreateObject("EventSystem")->AddComponent<PointerRouter>();
  const bool developer = DeveloperSetting::Enabled();
  GameObject* canvas = SceneFile::Build(BackupHudRecipe(developer), nullptr, "(park HUD)");
  SceneFile::Build(BackupBadgesRecipe(), nullptr, "(park badges)");
  GameObject* hud = canvas->FindChildByName("GamePlayUI");
  auto* ui = hud->AddComponent<GamePlayUI>();
  hud->FindChildByName("SaveWarning")->AddComponent<SaveWarning>();
  for (Button* button : hud->GetComponentsInChildren<Button>(true))
    if (button->gameObject()->FindChildByName("Icon")) button->gameObject()->AddComponent<ButtonIconTint>();
  if (developer) ConnectTestPanel(*ui, *hud);
  return hud;
}

}  // namespace cretacea
