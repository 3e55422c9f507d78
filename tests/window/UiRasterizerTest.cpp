// The interface's software rasterizer: a rectangle covers exactly the pixels whose centres it holds,
// clip rectangles cut, translucent colours mix once over the park (never twice on an edge shared by two
// triangles, however the triangles lie), texels are sampled and multiplied by the vertex colour, and
// bad draw data is left out with a log line.
#include "platform/window/UiRasterizer.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace cretacea {
namespace {

constexpr int kW = 24, kH = 20;
constexpr Rgba8 kPark{0, 0, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

std::string Str(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

class UiRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    image.Resize(kW, kH, kPark);
  }
  void TearDown() override { Engine::Reset(); }

  // Pixels of the image that differ from the park's colour.
  std::set<std::pair<int, int>> Covered() const {
    std::set<std::pair<int, int>> out;
    for (int row = 0; row < kH; ++row)
      for (int x = 0; x < kW; ++x)
        if (!(image.At(x, row) == kPark)) out.insert({x, row});
    return out;
  }
  static std::set<std::pair<int, int>> Box(int x0, int y0, int x1, int y1) {  // inclusive
    std::set<std::pair<int, int>> out;
    for (int row = y0; row <= y1; ++row)
      for (int x = x0; x <= x1; ++x) out.insert({x, row});
    return out;
  }

  PixelBuffer image;
  UiDrawList list;
  UiRasterizer raster;
};

TEST_F(UiRasterizerTest, ARectangleCoversThePixelsWhoseCentresItHolds) {
  struct Case {
    Vec2 min, max;
    int x0, y0, x1, y1;  // the pixels expected, inclusive
  };
  const Case cases[] = {
      {{2.f, 3.f}, {7.f, 9.f}, 2, 3, 6, 8},          // on pixel edges
      {{2.5f, 3.5f}, {6.5f, 8.5f}, 2, 3, 5, 7},      // through centres: top and left in, bottom and right out
      {{2.6f, 3.4f}, {6.4f, 8.6f}, 3, 3, 5, 8},      // between centres
      {{-5.f, -5.f}, {3.f, 2.f}, 0, 0, 2, 1},        // partly off the screen
      {{20.f, 15.f}, {40.f, 40.f}, 20, 15, 23, 19},  // off the other sides
  };
  for (const Case& c : cases) {
    image.Fill(kPark);
    list.Clear();
    list.AddRect(c.min, c.max, {0.f, 0.f}, {1.f, 1.f}, kRed);
    raster.Draw(list, image);
    EXPECT_EQ(Covered(), Box(c.x0, c.y0, c.x1, c.y1)) << c.min.x << "," << c.min.y << " - " << c.max.x << "," << c.max.y;
    for (const auto& [x, row] : Covered()) ASSERT_EQ(image.At(x, row), kRed);
  }
  // No centre inside: nothing.
  image.Fill(kPark);
  list.Clear();
  list.AddRect({4.1f, 4.1f}, {4.4f, 9.f}, {0.f, 0.f}, {1.f, 1.f}, kRed);
  raster.Draw(list, image);
  EXPECT_TRUE(Covered().empty());
}

TEST_F(UiRasterizerTest, TheClipRectangleCutsAndAnEmptyOneDrawsNothing) {
  const UiClipRect clip{3, 2, 7, 5};
  list.SetState(kWhiteTexture, &clip);
  list.AddRect({0.f, 0.f}, {kW, kH}, {0.f, 0.f}, {1.f, 1.f}, kRed);
  const UiClipRect none{10, 10, 0, 4};
  list.SetState(kWhiteTexture, &none);
  list.AddRect({0.f, 0.f}, {kW, kH}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{0, 255, 0, 255});
  const UiRasterizer::Stats stats = raster.Draw(list, image);
  EXPECT_EQ(Covered(), Box(3, 2, 9, 6));
  EXPECT_EQ(stats.commands, 2);
  EXPECT_EQ(stats.triangles, 2) << "the empty clip lets nothing through";
}

TEST_F(UiRasterizerTest, TranslucentColoursMixOverThePark) {
  list.AddRect({0.f, 0.f}, {4.f, 4.f}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{255, 0, 0, 128});
  list.AddRect({4.f, 0.f}, {8.f, 4.f}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{255, 0, 0, 0});
  // A gradient: the colours of the corners spread over the quad.
  const Vec2 corners[4] = {{0.f, 10.f}, {20.f, 10.f}, {20.f, 12.f}, {0.f, 12.f}};
  const Vec2 uvs[4] = {};
  list.AddQuad(corners, uvs, kRed);
  list.vertices[9].color = list.vertices[10].color = Rgba8{0, 255, 0, 255};
  raster.Draw(list, image);
  EXPECT_EQ(image.At(1, 1), (Rgba8{128, 0, 127, 255})) << Str(image.At(1, 1));
  EXPECT_EQ(image.At(5, 1), kPark) << "fully transparent";
  const Rgba8 left = image.At(0, 10), middle = image.At(10, 11), right = image.At(19, 10);
  EXPECT_GT(left.r, 240);
  EXPECT_GT(right.g, 240);
  EXPECT_NEAR(middle.r, 128, 8);
  EXPECT_NEAR(middle.g, 128, 8);
}

// Triangles sharing edges at any angle, half transparent: every covered pixel is mixed exactly once.
TEST_F(UiRasterizerTest, SharedEdgesLeaveNoSeamAndNoDoubleMix) {
  const Rgba8 half{255, 0, 0, 128};
  const Rgba8 once{128, 0, 127, 255};
  auto check = [&](const char* what) {
    int covered = 0;
    for (int row = 0; row < kH; ++row)
      for (int x = 0; x < kW; ++x) {
        const Rgba8 p = image.At(x, row);
        if (p == kPark) continue;
        ++covered;
        ASSERT_EQ(p, once) << what << " at " << x << "," << row << ": " << Str(p);
      }
    EXPECT_GT(covered, 40) << what;
  };
  // A quad turned by an odd angle, split along its diagonal.
  const float a = 0.37f;
  const Vec2 c{12.3f, 9.7f};
  auto turn = [&](float x, float y) { return c + Vec2(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)); };
  const Vec2 corners[4] = {turn(-7.f, -5.f), turn(7.f, -5.f), turn(7.f, 5.f), turn(-7.f, 5.f)};
  const Vec2 uvs[4] = {};
  list.AddQuad(corners, uvs, half);
  raster.Draw(list, image);
  check("turned quad");

