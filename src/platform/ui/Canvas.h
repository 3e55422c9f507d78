// The root of a widget tree. A screen canvas covers the window and scales its units from the reference
// resolution (1080 x 1920, matched by the shorter side's share); a world canvas sits over a park object,
// its centre projected through the park camera each frame, at a fixed size in canvas units. Canvases draw
// in sorting order (higher over lower), then in scene order.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <vector>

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

  // Pixels per canvas unit on the current screen: min(screen width / 1080, screen height / 1920), so
  // the whole reference layout fits on any screen shape; world canvases times worldScale.
  float scaleFactor() const;
  // A canvas with no canvas above it lays out and draws its tree; a canvas inside another tree is a
  // plain part of that tree.
  bool isRoot() const;
  // The canvas rectangle in canvas units: the whole screen for a screen canvas, the rectangle's size
  // delta for a world canvas.
  Vec2 canvasSize() const;
  // False while a world canvas's object lies behind the camera (or there is no camera): nothing of it
  // is drawn or hit.
  bool visible() const { return visible_; }

  // Lays out this canvas's tree now (LayoutAll does every canvas).
  void Layout();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Every enabled root canvas on an active object, in drawing order.
  static std::vector<Canvas*> All();
  // Layout of every canvas (after the late update), then their draw lists into `out` in order.
  static void LayoutAll();
  // Replaces the contents of `out`.
  static void BuildDrawList(UiDrawList& out);

 private:
  bool visible_ = true;
};

}  // namespace cretacea
