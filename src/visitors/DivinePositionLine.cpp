// Seat points in a row: centre first for an odd count, then pairs at growing distance.
#include "visitors/DivinePositionLine.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "visitors/Seat.h"

namespace cretacea {

// Builds the vector from one seat to the next, which GetPos and GetInvertPos multiply by i and add
// to or subtract from the object's position. SpawnLine checks the count and the template, then has
// SpawnAt create the points as children. Four seats at distance 2 along X land at +2, -2, +4 and
// -4.
Vec3 DivinePositionLine::Step() const {
  Vec3 axis(0.f);
  // The remainder keeps the index within the vector's three components.
  axis[static_cast<int>(Axis) % 3] = 1.f;
  return axis * distanceFromCenter;
}

Vec3 DivinePositionLine::GetPos(int i) const { return transform()->position() + Step() * static_cast<float>(i); }

Vec3 DivinePositionLine::GetInvertPos(int i) const {
  return transform()->position() - Step() * static_cast<float>(i);
}

void DivinePositionLine::SpawnAt(const Vec3& position) {
  GameObject* point = Resources::Instantiate(seatTemplate, position, Math::Identity(), transform());
  if (point) point->AddComponent<Seat>();
}

void DivinePositionLine::SpawnLine() {
  if (numberOfPos <= 0) return;
  if (!Resources::Exists(seatTemplate)) {
    Log::Error("\"{}\": no seat point template \"{}\"; no seats laid out.", name(), seatTemplate);
    return;
  }
  if (numberOfPos % 2 == 1) SpawnAt(transform()->position());
  for (int i = 1; i <= numberOfPos / 2; ++i) {
    SpawnAt(GetPos(i));
    SpawnAt(GetInvertPos(i));
  }
}

}  // namespace cretacea
