// Assembly of a cooldown widget on its world canvas.
#include "scenes/CooldownCanvas.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CooldownUI.h"

namespace cretacea {
namespace {

// A round image filling the canvas; the widget fades it in and out.
Image* RoundImage(Transform* canvas, const std::string& name, const Vec4& colour, float inset) {
  GameObject* go = CreateObject(name, canvas);
  auto* rect = go->AddComponent<RectTransform>();
  rect->Stretch();
  rect->SetSizeDelta(Vec2(-inset));
  auto* image = go->AddComponent<Image>();
  image->SetSprite("circle");
  image->raycastTarget = false;
  image->SetColor(Vec4(colour.x, colour.y, colour.z, 0.f));
  return image;
}

// Tints the timer's fill, keeping the alpha its fades give it.
void Tint(const Ref<Image>& image, const Vec4& colour) {
  if (Image* i = image.Get()) i->color = Vec4(colour.x, colour.y, colour.z, i->color.w);
}

}  // namespace

CooldownUI* BuildCooldownCanvas(Transform* parent, const std::string& name, const Vec3& localPosition) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->mode = CanvasMode::WorldSpace;
  go->AddComponent<RectTransform>()->SetSizeDelta(Vec2(kCooldownCanvasSize));

  Image* background = RoundImage(go->transform(), "CooldownBackground", kCooldownBackgroundColor, 0.f);
  Image* timer = RoundImage(go->transform(), "CooldownImage", kCooldownNormalColor, 8.f);
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;

  auto* widget = go->AddComponent<CooldownUI>();
  widget->cooldownImage = Ref<Image>(timer);
  widget->backgroundImage = Ref<Image>(background);
  const Ref<Image> fill(timer);
  widget->OnBoostSpeedEvent.push_back([fill] { Tint(fill, kCooldownBoostColor); });
  widget->OnNormalSpeedEvent.push_back([fill] { Tint(fill, kCooldownNormalColor); });
  return widget;
}

}  // namespace cretacea
