// A sprite drawn in the widget's rectangle: simple (stretched), sliced (nine-slice by the sprite's
// border), or filled (horizontal, vertical or radial 360 from the top, clockwise, by `fillAmount`).
// With no sprite it is a plain coloured rectangle.
#pragma once

#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

namespace cretacea {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const std::string& sprite() const { return sprite_; }
  // A sprite registered by name (Sprites); an unknown name logs once and draws the plain colour.
  void SetSprite(std::string name);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1
  // Sizes the rectangle to the sprite's own pixel size.
  void SetNativeSize();

  void Draw(UiDrawList& out, float groupAlpha) const override;

  // The radial fill's outline in the unit square (-1..1, y up), from the centre: the centre first, then
  // the rim points from the top, clockwise, to the fill's end. Empty at fill 0.
  static std::vector<Vec2> RadialFan(float fill, bool clockwise);

 private:
  mutable bool warnedSprite_ = false;
  std::string sprite_;
  float fillAmount_ = 1.f;
};

}  // namespace cretacea
