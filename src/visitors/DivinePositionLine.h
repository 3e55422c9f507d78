// Lays out seat points in a row through the object's centre along one axis, at creation.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <string>

namespace cretacea {

enum class Axis { X = 0, Y = 1, Z = 2 };

class DivinePositionLine : public Component {
 public:
  ::cretacea::Axis Axis = ::cretacea::Axis::X;
  float distanceFromCenter = 0.f;
  int numberOfPos = 0;
  // Resource path of the seat point's template.
  std::string seatTemplate;

  void Awake() override { SpawnLine(); }

  // An odd count puts one point at the centre; the others go in pairs, +i and -i steps from it.
  void SpawnLine();
  Vec3 GetPos(int i) const;
  Vec3 GetInvertPos(int i) const;

 private:
  Vec3 Step() const;
  void SpawnAt(const Vec3& position);
};

}  // namespace cretacea
