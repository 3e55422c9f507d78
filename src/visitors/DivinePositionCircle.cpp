// Seat points on a circle; a template that already carries a seat keeps its own.
#include "visitors/DivinePositionCircle.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "visitors/Seat.h"

#include <cmath>

namespace cretacea {

// Turns a seat number into a point on the circle, and SpawnCircle instantiates the template there
// as a child of the object. SpawnCircle must reject a count of zero or less first, because the
// step divides by numberOfPosition. With 8 seats the step is 45 degrees, so seat 2 sits at 90
// degrees, straight along +x.
Vec3 DivinePositionCircle::GetAngle(const Vec3& center, float radius, int order) const {
  const int step = 360 / numberOfPosition;
  const float a = static_cast<float>(order * step) * Math::kDeg2Rad;
  return {center.x + std::sin(a) * radius, center.y, center.z + std::cos(a) * radius};
}

void DivinePositionCircle::SpawnCircle() {
  if (numberOfPosition <= 0) return;
  if (!Resources::Exists(seatTemplate)) {
    Log::Error("\"{}\": no seat point template \"{}\"; no seats laid out.", name(), seatTemplate);
    return;
  }
  const Vec3 c = transform()->position();
  const Quat facing = Math::LookRotation(transform()->forward());
  for (int order = 0; order < numberOfPosition; ++order) {
    const Vec3 at = GetAngle(c, distanceFromCenter, order);
    GameObject* point = Resources::Instantiate(seatTemplate, at, facing, transform());
    // Adds a Seat only where the template brought none, so a point never ends up with two.
    if (point && !point->GetComponent<Seat>()) point->AddComponent<Seat>();
  }
}

}  // namespace cretacea
