// Painting the park manager's sprites.
#include "scenes/BackupParkManagerSprites.h"

#include "core/ConstructionType.h"
#include "platform/text/FontTextEngine.h"
#include "platform/text/TextEngine.h"
#include "platform/ui/SpritePainter.h"
#include "platform/ui/Sprites.h"

#include <cstdint>
#include <utility>

namespace cretacea::park_manager_sprites {
namespace {

using SP = SpritePainter;

// Sets the size asked of the emoji renderer and the side of the painted disc; an emoji sprite
// takes the width and height the renderer reports, which may differ.
constexpr int kIconSize = 128;

struct Icon {
  int type;
  const char* emoji;
  Rgba8 colour;  // of the painted stand-in
};

// An attraction type without an entry here still gets a name from AttractionIcon, but Register
// adds no sprite under it.
const Icon kAttractions[] = {
    {static_cast<int>(ConstructionType::ROLLER_COASTER), "\U0001F3A2", {200, 80, 200, 255}},
    {static_cast<int>(ConstructionType::WHEEL), "\U0001F3A1", {240, 90, 115, 255}},
    {static_cast<int>(ConstructionType::BALLOON), "\U0001F388", {235, 70, 60, 255}},
    {static_cast<int>(ConstructionType::CINEMA), "\U0001F3AC", {190, 40, 50, 255}},
    {static_cast<int>(ConstructionType::GROUND_FERRIS), "\U0001F3A0", {90, 190, 115, 255}},
    {static_cast<int>(ConstructionType::RIVER_GAME), "\U0001F6F6", {65, 140, 215, 255}},
    {static_cast<int>(ConstructionType::UpDownGame), "\U0001F680", {120, 110, 220, 255}},
    {static_cast<int>(ConstructionType::HILL_TRACK), "\u26F0\uFE0F", {230, 115, 50, 255}},
    {static_cast<int>(ConstructionType::WATER_DINO), "\U0001F995", {40, 130, 165, 255}},
};

// Here the type field holds the campaign's index, 0 to 3, which CampaignIcon turns into the sprite
// name.
const Icon kCampaigns[] = {
    {0, "\U0001F4F0", {120, 120, 130, 255}},
    {1, "\U0001F4FB", {210, 120, 40, 255}},
    {2, "\U0001F4FA", {60, 100, 200, 255}},
    {3, "\U0001F4F1", {40, 160, 120, 255}},
};

ShapeStyle Flat(Rgba8 fill, Rgba8 border = {0, 0, 0, 0}, float width = 0.f) {
  ShapeStyle s;
  s.fill = fill;
  s.borderColor = border;
  s.borderWidth = width;
  return s;
}

PaintedImage Stand_in(Rgba8 colour) {
  ShapeStyle s = Flat(colour, {255, 255, 255, 255}, 8.f);
  return SP::Circle(kIconSize, s);
}

// Every failed step on the emoji path falls through to the painted disc, so the name gets a sprite
// either way.
void RegisterIcon(const std::string& name, const char* emoji, Rgba8 colour) {
  auto* fonts = dynamic_cast<FontTextEngine*>(&TextEngine::Current());
  if (fonts && fonts->HasEmoji()) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // The buffer must hold four bytes per pixel: 128 by 128 needs 65536. The cast comes first so
    // the product is computed as size_t, not int.
    if (fonts->RenderEmoji(emoji, kIconSize, w, h, rgba) && w > 0 && h > 0 &&
        rgba.size() == static_cast<std::size_t>(w) * h * 4) {
      Sprites::Add(name, w, h, rgba, Vec4(0.f));
      return;
    }
  }
  SP::Register(name, Stand_in(colour));
}

}  // namespace

// Registration and lookup must both build the name here so that they match; type 3 gives
// "attraction_3".
std::string AttractionIcon(int constructionType) { return "attraction_" + std::to_string(constructionType); }
std::string CampaignIcon(int index) { return "campaign_" + std::to_string(index); }

// Emoji or disc is decided anew on each call, from the text engine current at that moment.
void Register() {
  ShapeStyle open = Flat({250, 251, 253, 255}, {214, 220, 230, 255}, 3.f);
  open.shadowColor = {0, 0, 0, 60};
  open.shadowOffset = {0.f, 4.f};
  open.shadowBlur = 6.f;
  SP::Register(kRowOpen, SP::RoundedRect(96, 96, 24.f, open));
  // Copied after the shadow is set, so both row backgrounds share shadow and border width and
  // differ only in colours.
  ShapeStyle locked = open;
  locked.fill = {205, 212, 222, 255};
  locked.borderColor = {180, 188, 200, 255};
  SP::Register(kRowLocked, SP::RoundedRect(96, 96, 24.f, locked));

  // A green disc with a white check.
  PaintedImage tick = SP::Circle(96, Flat({105, 214, 70, 255}, {255, 255, 255, 255}, 6.f));
  // The smaller of the two distances joins both strokes into one shape, with their shared end at
  // (42, 64) as the corner of the check.
  SP::Paint(tick, [](Vec2 p) {
    return std::min(SP::DistCapsule(p, {28, 50}, {42, 64}, 6.f), SP::DistCapsule(p, {42, 64}, {68, 34}, 6.f));
  }, Flat({255, 255, 255, 255}));
  SP::Register(kTick, tick);

  for (const Icon& icon : kAttractions) RegisterIcon(AttractionIcon(icon.type), icon.emoji, icon.colour);
  for (const Icon& icon : kCampaigns) RegisterIcon(CampaignIcon(icon.type), icon.emoji, icon.colour);
}

}  // namespace cretacea::park_manager_sprites
