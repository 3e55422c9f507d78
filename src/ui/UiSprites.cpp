// Painting the game's interface sprites and choosing emoji or painted icons.
#include "ui/UiSprites.h"

#include "platform/log/Log.h"
#include "platform/text/FontTextEngine.h"
#include "platform/text/TextEngine.h"
#include "platform/ui/SpritePainter.h"
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <numbers>
#include <vector>

namespace cretacea {
namespace {

using Dist = SpritePainter::Distance;
using SP = SpritePainter;

// Both sides of an icon's square, and the size asked of the font for an emoji. The glyphs below
// give their points as plain numbers in this 128 pixel square with its centre at (64, 64), so
// changing the constant alone would move the discs but not the shapes on them.
constexpr int kIconSize = 128;
// Set at the end of a full Register pass: true when each icon came from the emoji font, false as
// soon as one had to be painted.
bool gEmojiIcons = false;
// The icons were painted while the font engine was in use (they are not painted again for it).
bool gIconsWithFonts = false;

// Scales the three colour channels by f and keeps alpha. f has to stay within 0 to 1, since a
// larger one can push a channel past what a uint8_t holds. A channel of 200 at 0.72 becomes 144.
Rgba8 Darker(Rgba8 c, float f) {
  auto ch = [f](uint8_t x) { return static_cast<uint8_t>(std::lround(static_cast<float>(x) * f)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Moves each channel the share f of its way to 255, so 0 changes nothing and 1 gives white: 100 at
// 0.4 becomes 100 + 155 * 0.4 = 162. Alpha is kept.
Rgba8 Lighter(Rgba8 c, float f) {
  auto ch = [f](uint8_t x) { return static_cast<uint8_t>(std::lround(x + (255.f - x) * f)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

struct Colour {
  const char* name;
  Rgba8 fill;
};

// The HUD's button colours: bright, each a little lighter at the top.
const Colour kRoundColours[] = {
    {"green", {76, 196, 64, 255}},   {"blue", {48, 146, 232, 255}}, {"orange", {255, 146, 36, 255}},
    {"purple", {150, 86, 226, 255}}, {"teal", {24, 182, 172, 255}}, {"pink", {236, 80, 138, 255}},
    {"red", {228, 62, 62, 255}},     {"yellow", {250, 192, 30, 255}}, {"grey", {116, 128, 146, 255}},
};

// Returns the corners in order around the box, as a polygon outline needs them. u and v are the
// box's own axes after the turn, and `half` is measured along them. As y grows downwards, a
// positive angle turns the box clockwise on the screen.
std::vector<Vec2> RotatedBox(Vec2 c, Vec2 half, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.f;
  const Vec2 u(std::cos(a), std::sin(a)), v(-std::sin(a), std::cos(a));
  return {c - u * half.x - v * half.y, c + u * half.x - v * half.y, c + u * half.x + v * half.y,
          c - u * half.x + v * half.y};
}

// Walks round c with 2 * points corners that alternate between the two radii. The first lies at
// -90 degrees, which is straight up because y grows downwards. Five points put a corner every 36
// degrees.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -std::numbers::pi_v<float> / 2.f + static_cast<float>(i) * std::numbers::pi_v<float> / points;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

// A shape's look: its fill, the colour its top blends into (alpha 0: flat) and its outline.
ShapeStyle Style(Rgba8 fill, Rgba8 top = {0, 0, 0, 0}, Rgba8 border = {0, 0, 0, 0}, float borderWidth = 0.f) {
  ShapeStyle s;
  s.fill = fill;
  s.fillTop = top;
  s.borderColor = border;
  s.borderWidth = borderWidth;
  return s;
}

// The look with a drop shadow `dy` pixels down, faded out over `blur` pixels.
ShapeStyle Shadowed(ShapeStyle s, Rgba8 colour, float dy, float blur) {
  s.shadowColor = colour;
  s.shadowOffset = {0.f, dy};
  s.shadowBlur = blur;
  return s;
}

// The soft shadow under the painted icons and their marks.
constexpr Rgba8 kIconShadow{0, 0, 0, 60};

// Distances are negative inside a shape, so the smaller of two describes both shapes joined.
float Union(float a, float b) { return std::min(a, b); }
// Takes b out of a. Inside b the term -b is positive, so a point in both shapes, say a = -10 and b
// = -3, yields 3 and falls outside.
float Cut(float a, float b) { return std::max(a, -b); }

// A painted icon: a coloured disc with a rim and a lighter top, and a white shape on it.
PaintedImage DiscIcon(Rgba8 colour, const Dist& glyph, const Dist& detail = nullptr, Rgba8 detailColour = {}) {
  PaintedImage image(kIconSize, kIconSize);
  const Vec2 c(kIconSize * 0.5f);
  // Rim and top are derived from the one colour, so a new icon needs to choose only that.
  const ShapeStyle disc = Style(colour, Lighter(colour, 0.35f), Darker(colour, 0.72f), 5.f);
  // The last two numbers are the disc's top and bottom, 64 - 60 and 64 + 60, so they change
  // together with the radius.
  SP::Paint(image, [c](Vec2 p) { return SP::DistCircle(p, c, 60.f); }, disc, 4.f, 124.f);
  SP::Paint(image, glyph, Shadowed(Style({255, 255, 255, 255}), {0, 0, 0, 70}, 3.f, 2.f));
  // Painted last so that it lies over the white glyph; icons that pass no detail skip it.
  if (detail) SP::Paint(image, detail, Style(detailColour));
  return image;
}

PaintedImage PaintedCoin() {
  PaintedImage image(kIconSize, kIconSize);
  const Vec2 c(kIconSize * 0.5f);
  const ShapeStyle coin =
      Shadowed(Style({248, 190, 36, 255}, {255, 230, 120, 255}, {196, 132, 18, 255}, 7.f), kIconShadow, 3.f, 2.f);
  SP::Paint(image, [c](Vec2 p) { return SP::DistCircle(p, c, 56.f); }, coin, 8.f, 120.f);
  // The absolute distance to a circle turns it into a ring: radius 36 less 4 fills the band from
  // 32 to 40 pixels from the centre.
  SP::Paint(image, [c](Vec2 p) { return std::abs(SP::DistCircle(p, c, 36.f)) - 4.f; }, Style({214, 150, 24, 255}));
  SP::Paint(image, [](Vec2 p) { return SP::DistCapsule(p, {46.f, 50.f}, {58.f, 40.f}, 5.f); },
            Style({255, 246, 200, 230}));
  return image;
}

PaintedImage PaintedGem() {
  PaintedImage image(kIconSize, kIconSize);
  const std::vector<Vec2> outline = {{34, 40}, {94, 40}, {116, 62}, {64, 112}, {12, 62}};
  const ShapeStyle gem =
      Shadowed(Style({40, 150, 240, 255}, {150, 220, 255, 255}, {20, 92, 180, 255}, 4.f), kIconShadow, 3.f, 2.f);
  // 40 and 112 are the highest and lowest y of the outline, so they follow its corners.
  SP::Paint(image, [&](Vec2 p) { return SP::DistPolygon(p, outline); }, gem, 40.f, 112.f);
  // The table facet, lighter.
  const std::vector<Vec2> table = {{40, 44}, {88, 44}, {104, 62}, {24, 62}};
  SP::Paint(image, [&](Vec2 p) { return SP::DistPolygon(p, table); }, Style({190, 236, 255, 220}));
  // The darker facet starts at y 62, where the table facet ends, so the two meet without a gap.
  const std::vector<Vec2> spark = {{64, 62}, {80, 62}, {64, 104}};
  SP::Paint(image, [&](Vec2 p) { return SP::DistPolygon(p, spark); }, Style({24, 110, 206, 200}));
  return image;
}

// Picks the drawing by comparing the name. A name that matches no branch, kIconTool among them,
// falls through to the wrench at the end, so a new icon needs a branch here as well as an entry in
// kIcons, or it shows a wrench without any error.
PaintedImage PaintedIcon(const std::string& name) {
  if (name == UiSprites::kIconCoin) return PaintedCoin();
  if (name == UiSprites::kIconGem) return PaintedGem();
  if (name == UiSprites::kIconLock) {
    return DiscIcon({96, 112, 140, 255}, [](Vec2 p) {
      const float body = SP::DistRoundedBox(p, {64, 78}, {28, 22}, 6);
      // A ring from 13 to 23 pixels around (64, 56); the max with p.y - 62 keeps just the part
      // above y 62, which leaves an arch.
      const float shackle = std::max(std::abs(SP::DistCircle(p, {64, 56}, 18)) - 5.f, p.y - 62.f);
      return Union(body, shackle);
    });
  }
  if (name == UiSprites::kIconSeat) {
    return DiscIcon({130, 90, 210, 255}, [](Vec2 p) {
      float d = SP::DistRoundedBox(p, {48, 56}, {9, 28}, 5);
      d = Union(d, SP::DistRoundedBox(p, {66, 80}, {27, 8}, 4));
      d = Union(d, SP::DistCapsule(p, {50, 88}, {46, 102}, 4));
      return Union(d, SP::DistCapsule(p, {86, 88}, {90, 102}, 4));
    });
  }
  if (name == UiSprites::kIconBuild) {
    return DiscIcon({255, 146, 36, 255}, [](Vec2 p) {
      const float handle = SP::DistPolygon(p, RotatedBox({72, 72}, {7, 34}, -45));
      const float head = SP::DistPolygon(p, RotatedBox({50, 50}, {26, 11}, -45));
      return Union(handle, head);
    });
  }
  if (name == UiSprites::kIconQuest) {
    return DiscIcon(
        {196, 132, 68, 255}, [](Vec2 p) { return SP::DistRoundedBox(p, {64, 64}, {30, 38}, 8); },
        [](Vec2 p) {
          // The strokes are filled with the disc's own base colour, so they look like slits in the
          // white sheet. The last one ends at x 70 instead of 80, like a short final line of text.
          float d = SP::DistCapsule(p, {48, 48}, {80, 48}, 3.5f);
          d = Union(d, SP::DistCapsule(p, {48, 64}, {80, 64}, 3.5f));
          return Union(d, SP::DistCapsule(p, {48, 80}, {70, 80}, 3.5f));
        },
        {196, 132, 68, 255});
  }
  if (name == UiSprites::kIconEpic) {
    // The corners are worked out once and copied into the lambda; inside it they would be computed
    // again for each point tested.
    const std::vector<Vec2> star = Star({64, 68}, 44, 19, 5);
    return DiscIcon({76, 190, 76, 255}, [star](Vec2 p) { return SP::DistPolygon(p, star); });
  }
  if (name == UiSprites::kIconIsland) {
    return DiscIcon({36, 168, 222, 255}, [](Vec2 p) {
      // The circle's top is at 104 - 38 = 66 and the max cuts off what lies below y 98, which
      // leaves a low mound with a flat base.
      float d = std::max(SP::DistCircle(p, {64, 104}, 38), p.y - 98.f);
      d = Union(d, SP::DistCapsule(p, {64, 92}, {70, 48}, 4));
      d = Union(d, SP::DistCapsule(p, {70, 46}, {44, 40}, 6));
      d = Union(d, SP::DistCapsule(p, {70, 46}, {96, 42}, 6));
      return Union(d, SP::DistCapsule(p, {70, 46}, {66, 24}, 6));
    });
  }
  if (name == UiSprites::kIconMarketing) {
    const std::vector<Vec2> horn = {{36, 54}, {56, 54}, {94, 32}, {94, 96}, {56, 74}, {36, 74}};
    return DiscIcon({232, 68, 82, 255}, [horn](Vec2 p) {
      return Union(SP::DistPolygon(p, horn), SP::DistRoundedBox(p, {50, 84}, {6, 12}, 3));
    });
  }
  if (name == UiSprites::kIconSetting) {
    return DiscIcon({110, 122, 142, 255}, [](Vec2 p) {
      float d = SP::DistCircle(p, {64, 64}, 30);
      // Eight teeth, 0.785398 radians or 45 degrees apart, each turned by its own angle so that it
      // points outwards. Centred 34 pixels out with a half length of 9, they reach from 25 to 43
      // and so overlap the body of radius 30. The hole is cut afterwards, once all parts are
      // joined.
      for (int i = 0; i < 8; ++i) d = Union(d, SP::DistPolygon(p, RotatedBox(Vec2(64.f) + Vec2(std::cos(i * 0.785398f), std::sin(i * 0.785398f)) * 34.f, {9, 8}, i * 45.f)));
      return Cut(d, SP::DistCircle(p, {64, 64}, 12));
    });
  }
  if (name == UiSprites::kIconTicket) {
    return DiscIcon({150, 90, 230, 255}, [](Vec2 p) {
      float d = SP::DistRoundedBox(p, {64, 64}, {40, 24}, 5);
      // The bites are centred on the two short edges, 64 - 40 = 24 and 64 + 40 = 104, so half of
      // each circle cuts into the ticket.
      d = Cut(d, SP::DistCircle(p, {24, 64}, 9));
      return Cut(d, SP::DistCircle(p, {104, 64}, 9));
    });
  }
  if (name == UiSprites::kIconTime) {
    return DiscIcon({28, 178, 168, 255}, [](Vec2 p) {
      float d = std::abs(SP::DistCircle(p, {64, 64}, 34)) - 6.f;
      d = Union(d, SP::DistCapsule(p, {64, 64}, {64, 42}, 4.5f));
      return Union(d, SP::DistCapsule(p, {64, 64}, {80, 72}, 4.5f));
    });
  }
  if (name == UiSprites::kIconSpeed) {
    const std::vector<Vec2> bolt = {{72, 18}, {38, 70}, {60, 70}, {52, 110}, {90, 54}, {68, 54}, {80, 18}};
    return DiscIcon({246, 160, 24, 255}, [bolt](Vec2 p) { return SP::DistPolygon(p, bolt); });
  }
  if (name == UiSprites::kIconVisitor) {
    return DiscIcon({96, 118, 228, 255}, [](Vec2 p) {
      const float head = SP::DistCircle(p, {64, 46}, 17);
      const float body = std::max(SP::DistRoundedBox(p, {64, 96}, {30, 26}, 16), p.y - 102.f);
      return Union(head, body);
    });
  }
  if (name == UiSprites::kIconMoon) {
    // The cutting circle is centred 16 pixels right and 12 up, 20 in all, so it opens the upper
    // right side and leaves a crescent that is thickest at the lower left: 32 - (27 - 20) = 25
    // pixels.
    return DiscIcon({52, 62, 124, 255},
                    [](Vec2 p) { return Cut(SP::DistCircle(p, {62, 66}, 32), SP::DistCircle(p, {78, 54}, 27)); });
  }
  // The makers' wrench.
  return DiscIcon({90, 98, 112, 255}, [](Vec2 p) {
    const float shaft = SP::DistCapsule(p, {40, 90}, {78, 52}, 8);
    const float head = Cut(SP::DistCircle(p, {84, 46}, 18), SP::DistCircle(p, {94, 36}, 10));
    return Union(shaft, head);
  });
}

struct Icon {
  const char* name;
  const char* emoji;
};

const Icon kIcons[] = {
    {UiSprites::kIconCoin, "\U0001FA99"},          {UiSprites::kIconGem, "\U0001F48E"},
    {UiSprites::kIconLock, "\U0001F512"},          {UiSprites::kIconSeat, "\U0001F4BA"},
    {UiSprites::kIconBuild, "\U0001F3D7\uFE0F"},   {UiSprites::kIconQuest, "\U0001F4DC"},
    {UiSprites::kIconEpic, "\U0001F996"},          {UiSprites::kIconIsland, "\U0001F3DD\uFE0F"},
    {UiSprites::kIconMarketing, "\U0001F4E3"},     {UiSprites::kIconSetting, "\u2699\uFE0F"},
    {UiSprites::kIconTicket, "\U0001F39F\uFE0F"},  {UiSprites::kIconTime, "\u23F1\uFE0F"},
    {UiSprites::kIconSpeed, "\u26A1"},             {UiSprites::kIconVisitor, "\U0001F9D1"},
    {UiSprites::kIconMoon, "\U0001F319"},          {UiSprites::kIconTool, "\U0001F6E0\uFE0F"},
};

// The icon from the font engine's colour emoji, when that engine is the one in use and has the emoji.
bool EmojiIcon(FontTextEngine* fonts, const char* emoji, PaintedImage& out) {
  if (!fonts) return false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // Accepts only a picture whose buffer holds exactly four bytes per pixel, 65536 for 128 by 128.
  // On any failure `out` stays untouched and the caller paints the icon instead.
  if (!fonts->RenderEmoji(emoji, kIconSize, w, h, rgba) || w <= 0 || h <= 0 ||
      rgba.size() != static_cast<size_t>(w) * h * 4)
    return false;
  out.width = w;
  out.height = h;
  out.rgba = std::move(rgba);
  out.border = Vec4(0.f);
  return true;
}
// The font engine when it is the one in use and has its emoji font.
FontTextEngine* Fonts() {
  // The pointer cast gives null when another text engine is current, and callers take null as the
  // sign to paint the icons.
  auto* fonts = dynamic_cast<FontTextEngine*>(&TextEngine::Current());
  return fonts && fonts->HasEmoji() ? fonts : nullptr;
}

using Painted = std::vector<std::pair<std::string, PaintedImage>>;

// Only builds the pictures; Register puts them in place. The order is free, but each name added
// here has to be added to AllNames too.
Painted PaintShapes() {
  Painted out;
  auto add = [&out](const std::string& name, PaintedImage image) { out.emplace_back(name, std::move(image)); };
  add(UiSprites::kCircle, SP::Circle(126, ShapeStyle{}));
  add(UiSprites::kRing, SP::Ring(128, 14.f, {255, 255, 255, 255}));

  add(UiSprites::kPanel, SP::RoundedRect(112, 112, 28.f, Shadowed(ShapeStyle{}, {0, 0, 0, 80}, 6.f, 10.f)));
  add(UiSprites::kPanelDark,
      SP::RoundedRect(96, 96, 24.f, Style({16, 24, 38, 196}, {0, 0, 0, 0}, {255, 255, 255, 48}, 2.f)));

  // The counters' pill: 40 high inside a 52 high sprite, so the slice border fits the button height.
  const ShapeStyle pill =
      Shadowed(Style({14, 22, 36, 178}, {0, 0, 0, 0}, {255, 255, 255, 70}, 2.5f), {0, 0, 0, 70}, 2.f, 3.f);
  add(UiSprites::kPill, SP::Bar(80, 40, pill));

  const ShapeStyle button =
      Shadowed(Style({222, 226, 232, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, 3.f), {0, 0, 0, 90}, 5.f, 5.f);
  add(UiSprites::kButton, SP::RoundedRect(96, 96, 22.f, button));

  add(UiSprites::kBar, SP::Bar(64, 32, ShapeStyle{}));
  add(UiSprites::kBarTrack, SP::Bar(64, 32, Style({0, 0, 0, 110})));
  add(UiSprites::kBadge, SP::Badge(44, {236, 56, 56, 255}, {255, 255, 255, 255}));

  add(UiSprites::kBubble, SP::SpeechBubble(160, 100, 30.f, 24.f, Shadowed(ShapeStyle{}, {0, 0, 0, 70}, 4.f, 6.f)));

  // A halo that fades from the middle out.
  PaintedImage glow(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // Measured from the pixel's middle, r runs from about 0 at the centre to 1 at the middle of
      // each side. In the corners it exceeds 1, and the clamp below keeps the alpha there at 0.
      const float r = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(64.f)) / 64.f;
      const float a = std::clamp(1.f - r, 0.f, 1.f);
      // Squaring makes the halo fade out softly: halfway out a is 0.5, and the alpha is 255 *
      // 0.25, rounded to 64, instead of 128.
      glow.Blend(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(255.f * a * a))});
    }
  add(UiSprites::kGlow, glow);

  // A five-pointed star, point up.
  PaintedImage star(96, 96);
  std::vector<Vec2> points;
  // The centre is at y 50, not 48, because a star with its point up reaches 46 pixels above its
  // centre but only about 37 below, here from y 4 to about 87. The milestone stars reuse these
  // corners.
  for (int i = 0; i < 10; ++i) {
    const float a = glm::radians(-90.f + 36.f * static_cast<float>(i));
    const float r = i % 2 == 0 ? 46.f : 19.f;
    points.push_back(Vec2(48.f + r * std::cos(a), 50.f + r * std::sin(a)));
  }
  SP::Paint(star, [&points](Vec2 p) { return SP::DistPolygon(p, points); }, ShapeStyle{});
  add(UiSprites::kStar, star);
  const Rgba8 stageColours[UiSprites::kMilestoneIcons] = {
      {205, 127, 50, 255}, {192, 192, 200, 255}, {255, 196, 40, 255}, {90, 200, 250, 255}, {236, 86, 200, 255}};
  // Stage names count from 1 and the colours from 0, so the first colour belongs to
  // "icon_milestone_1".
  for (int i = 0; i < UiSprites::kMilestoneIcons; ++i) {
    PaintedImage stage(96, 96);
    SP::Paint(stage, [&points](Vec2 p) { return SP::DistPolygon(p, points); },
              Style(stageColours[i], {255, 255, 255, 255}, {255, 255, 255, 230}, 4.f));
    add(UiSprites::MilestoneIcon(i + 1), stage);
  }

  for (const Colour& c : kRoundColours) {
    const ShapeStyle round =
        Shadowed(Style(c.fill, Lighter(c.fill, 0.4f), {255, 255, 255, 255}, 6.f), {0, 0, 0, 100}, 6.f, 7.f);
    add(UiSprites::RoundButton(c.name), SP::Circle(148, round));
  }
  return out;
}

// Painting takes a while, and every park load after an engine reset registers the sprites again: the
// pictures are kept for the process, only their textures are made again.
struct PaintedCache {
  // Empty until the first painting; Register takes emptiness as the sign that it still has to
  // paint.
  Painted shapes;
  std::map<std::string, PaintedImage> icons;  // painted stand-ins
  std::map<std::string, PaintedImage> emoji;  // the font's colour emoji
  // Set before the emoji are rendered, so one that the font lacks is tried and logged once, not at
  // each registration.
  bool emojiTried = false;
};

// Created at first use and never deleted, so the pictures stay valid even while static objects are
// destroyed at exit.
PaintedCache& Cache() {
  static auto* cache = new PaintedCache();
  return *cache;
}

}  // namespace

const std::vector<std::string>& UiSprites::RoundButtonColours() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Colour& c : kRoundColours) v.emplace_back(c.name);
    return v;
  }();
  return names;
}

std::vector<std::string> UiSprites::AllNames() {
  std::vector<std::string> names = {kCircle, kRing, kPanel, kPanelDark, kPill,   kButton,
                                    kBar,    kBarTrack, kBadge, kBubble,  kGlow, kStar};
  for (const std::string& c : RoundButtonColours()) names.push_back(RoundButton(c));
  for (int i = 1; i <= kMilestoneIcons; ++i) names.push_back(MilestoneIcon(i));
  for (const Icon& icon : kIcons) names.emplace_back(icon.name);
  return names;
}

bool UiSprites::emojiIcons() { return gEmojiIcons; }

// Handles three cases. With no sprites registered it puts in shapes and icons, from the cache
// where it can. With sprites present but icons made before the emoji font was available, it
// replaces the icons alone. Otherwise it returns at once and leaves the flags as they are.
void UiSprites::Register() {
  auto* fonts = Fonts();
  // The circle stands for all shapes, as they are registered together; if it is gone, the sprites
  // were cleared.
  const bool painted = Sprites::Find(kCircle) != nullptr;
  // Painted once; the icons again only when the colour emoji have become available since.
  if (painted && (gIconsWithFonts || !fonts)) return;
  PaintedCache& cache = Cache();
  if (!painted) {
    if (cache.shapes.empty()) cache.shapes = PaintShapes();
    for (const auto& [name, image] : cache.shapes) SP::Register(name, image);
  }
  if (fonts && !cache.emojiTried) {
    cache.emojiTried = true;
    for (const Icon& icon : kIcons) {
      PaintedImage image;
      if (EmojiIcon(fonts, icon.emoji, image)) {
        cache.emoji[icon.name] = std::move(image);
      } else {
        Log::Info("No colour emoji for the icon \"{}\"; it is painted instead", icon.name);
      }
    }
  }
  bool allEmoji = fonts != nullptr;
  for (const Icon& icon : kIcons) {
    if (fonts) {
      if (auto it = cache.emoji.find(icon.name); it != cache.emoji.end()) {
        SP::Register(icon.name, it->second);
        continue;
      }
    }
    allEmoji = false;
    auto it = cache.icons.find(icon.name);
    if (it == cache.icons.end()) it = cache.icons.emplace(icon.name, PaintedIcon(icon.name)).first;
    SP::Register(icon.name, it->second);
  }
  gEmojiIcons = allEmoji;
  // Set even when some emoji were missing: they are not tried again, so another pass would change
  // nothing.
  gIconsWithFonts = fonts != nullptr;
  // The first argument is the N that texts write in "<sprite=N>", so renumbering these changes the
  // pictures in texts already written.
  Sprites::SetInlineSprite(0, kIconCoin);
  Sprites::SetInlineSprite(1, kIconGem);
  Sprites::SetInlineSprite(2, kIconTime);
  Sprites::SetInlineSprite(3, kIconSpeed);
  Sprites::SetInlineSprite(4, kIconVisitor);
}

}  // namespace cretacea
