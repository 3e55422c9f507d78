// The loading screen's objects.
#include "scenes/LoadingOverlay.h"

#include "ui/UiSprites.h"

namespace cretacea {

// Describes the overlay as a tree of plain recipes and creates no object itself; the caller places
// the result under a canvas and has it built. The root stretches over its parent, so the parent
// decides how much is covered.
ObjectRecipe LoadingOverlayRecipe(const std::string& name, const std::string& textName, const std::string& text) {
  ObjectRecipe overlay;
  overlay.name = name;
  overlay.components = {
      {"RectTransform", {{"stretch", true}}},
      // Deep lagoon blue; it swallows taps so nothing in the park is touched while it shows.
      {"Image", {{"colour", {0.05, 0.33, 0.42, 1.0}}}},
  };
  ObjectRecipe glow;
  glow.name = "LoadingGlow";
  glow.components = {{"RectTransform", {{"anchoredPosition", {0, 150}}, {"sizeDelta", {520, 520}}}},
                     {"Image", {{"sprite", UiSprites::kGlow}, {"raycastTarget", false}, {"colour", {1, 1, 1, 0.5}}}}};
  ObjectRecipe dino;
  dino.name = "LoadingDino";
  dino.components = {{"RectTransform", {{"anchoredPosition", {0, 150}}, {"sizeDelta", {300, 300}}}},
                     {"Image", {{"sprite", UiSprites::kIconEpic}, {"preserveAspect", true}, {"raycastTarget", false}}}};
  ObjectRecipe label;
  label.name = textName;
  // With centred pivots the dinosaur spans 0 to 300 in height and this label -145 to -35, so a gap
  // of 35 units stays between them.
  label.components = {{"RectTransform", {{"anchoredPosition", {0, -90}}, {"sizeDelta", {960, 110}}}},
                      {"Label", {{"text", text}, {"fontSize", 60}, {"bold", true}, {"wrap", false}, {"autoSize", true}}}};
  overlay.Child(glow).Child(dino).Child(label);
  return overlay;
}

}  // namespace cretacea
