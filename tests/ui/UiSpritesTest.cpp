// The game's sprites: every one painted for a headless run, the inline icons of rich text mapped, and
// the painting done once.
#include "core/CoreTestBase.h"

#include "platform/ui/Sprites.h"
#include "platform/ui/UiTextures.h"
#include "ui/UiSprites.h"

namespace cretacea::test {
namespace {

class UiSpritesTest : public CoreTest {};

TEST_F(UiSpritesTest, EverySpriteIsPaintedWithoutTheFontsAndTheInlineIconsAreMapped) {
  UiSprites::Register();
  EXPECT_FALSE(UiSprites::emojiIcons()) << "the fixed-metric text engine has no emoji";
  for (const std::string& name : UiSprites::AllNames()) {
    const Sprite* s = Sprites::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(s->size.x, 0.f) << name;
    const UiTexture* t = UiTextures::Get(s->texture);
    ASSERT_NE(t, nullptr) << name;
    // Something opaque in the middle row: the shape was drawn, not left blank.
    int opaque = 0;
    const int row = t->height / 2;
    for (int x = 0; x < t->width; ++x) opaque += t->rgba[(static_cast<size_t>(row) * t->width + x) * 4 + 3] > 60;
    EXPECT_GT(opaque, 0) << name;
  }
  for (const char* stretched : {UiSprites::kPanel, UiSprites::kPill, UiSprites::kButton, UiSprites::kBar})
    EXPECT_GT(Sprites::Find(stretched)->border.x, 0.f) << stretched << " is sliced";
  EXPECT_EQ(Sprites::Find(UiSprites::kCircle)->border, Vec4(0.f));
  const char* inlineIcons[] = {UiSprites::kIconCoin, UiSprites::kIconGem, UiSprites::kIconTime, UiSprites::kIconSpeed,
                               UiSprites::kIconVisitor};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Sprites::InlineSprite(i), Sprites::Find(inlineIcons[i])) << i;

  const size_t textures = UiTextures::count();
  UiSprites::Register();
  EXPECT_EQ(UiTextures::count(), textures) << "a second park load paints nothing again";
}

}  // namespace
}  // namespace cretacea::test
