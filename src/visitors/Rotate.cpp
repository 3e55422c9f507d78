// Spinning scenery.
#include "visitors/Rotate.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

namespace cretacea {

// Keeps its own running angles, read once at start, and writes them back each frame, so a rotation
// set elsewhere is overwritten.
void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
  angle.y += Time::deltaTime() * 100.f;
  transform()->SetEulerAngles(angle);
}

}  // namespace cretacea
