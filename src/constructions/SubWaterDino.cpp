// Water-dinosaur train: one lap per ride, the speed rounded to a whole number.
#include "constructions/SubWaterDino.h"

#include <cmath>

#include "constructions/AbstractPlayableConstruction.h"
#include "platform/log/Log.h"

namespace cretacea {

void SubWaterDino::OnEndReached() { EndRide(); }

void SubWaterDino::CaculateSpeed() {
  if (AbstractPlayableConstruction* a = PlayableConstruction()) {
    const float t = a->GetTimeOfPlay();
    if (t > 0.f && std::isfinite(t)) {
      const float exact = _lengthOfPath / t;
      const float rounded = std::nearbyint(exact);
      // A speed rounded to nothing would never bring the riders back.
      _speed = rounded > 0.f ? rounded : exact;
    } else {
      Log::Error("\"{}\": the ride time {} gives no train speed", name(), t);
    }
  }
  _multiplier.Set(_speed / 5.f);
  Log::Info("speed :{}", _speed);
}

}  // namespace cretacea
