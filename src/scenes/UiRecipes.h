// Small builders of the interface's scene-file recipes, shared by the HUD and the popups: an object
// with its components, a rectangle, a stretch over the parent, an image and a bold label.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/SceneFile.h"
#include "ui/UiSprites.h"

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

inline ComponentRecipe Img(const std::string& sprite, bool raycast = false, const char* type = "Simple") {
  return {"Image", {{"sprite", sprite}, {"raycastTarget", raycast}, {"type", type}, {"preserveAspect", true}}};
}

inline ComponentRecipe Text(const std::string& text, float size, Vec4 colour = Vec4(1.f), const char* align = "Center") {
  return {"Label",
          {{"text", text},
           {"fontSize", size},
           {"bold", true},
           {"wrap", false},
           {"align", align},
           {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
}

// The seed of an effect, from its name: two effects of a popup never throw the same pattern.
inline std::uint64_t SeedOf(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A purchase's sparkle: gold stars thrown out of the spot, spinning as they fade.
inline ObjectRecipe StarParticles(std::string name, Vec4 colour = Vec4(1.f, 0.85f, 0.25f, 1.f)) {
  ComponentRecipe fx{"UiParticles",
                     {{"sprite", UiSprites::kStar},
                      {"count", 12},
                      {"lifetime", 0.7},
                      {"speed", 560},
                      {"drag", 3.5},
                      {"startSize", 48},
                      {"endSize", 12},
                      {"spin", 260},
                      {"seed", SeedOf(name)},
                      {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
  return Obj(std::move(name), {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f}), std::move(fx)});
}

// A purchase's ring: one white ring that swells out of the spot and fades.
inline ObjectRecipe CircleParticles(std::string name, Vec4 colour = Vec4(1.f, 1.f, 1.f, 0.9f)) {
  ComponentRecipe fx{"UiParticles",
                     {{"sprite", UiSprites::kRing},
                      {"count", 1},
                      {"lifetime", 0.5},
                      {"speed", 0},
                      {"startSize", 60},
                      {"endSize", 320},
                      {"seed", SeedOf(name)},
                      {"colour", {colour.x, colour.y, colour.z, colour.w}}}};
  return Obj(std::move(name), {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f}), std::move(fx)});
}

// Both effects of one spot: `prefix` + "StarParticle" and `prefix` + "CircleParticle".
inline void AddSparkle(ObjectRecipe& at, const std::string& prefix) {
  at.Child(CircleParticles(prefix + "CircleParticle"));
  at.Child(StarParticles(prefix + "StarParticle"));
}

}  // namespace cretacea::ui_recipe
