// Images in the draw list: the radial timer's triangle fan at its round fills, bar fills, nine-slice
// borders, sprites and the canvas groups' alpha; the sprite registry and its reset with the engine.
#include "UiTestBase.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <cmath>

namespace cretacea::test {
namespace {

// Sum of the triangles' areas in pixels.
float Area(const UiDrawList& list) {
  // Half the absolute cross product of two edges gives each triangle's area, so winding does not
  // matter. Overlapping triangles count twice, which makes an overlap show up as too much area.
  float area = 0.f;
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    const Vec2 a = list.vertices[list.indices[i]].pos, b = list.vertices[list.indices[i + 1]].pos,
               c = list.vertices[list.indices[i + 2]].pos;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class UiImageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = Widget<Image>("Cooldown", nullptr, {0, 0}, {200, 200});  // list pixels (440, 860)-(640, 1060)
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
  }
  Image* image = nullptr;
};

TEST_F(UiImageTest, TheRadialFillIsAFanFromTheTopClockwiseExactAtRoundFills) {
  struct Case {
    float fill;
    size_t triangles;
    float area;
    Vec2 end;  // last rim point, list pixels
  };
  // The rim is followed along the rectangle, so every corner passed adds a triangle. A quarter
  // goes top, top-right corner, right middle: 2 triangles. The full turn passes all four corners
  // and returns to the top: 5.
  const Case cases[] = {{0.f, 0, 0.f, {}},
                        {0.25f, 2, 10000.f, {640, 960}},
                        {0.5f, 3, 20000.f, {540, 1060}},
                        {0.75f, 4, 30000.f, {440, 960}},
                        {1.f, 5, 40000.f, {540, 860}}};
  for (const Case& c : cases) {
    image->SetFillAmount(c.fill);
    UiDrawList list = DrawList();
    EXPECT_EQ(list.indices.size(), c.triangles * 3) << c.fill;
    EXPECT_FLOAT_EQ(Area(list), c.area) << c.fill;
    // An empty fill has no vertices, so front() and back() below must not be reached.
    if (c.triangles == 0) continue;
    EXPECT_EQ(list.vertices.front().pos, Vec2(540, 960)) << "centre";
    EXPECT_EQ(list.vertices[1].pos, Vec2(540, 860)) << "starts at the top";
    EXPECT_EQ(list.vertices.back().pos, c.end) << c.fill;
  }
  // An eighth of a turn is 45 degrees, which on a square falls right on the corner.
  image->SetFillAmount(0.125f);
  EXPECT_EQ(DrawList().vertices.back().pos, Vec2(640, 860)) << "an eighth reaches the top-right corner";
  image->fillClockwise = false;
  image->SetFillAmount(0.25f);
  EXPECT_EQ(DrawList().vertices.back().pos, Vec2(440, 960)) << "counter-clockwise goes left";
  // Out-of-range amounts are clamped when set: 7 is stored as 1.
  image->SetFillAmount(7.f);
  EXPECT_EQ(image->fillAmount(), 1.f);
}

TEST_F(UiImageTest, BarFillsCutTheRectangleAndItsTextureCoordinates) {
  image->fillMethod = FillMethod::Horizontal;
  // A quarter of 200 pixels is 50, so the right edge lies at 440 + 50 = 490 and u stops at 0.25;
  // the picture is cut, not squeezed.
  image->SetFillAmount(0.25f);
  UiDrawList list = DrawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].pos, Vec2(440, 860));
  EXPECT_EQ(list.vertices[2].pos, Vec2(490, 1060));
  EXPECT_FLOAT_EQ(list.vertices[2].uv.x, 0.25f);
  // The amount of 0.25 carries over to the new method: the top edge is now 1060 - 50 = 1010.
  image->fillMethod = FillMethod::Vertical;
  list = DrawList();
  EXPECT_EQ(list.vertices[0].pos, Vec2(440, 1010));  // from the bottom up
  EXPECT_EQ(list.vertices[2].pos, Vec2(640, 1060));
}

