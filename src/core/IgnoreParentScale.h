// Keeps an object at its own size while a parent grows or shrinks (a label on a growing model).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Transform;

class IgnoreParentScale final : public Component {
 public:
  Ref<Transform> Parent;
  // The object's own scale, recorded at start.
  float FixeScaleX = 1.f;
  float FixeScaleY = 1.f;
  float FixeScaleZ = 1.f;
  // The scale set last.
  Vec3 scale{1.f};
  bool isInGame = false;

  void Start() override;
  void Update() override;
};

}  // namespace cretacea
