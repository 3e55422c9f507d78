// The root of a widget tree. A screen canvas covers the window and scales its units from the reference
// resolution (1080 x 1920, matched by the shorter side's share); a world canvas sits over a park object,
// its centre projected through the park camera each frame, at a fixed size in canvas units. Canvases draw
// in sorting order (higher over lower), then in scene order.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

class UiDrawList;

enum class CanvasMode { ScreenOverlay, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080.f;
  static constexpr float kReferenceHeight = 1920.f;

  CanvasMode mode = CanvasMode::ScreenOverlay;
  int sortingOrder = 0;
  // World canvases: pixels on screen per canvas unit at the reference size (scaled with the screen).
  float worldScale = 1.f;

  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;

  void OnEnable() override;
  void OnDisable() override;

  // Every enabled canvas on an active object, in drawing order.
  static std::vector<Canvas*> All();
  // Layout of every canvas (after the late update), then their draw lists into `out` in order.
  static void LayoutAll();
  static void BuildDrawList(UiDrawList& out);
};

}  // namespace cretacea
