// Collects the marked points among its children at creation.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "visitors/SpherePosition.h"

#include <vector>

namespace cretacea {

class GroupOfPosition : public Component {
 public:
  std::vector<Ref<SpherePosition>> _spherePositions;

  const std::vector<Ref<SpherePosition>>& SpherePositions() const { return _spherePositions; }
  void Awake() override;
};

}  // namespace cretacea
