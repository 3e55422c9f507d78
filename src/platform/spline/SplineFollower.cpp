// Following a spline: advancing, wrapping or clamping at the end, and the end-reached reports.
#include "platform/spline/SplineFollower.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace cretacea {

void SplineFollower::SetSpline(Spline* spline) {
  spline_ = Ref<Spline>(spline);
  Apply();
}

void SplineFollower::SetPercent(double percent, bool sendEvents) {
  double old = percent_;
  percent_ = std::clamp(percent, 0.0, 1.0);
  uint64_t epoch = ++epoch_;
  Apply();
  if (sendEvents && percent_ >= 1.0 && old < 1.0) FireEndReached(1, epoch);
}

void SplineFollower::Restart(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  ++epoch_;
  Apply();
}

void SplineFollower::Rebuild() { Apply(); }

SplineSample SplineFollower::result() const {
  Spline* s = spline_.Get();
  return s ? s->Evaluate(percent_) : SplineSample{};
}

uint64_t SplineFollower::AddEndReached(std::function<void()> listener) {
  uint64_t id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void SplineFollower::RemoveEndReached(uint64_t id) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

void SplineFollower::Start() { Apply(); }

void SplineFollower::Update() { Advance(Time::deltaTime()); }

void SplineFollower::Advance(double seconds) {
  Spline* s = spline_.Get();
  if (!follow || !s || followSpeed == 0.f || seconds <= 0.0) return;
  double length = s->Length();
  if (!(length > 0.0)) return;
  const bool uniform = followMode == SplineFollowMode::Uniform;
  // Work in the space the speed is even in: arc length (uniform) or the curve's own parameter.
  double x = uniform ? percent_ : s->ParameterAt(percent_);
  double dx = followSpeed * seconds / length;
  int passes = 0;
  if (dx > 0.0) {
    if (wrapMode == SplineWrapMode::Loop) {
      if (x >= 1.0) x = 0.0;  // standing at the end is standing at the start of the next lap
      x += dx;
      if (x >= 1.0) {
        passes = static_cast<int>(std::floor(x));
        x -= passes;
      }
    } else {
      if (x >= 1.0) return;  // already at the end: nothing moves, nothing to report
      x += dx;
      if (x >= 1.0) {
        x = 1.0;
        passes = 1;
      }
    }
  } else {
    x += dx;
    x = wrapMode == SplineWrapMode::Loop ? x - std::floor(x) : std::max(0.0, x);
  }
  percent_ = uniform ? x : s->PercentAt(x);
  Apply();
  if (passes > 0) FireEndReached(passes, epoch_);
}

void SplineFollower::Apply() {
  Spline* s = spline_.Get();
  Transform* t = transform();
  if (!s || !t) return;
  SplineSample sample = s->Evaluate(percent_);
  t->SetPosition(sample.position);
  if (applyRotation && glm::length(sample.tangent) > 0.5f) t->SetRotation(Math::LookRotation(sample.tangent));
}

void SplineFollower::FireEndReached(int passes, uint64_t epoch) {
  Ref<SplineFollower> self(this);
  for (int p = 0; p < passes; ++p) {
    std::vector<uint64_t> ids;
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (uint64_t id : ids) {
      // A listener may stop the follower, move it, or remove other listeners; every listener still
      // registered hears this pass, and a jump ends the run of further passes.
      if (!self) return;
      auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == id; });
      if (it == listeners_.end()) continue;
      auto fn = it->second;  // the listener may remove itself while it runs
      fn();
    }
    if (!self || epoch_ != epoch || !follow) return;
  }
}

}  // namespace cretacea