TEST_F(UiImageTest, ABarFilledWithABorderedSpriteKeepsItsBordersAndCutsAtTheFill) {
  Sprites::Add("pill", 40, 40, std::vector<uint8_t>(40 * 40 * 4, 255), Vec4(10.f));
  image->SetSprite("pill");
  image->fillMethod = FillMethod::Horizontal;
  // The cases cut in each zone. 0.03 is 6 pixels, inside the left border: u = 0.25 * 6 / 10 =
  // 0.15. 0.25 is 50 pixels, 40 of them in the stretched middle. 0.97 is 194 pixels, 4 into the
  // right border: u = 0.75 + 0.25 * 4 / 10 = 0.85.
  struct Case {
    float fill;
    float right;  // list pixels
    float rightU;  // the texture's share at that edge
  };
  // 200 pixels: a 10-pixel border each side (a quarter of the sprite), the middle half of the sprite
  // stretched over the 180 between.
  for (const Case& c : {Case{0.03f, 446.f, 0.15f}, Case{0.25f, 490.f, 0.25f + 0.5f * 40.f / 180.f}, Case{0.97f, 634.f, 0.85f},
                        Case{1.f, 640.f, 1.f}}) {
    SCOPED_TRACE(c.fill);
    image->SetFillAmount(c.fill);
    const UiDrawList list = DrawList();
    ASSERT_FALSE(list.vertices.empty());
    // Finds the rightmost vertex and its u without relying on how many pieces the fill produced.
    float right = 0.f, rightU = 0.f;
    for (const UiVertex& v : list.vertices)
      if (v.pos.x >= right) {
        right = v.pos.x;
        rightU = v.uv.x;
      }
    EXPECT_FLOAT_EQ(right, c.right);
    EXPECT_NEAR(rightU, c.rightU, 1e-5f);
    // The left border stays 10 pixels wide on a quarter of the sprite, whatever the fill.
    EXPECT_EQ(list.vertices[0].pos.x, 440.f);
    // Vertex 2 is the far corner of the first piece. At a fill of 0.03 that piece itself is cut,
    // at 446 instead of 450.
    EXPECT_EQ(list.vertices[2].pos.x, std::min(450.f, c.right));
    EXPECT_FLOAT_EQ(list.vertices[2].uv.x, std::min(0.25f, c.rightU));
    EXPECT_FLOAT_EQ(Area(list), 200.f * (c.right - 440.f)) << "the filled share of the rectangle, no more";
  }
}

TEST_F(UiImageTest, SlicedImagesKeepTheirBordersAndSpritesTheirTexture) {
  const Sprite& panel = Sprites::Add("panel", 40, 40, std::vector<uint8_t>(40 * 40 * 4, 255), Vec4(10.f));
  image->type = ImageType::Sliced;
  image->SetSprite("panel");
  UiDrawList list = DrawList();
  // Nine pieces with four vertices each, and a single command because they share one texture.
  ASSERT_EQ(list.vertices.size(), 9u * 4u);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, panel.texture);
  EXPECT_EQ(list.vertices[0].pos, Vec2(440, 1050));  // bottom-left corner piece: 10 x 10 pixels
  EXPECT_EQ(list.vertices[2].pos, Vec2(450, 1060));
  EXPECT_FLOAT_EQ(list.vertices[2].uv.x, 0.25f);
  // v grows downwards, so the bottom edge of the sprite is at 1.
  EXPECT_FLOAT_EQ(list.vertices[2].uv.y, 1.f);

  image->type = ImageType::Simple;
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vec2(40, 40));

  // Created just before the failing lookup, so the count covers the warning from that call.
  LogCapture cap;
  image->SetSprite("nowhere");
  EXPECT_EQ(cap.Count(LogLevel::Warning, "nowhere"), 1);
  list = DrawList();
  EXPECT_EQ(list.commands.at(0).texture, kWhiteTexture);  // plain colour
}

TEST_F(UiImageTest, GroupAlphaMultipliesThroughNestedGroups) {
  image->type = ImageType::Simple;
  image->color = Vec4(1.f, 0.f, 0.f, 0.5f);
  canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(image->gameObject()), 0.25f);
  UiDrawList list = DrawList();
  ASSERT_FALSE(list.vertices.empty());
  // The image's own alpha joins the two groups': 0.5 * 0.25 = 0.125, and 0.125 * 255 = 31.875
  // rounds to 32.
  EXPECT_EQ(list.vertices[0].color, (Rgba8{255, 0, 0, 32}));
  canvas->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.f;
  // At zero alpha the geometry is left out altogether rather than emitted as transparent vertices.
  EXPECT_TRUE(DrawList().empty());
}

TEST_F(UiImageTest, AnEngineResetForgetsSpritesAndTextures) {
  Sprites::Add("coin", 2, 2, std::vector<uint8_t>(16, 255));
  Sprites::SetInlineSprite(0, "coin");
  ASSERT_NE(Sprites::InlineSprite(0), nullptr);
  const uint64_t generation = UiTextures::generation();
  // The sprite's texture and the built-in white one, which is there again after the reset.
  EXPECT_EQ(UiTextures::count(), 2u);
  Engine::Reset();
  EXPECT_EQ(Sprites::Find("coin"), nullptr);
  EXPECT_EQ(Sprites::InlineSprite(0), nullptr);
  EXPECT_EQ(UiTextures::count(), 1u);
  // The count alone can return to an earlier value; the rising generation tells a holder of
  // texture data that the set was replaced.
  EXPECT_GT(UiTextures::generation(), generation);
  EXPECT_EQ(UiTextures::Get(kWhiteTexture)->rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
  // The canvases go too, so the fixture's canvas and image pointers must not be used past the
  // reset.
  EXPECT_TRUE(Canvas::All().empty());
}

}  // namespace
}  // namespace cretacea::test
