// Seat point: hides its marker mesh before the first frame.
#include "visitors/Seat.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"

namespace cretacea {

void Seat::Start() {
  if (auto* r = gameObject()->GetComponent<Renderer>()) r->SetVisible(false);
}

}  // namespace cretacea
