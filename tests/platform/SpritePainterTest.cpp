// The interface's painted shapes: filled inside, clear outside, smooth edges, the border and the shadow
// where they belong, and slice borders that keep the corners whole.
#include "platform/ui/SpritePainter.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

// Paints shapes into pixel images and samples single pixels where the result is certain: deep
// inside, well outside, in the border or in the shadow. Styled shapes sit inside a margin that
// leaves room for the shadow, so sample points are offset by that margin. The distance functions
// are checked directly with points whose distance is easy to work out by hand.
TEST(SpritePainterTest, ARoundedPanelIsFilledInsideClearAtItsCornersAndSmoothAtItsEdges) {
  ShapeStyle style;
  style.fill = {10, 200, 30, 255};
  style.borderColor = {255, 255, 255, 255};
  style.borderWidth = 4.f;
  const PaintedImage image = SpritePainter::RoundedRect(100, 60, 20.f, style);
  const int m = SpritePainter::ShadowMargin(style);
  ASSERT_EQ(image.width, 100 + 2 * m);
  ASSERT_EQ(image.height, 60 + 2 * m);
  EXPECT_EQ(image.At(image.width / 2, image.height / 2), (Rgba8{10, 200, 30, 255}));
  EXPECT_EQ(image.At(m + 1, image.height / 2), (Rgba8{255, 255, 255, 255})) << "the border runs inside the edge";
  EXPECT_EQ(image.At(m + 1, m + 1).a, 0) << "the rounded corner is clear";
  const PaintedImage round = SpritePainter::Circle(41, ShapeStyle{});
  int soft = 0;
  for (int y = 0; y < round.height; ++y)
    for (int x = 0; x < round.width; ++x) soft += round.At(x, y).a > 0 && round.At(x, y).a < 255;
  EXPECT_GT(soft, 20) << "a disc's outline is anti-aliased";
  // The slice keeps the corner radius and the margin out of the stretched middle.
  EXPECT_GE(image.border.x, 20.f + m);
  EXPECT_EQ(image.border.x, image.border.w);
  EXPECT_LT(image.border.y * 2.f, static_cast<float>(image.height) + 1.f);
}

TEST(SpritePainterTest, TheShadowFallsBelowTheShapeAndNotInsideIt) {
  ShapeStyle style;
  style.fill = {255, 255, 255, 100};  // see-through: a shadow inside would darken it
  style.shadowColor = {0, 0, 0, 200};
  style.shadowOffset = {0.f, 6.f};
  style.shadowBlur = 4.f;
  const PaintedImage image = SpritePainter::RoundedRect(60, 40, 8.f, style);
  const int m = SpritePainter::ShadowMargin(style);
  const int cx = image.width / 2;
  // The alpha must stay exactly 100; any shadow painted beneath the fill would raise it.
  EXPECT_EQ(image.At(cx, image.height / 2), (Rgba8{255, 255, 255, 100}));
  // Three pixels under the shape's bottom edge. The shadow is moved down by 6, so this point is
  // still 3 pixels inside it, while the matching point above the top edge is 9 pixels outside.
  const Rgba8 below = image.At(cx, m + 40 + 3);
  const Rgba8 above = image.At(cx, m - 3);
  EXPECT_GT(below.a, 40) << "shadow under the bottom edge";
  EXPECT_LT(above.a, below.a) << "the shadow is offset downwards";
  EXPECT_EQ(below.r, 0);
}

TEST(SpritePainterTest, ARingIsHollowAndABubbleHasItsTailBelowTheMiddle) {
  const PaintedImage ring = SpritePainter::Ring(64, 8.f, {255, 255, 255, 255});
  EXPECT_EQ(ring.At(32, 32).a, 0) << "the centre is open";
  // Row 4 is the middle of the 8-pixel band at the top of the ring.
  EXPECT_EQ(ring.At(32, 4).a, 255) << "the band";
  EXPECT_EQ(ring.At(0, 0).a, 0);

  ShapeStyle style;
  const PaintedImage bubble = SpritePainter::SpeechBubble(80, 50, 12.f, 16.f, style);
  const int m = SpritePainter::ShadowMargin(style);
  // Eight rows below the 50-pixel body, where only the tail can have painted anything.
  const int tailRow = m + 50 + 8;
  EXPECT_EQ(bubble.At(bubble.width / 2, tailRow).a, 255) << "the tail under the middle";
  EXPECT_EQ(bubble.At(m + 10, tailRow).a, 0) << "nothing under the sides";
}

TEST(SpritePainterTest, DistancesAreNegativeInsideAndMeasuredInPixels) {
  // The centre is 10 away and the radius is 4, which leaves 6.
  EXPECT_FLOAT_EQ(SpritePainter::DistCircle({10, 0}, {0, 0}, 4), 6.f);
  // The box is given by half its size, so from the centre the nearest side is 5 away and the
  // corner radius plays no part.
  EXPECT_FLOAT_EQ(SpritePainter::DistRoundedBox({0, 0}, {0, 0}, {10, 5}, 2), -5.f);
  const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_NEAR(SpritePainter::DistPolygon({5, 5}, square), -5.f, 1e-5);
  EXPECT_NEAR(SpritePainter::DistPolygon({13, 5}, square), 3.f, 1e-5);
  // The point is 3 from the segment, less the radius of 1.
  EXPECT_NEAR(SpritePainter::DistCapsule({5, 3}, {0, 0}, {10, 0}, 1), 2.f, 1e-5);
}

}  // namespace
}  // namespace cretacea
