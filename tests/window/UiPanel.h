// A panel of a test's interface in canvas units (the reference screen, y up) with a plain colour or a
// sprite, for the tests that draw an interface over the park.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace cretacea::test {

inline Image* Panel(Transform* parent, const char* name, Vec2 min, Vec2 size, Vec4 color) {
  GameObject* go = CreateObject(name, parent);
  go->AddComponent<RectTransform>()->Set(Vec2(0.f), Vec2(0.f), Vec2(0.f), min, size);
  Image* image = go->AddComponent<Image>();
  image->color = color;
  return image;
}

}  // namespace cretacea::test
