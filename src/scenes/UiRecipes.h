// Small builders of the interface's scene-file recipes, shared by the HUD and the popups: an object
// with its components, a rectangle, a stretch over the parent, an image and a bold label.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/SceneFile.h"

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

}  // namespace cretacea::ui_recipe