  // A square on pixel centres, its diagonal through a centre on every row.
  image.Fill(kPark);
  list.Clear();
  list.AddRect({2.5f, 2.5f}, {15.5f, 15.5f}, {0.f, 0.f}, {1.f, 1.f}, half);
  raster.Draw(list, image);
  check("square through centres");

  // A fan of eight slices round a pixel centre, as a radial fill draws: level, upright and diagonal
  // edges through centres, all meeting at one.
  image.Fill(kPark);
  list.Clear();
  const Vec2 mid{11.5f, 9.5f};
  std::vector<UiVertex> fan{UiVertex{mid, {}, half}};
  const Vec2 rim[8] = {{-8, -8}, {0, -8}, {8, -8}, {8, 0}, {8, 8}, {0, 8}, {-8, 8}, {-8, 0}};
  std::vector<uint32_t> idx;
  for (uint32_t i = 0; i < 8; ++i) {
    fan.push_back(UiVertex{mid + rim[i], {}, half});
    idx.insert(idx.end(), {0u, i + 1, (i + 1) % 8 + 1});
  }
  list.AddTriangles(fan, idx);
  raster.Draw(list, image);
  check("fan");
}

TEST_F(UiRasterizerTest, TexturedQuadsSampleTexelsTimesTheVertexColour) {
  const TextureId id = UiTextures::Create(2, 2);
  UiTexture* t = UiTextures::Get(id);
  const Rgba8 texels[4] = {{200, 100, 50, 255}, {10, 20, 30, 255}, {0, 0, 0, 0}, {0, 250, 0, 255}};
  for (int i = 0; i < 4; ++i) {
    t->rgba[i * 4] = texels[i].r;
    t->rgba[i * 4 + 1] = texels[i].g;
    t->rgba[i * 4 + 2] = texels[i].b;
    t->rgba[i * 4 + 3] = texels[i].a;
  }
  UiTextures::Touch(id);
  list.SetState(id, nullptr);
  // At its own size on whole pixels: each pixel is its texel.
  list.AddRect({1.f, 1.f}, {3.f, 3.f}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{255, 255, 255, 255});
  // Tinted: the texel times the colour.
  list.AddRect({5.f, 1.f}, {7.f, 3.f}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{128, 255, 255, 255});
  // Stretched eight times across: smooth between texels, the transparent one bringing no dark fringe.
  list.AddRect({0.f, 8.f}, {16.f, 24.f}, {0.f, 0.f}, {1.f, 1.f}, Rgba8{255, 255, 255, 255});
  raster.Draw(list, image);

  EXPECT_EQ(image.At(1, 1), texels[0]);
  EXPECT_EQ(image.At(2, 1), texels[1]);
  EXPECT_EQ(image.At(1, 2), kPark) << "a transparent texel";
  EXPECT_EQ(image.At(2, 2), texels[3]);
  EXPECT_EQ(image.At(5, 1), (Rgba8{100, 100, 50, 255})) << Str(image.At(5, 1));

  EXPECT_EQ(image.At(0, 8), texels[0]) << "clamped at the texture's edge";
  const Rgba8 between = image.At(7, 8);  // halfway from texel 0 to texel 1
  EXPECT_NEAR(between.r, (200 + 10) / 2, 16);
  EXPECT_NEAR(between.b, (50 + 30) / 2, 10);
  // Toward the transparent (black) texel the opaque texel's own colour, covering less: its red over
  // the park's blue, with none of the transparent texel's black drawn in.
  const Rgba8 fringe = image.At(0, 14);
  EXPECT_NEAR(fringe.r, 137, 4) << Str(fringe);
  EXPECT_NEAR(fringe.b, 114, 4) << Str(fringe);
}

