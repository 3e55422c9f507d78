// Assembly of a cooldown widget on its world canvas.
#include "scenes/CooldownCanvas.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "ui/CooldownUI.h"

namespace cretacea {
namespace {

const std::string kDisc = "circle";

// An image filling the canvas (less an inset all round); the widget fades it in and out.
Image* RoundImage(Transform* canvas, const std::string& name, const Vec4& colour, float inset) {
  GameObject* go = CreateObject(name, canvas);
  auto* rect = go->AddComponent<RectTransform>();
  rect->Stretch();
  rect->SetSizeDelta(Vec2(-inset));
  auto* image = go->AddComponent<Image>();
  image->raycastTarget = false;
  image->SetColor(Vec4(colour.x, colour.y, colour.z, 0.f));
  return image;
}

// Gives an image its look, keeping the alpha its fades give it. The disc comes with the interface's
// painted sprites, which the park paints while its scene starts: the widget takes it on with its first
// look (before its first frame), and stays a plain square without it.
void Look(const Ref<Image>& image, const Vec4& colour) {
  Image* i = image.Get();
  if (!i) return;
  if (i->sprite().empty() && Sprites::Find(kDisc)) i->SetSprite(kDisc);
  i->color = Vec4(colour.x, colour.y, colour.z, i->color.w);
}

}  // namespace

CooldownUI* BuildCooldownCanvas(Transform* parent, const std::string& name, const Vec3& localPosition) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  go->AddComponent<RectTransform>()->SetSizeDelta(Vec2(kCooldownCanvasSize));
  go->AddComponent<Canvas>()->mode = CanvasMode::WorldSpace;

  Image* background = RoundImage(go->transform(), "CooldownBackground", kCooldownBackgroundColor, 0.f);
  Image* timer = RoundImage(go->transform(), "CooldownImage", kCooldownNormalColor, 8.f);
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;

  auto* widget = go->AddComponent<CooldownUI>();
  widget->cooldownImage = Ref<Image>(timer);
  widget->backgroundImage = Ref<Image>(background);
  const Ref<Image> fill(timer);
  const Ref<Image> back(background);
  widget->OnBoostSpeedEvent.push_back([fill] { Look(fill, kCooldownBoostColor); });
  widget->OnNormalSpeedEvent.push_back([fill, back] {
    Look(fill, kCooldownNormalColor);
    Look(back, kCooldownBackgroundColor);
  });
  return widget;
}

}  // namespace cretacea
