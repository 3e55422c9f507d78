// Small builders of the interface's scene-file recipes, shared by the HUD and the popups: an object
// with its components, a rectangle, a stretch over the parent, an image and a bold label.
#pragma once

#include "core/ConstructionType.h"
#include "platform/log/Log.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "ui/ButtonUpgrade.h"
#include "ui/UiSprites.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include <string>
#include <utility>
#include <vector>

namespace cretacea::ui_recipe {

inline ObjectRecipe Obj(std::string name, std::vector<ComponentRecipe> components, bool active = true) {
  ObjectRecipe o;
  o.name = std::move(name);
  o.active = active;
  o.components = std::move(components);
  return o;
}

inline ComponentRecipe Rect(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  return {"RectTransform",
          {{"anchorMin", {anchor.x, anchor.y}},
           {"anchorMax", {anchor.x, anchor.y}},
           {"pivot", {pivot.x, pivot.y}},
           {"anchoredPosition", {position.x, position.y}},
           {"sizeDelta", {size.x, size.y}}}};
}

inline ComponentRecipe Stretch() { return {"RectTransform", {{"stretch", true}}}; }

// Anchored at one point of the parent, centred on its position there.
inline ComponentRecipe At(Vec2 anchor, Vec2 position, Vec2 size) { return Rect(anchor, {0.5f, 0.5f}, position, size); }

// Centred on the parent's middle.
inline ComponentRecipe Centre(Vec2 position, Vec2 size) { return At({0.5f, 0.5f}, position, size); }

// A sprite; a simple one keeps its proportions inside the rectangle, a sliced or filled one fills it.
inline ComponentRecipe Img(const std::string& sprite, bool raycast = false, const char* type = "Simple",
                           Vec4 colour = Vec4(1.f)) {
  return {"Image",
          {{"sprite", sprite},
           {"raycastTarget", raycast},
           {"type", type},
           {"preserveAspect", std::string(type) == "Simple"},
           {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

// A bold one-line label; `fit` shrinks the text into its rectangle, and a label that takes no hits lets
// taps through to what lies under it.
inline ComponentRecipe Text(const std::string& text, float size, Vec4 colour = Vec4(1.f), const char* align = "Center",
                            bool fit = false, bool takesHits = true) {
  ComponentRecipe label{"Label",
                        {{"text", text},
                         {"fontSize", size},
                         {"bold", true},
                         {"wrap", false},
                         {"align", align},
                         {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
  if (fit) label.data["autoSize"] = true;
  if (!takesHits) label.data["raycastTarget"] = false;
  return label;
}

// The text of a localization key, in the current language.
inline ComponentRecipe Key(const std::string& key) { return {"LocalizedText", {{"key", key}}}; }

inline ComponentRecipe ButtonComp() { return {"Button", nlohmann::json::object()}; }

// A fitted label showing a localization key.
inline ObjectRecipe Localized(std::string name, ComponentRecipe rect, const std::string& key, float size,
                              Vec4 colour = Vec4(1.f), const char* align = "Center") {
  return Obj(std::move(name), {std::move(rect), Text("", size, colour, align, true), Key(key)});
}

// A popup's round red close button with its cross.
inline ObjectRecipe CloseButton(std::string name, ComponentRecipe rect) {
  ObjectRecipe close = Obj(std::move(name), {std::move(rect), Img(UiSprites::RoundButton("red"), true), ButtonComp()});
  close.Child(Obj("X", {Stretch(), Text("X", 58.f, Vec4(1.f), "Center", false, false)}));
  return close;
}

// The full-screen shade behind a popup that dims the park and closes the popup on a tap.
inline ObjectRecipe DimBackground(float alpha = 0.55f) {
  return Obj("BgClosePopup", {Stretch(), {"Image", {{"colour", {0.f, 0.f, 0.f, alpha}}, {"raycastTarget", true}}},
                              ButtonComp()});
}

// A level bar: the dark track and over it the bar "BgFillAmount", filled from the left.
inline ObjectRecipe LevelBar(ComponentRecipe rect, Vec4 fillColour) {
  ObjectRecipe track = Obj("BarTrack", {std::move(rect), Img(UiSprites::kBarTrack, false, "Sliced")});
  ObjectRecipe fill = Obj("BgFillAmount", {Stretch(), Img(UiSprites::kBar, false, "Filled", fillColour)});
  fill.components[1].data["fillMethod"] = "Horizontal";
  track.Child(std::move(fill));
  return track;
}

// The seed of an effect, from its name: two effects of a popup never throw the same pattern.
inline std::uint64_t SeedOf(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A particle effect object at the middle of its parent; its pattern is seeded from its name.
inline ObjectRecipe Particles(std::string name, nlohmann::json fields, Vec4 colour) {
  fields["seed"] = SeedOf(name);
  fields["colour"] = {colour.x, colour.y, colour.z, colour.w};
  return Obj(std::move(name), {Centre({0.f, 0.f}, {10.f, 10.f}), {"UiParticles", std::move(fields)}});
}

// A purchase's sparkle: gold stars thrown out of the spot, spinning as they fade.
inline ObjectRecipe StarParticles(std::string name, Vec4 colour = Vec4(1.f, 0.85f, 0.25f, 1.f)) {
  return Particles(std::move(name),
                   {{"sprite", UiSprites::kStar}, {"count", 12}, {"lifetime", 0.7}, {"speed", 560}, {"drag", 3.5},
                    {"startSize", 48}, {"endSize", 12}, {"spin", 260}},
                   colour);
}

// A purchase's ring: one white ring that swells out of the spot and fades.
inline ObjectRecipe CircleParticles(std::string name, Vec4 colour = Vec4(1.f, 1.f, 1.f, 0.9f)) {
  return Particles(std::move(name),
                   {{"sprite", UiSprites::kRing}, {"count", 1}, {"lifetime", 0.5}, {"speed", 0}, {"startSize", 60},
                    {"endSize", 320}},
                   colour);
}

// Both effects of one spot: `prefix` + "StarParticle" and `prefix` + "CircleParticle".
inline void AddSparkle(ObjectRecipe& at, const std::string& prefix) {
  at.Child(CircleParticles(prefix + "CircleParticle"));
  at.Child(StarParticles(prefix + "StarParticle"));
}

// After the build: the button `name` inside `root` becomes an upgrade button of `type` making the
// upgrade of `flag`.
inline void AddUpgradeButton(GameObject& root, const std::string& name, ConstructionType type, bool ButtonUpgrade::*flag) {
  GameObject* go = root.FindChildByName(name);
  if (!go) {
    Log::Error("The popup \"{}\" has no upgrade button \"{}\"", root.name(), name);
    return;
  }
  auto* up = go->AddComponent<ButtonUpgrade>();
  up->constructionType = type;
  up->*flag = true;
}

// The HUD's screen canvas "Canvas" that the popups live on; null, with a log line, when the park has none.
inline GameObject* HudCanvas(const char* popup) {
  GameObject* canvas = World::Current().Find("Canvas");
  if (!canvas) Log::Error("The {} needs the HUD's screen canvas \"Canvas\"; it is left out", popup);
  return canvas;
}

// Over the HUD, under the click blocker that the loading screen raises (the canvas's last child).
inline void BelowClickBlocker(GameObject& popup, GameObject& canvas) {
  if (GameObject* blocker = canvas.FindChildByName("IgnoreClickImg"))
    popup.transform()->SetSiblingIndex(blocker->transform()->GetSiblingIndex());
}

}  // namespace cretacea::ui_recipe