TEST_F(UiRasterizerTest, BadDrawDataIsLeftOutWithALogLine) {
  LogCapture cap;
  list.SetState(777, nullptr);
  list.AddRect({0.f, 0.f}, {4.f, 4.f}, {0.f, 0.f}, {1.f, 1.f}, kRed);
  list.SetState(kWhiteTexture, nullptr);
  list.AddRect({4.f, 4.f}, {8.f, 8.f}, {0.f, 0.f}, {1.f, 1.f}, kRed);
  list.indices.push_back(0);
  list.indices.push_back(1);
  list.indices.push_back(999);  // a vertex that is not there
  list.commands.back().indexCount += 3;
  UiDrawCmd past;
  past.firstIndex = 0;
  past.indexCount = 300;
  list.commands.push_back(past);
  const UiRasterizer::Stats stats = raster.Draw(list, image);
  raster.Draw(list, image);
  EXPECT_EQ(stats.skipped, 2);
  EXPECT_EQ(stats.triangles, 2);
  EXPECT_EQ(Covered(), Box(4, 4, 7, 7)) << "the good rectangle is still drawn";
  EXPECT_EQ(cap.Count(LogLevel::Warning, "texture 777"), 1) << "once, not every frame";
  EXPECT_EQ(cap.Count(LogLevel::Warning, "past"), 1);
}

}  // namespace
}  // namespace cretacea
