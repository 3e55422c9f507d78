// The floating money text and its template.
#include "ui/MoneyEffect.h"

#include "core/CameraHandler.h"
#include "core/EconomyManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace cretacea {

void MoneyEffect::StartEffect(double value) {
  Transform* self = transform();
  if (CameraHandler* camera = CameraHandler::instance()) {
    // Facing along the camera's line of sight reads the right way round from the camera.
    const Vec3 along = self->position() - camera->transform()->position();
    // A text exactly at the camera's position has no direction, and normalizing a zero vector
    // would give NaN, so its rotation is left alone.
    if (glm::length(along) > 1e-6f) self->SetRotation(Math::LookRotation(glm::normalize(along)));
  }
  Label* label = gameObject()->GetComponentInChildren<Label>(true);
  if (label) label->SetText("+" + EconomyManager::ConvertToFormatCurrency(value));

  // The tweens hold Refs, so their steps do nothing once the object is gone.
  Ref<Transform> rise(self);
  Tweens::To(
      Id(), [rise] { return rise ? rise->position().y : 0.f; },
      [rise](float y) {
        if (Transform* t = rise.Get()) {
          // Only y is replaced, with x and z read afresh at each step. A text started at y 2 ends
          // at 17.
          Vec3 p = t->position();
          p.y = y;
          t->SetPosition(p);
        }
      },
      self->position().y + kRise, kSeconds);

  Ref<GameObject> owner(gameObject());
  // The object is normally destroyed when the fade completes; without a label there is no fade, so
  // it must go here or it would stay in the park.
  if (!label) {
    Destroy(gameObject());
    return;
  }
  Ref<Label> fade(label);
  // Runs as long as the rise, so the text reaches zero alpha at the top.
  Tweens::To(
      label->Id(), [fade] { return fade ? fade->color.w : 0.f; },
      [fade](float a) {
        if (Label* l = fade.Get()) l->color.w = a;
      },
      0.f, kSeconds)
      .OnComplete([owner] {
        if (GameObject* go = owner.Get()) Destroy(go);
      });
}

// Must run before the first effect is made from the template.
void MoneyEffect::RegisterTemplate() {
  Resources::Register(kTemplate, [](Transform* parent) {
    GameObject* root = CreateObject("MoneyEffect", parent);
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetSizeDelta(Vec2(360.f, 90.f));
    auto* canvas = root->AddComponent<Canvas>();
    canvas->mode = CanvasMode::WorldSpace;
    canvas->sortingOrder = 5;
    root->AddComponent<MoneyEffect>();
    // The label sits on a child, where StartEffect finds it through GetComponentInChildren.
    GameObject* text = CreateObject("MoneyTxt", root->transform());
    text->AddComponent<RectTransform>()->Stretch();
    auto* label = text->AddComponent<Label>();
    label->fontSize = 56.f;
    label->bold = true;
    // Keeps a long amount on one line.
    label->wrap = false;
    // Money green, as the coins of the counters.
    label->color = Vec4(0.55f, 1.f, 0.35f, 1.f);
    return root;
  });
}

}  // namespace cretacea
