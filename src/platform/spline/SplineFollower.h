// Moves its object along a spline at a speed (world units per second of scaled time) while automatic
// following is on. Uniform mode keeps a constant speed along the arc length; the default mode spends
// equal time between control points. Clamp mode stops at the end; loop mode wraps around to the start.
// End-reached listeners hear each pass of the end (once per pass, in loop mode too) made by following
// or by setting the percent with events; a follower that starts standing at the end does not report it.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/Spline.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace cretacea {

enum class SplineWrapMode { Clamp, Loop };
enum class SplineFollowMode { Default, Uniform };

class SplineFollower final : public Component {
 public:
  float followSpeed = 1.f;  // negative runs backwards (no end-reached on the way back)
  SplineWrapMode wrapMode = SplineWrapMode::Clamp;
  SplineFollowMode followMode = SplineFollowMode::Default;
  bool follow = true;          // automatic following
  bool applyRotation = true;   // face along the curve

  // Sets the path and puts the object on it at the current percent.
  void SetSpline(Spline* spline);
  Spline* spline() const { return spline_.Get(); }

  double GetPercent() const { return percent_; }
  // Jumps to a percent (clamped to 0..1). With events, landing on the end from before it reports it.
  void SetPercent(double percent, bool sendEvents = false);
  // Starts over from a percent: jumps there without events.
  void Restart(double percent = 0.0);
  // Puts the object on the path at the current percent now.
  void Rebuild();
  SplineSample result() const;

  uint64_t AddEndReached(std::function<void()> listener);
  void RemoveEndReached(uint64_t id);
  void ClearEndReached() { listeners_.clear(); }

  void Start() override;
  void Update() override;

  // Advances by a number of seconds (what Update does with the frame's scaled time).
  void Advance(double seconds);

 private:
  void Apply();
  void FireEndReached(int passes, uint64_t epoch);

  Ref<Spline> spline_;
  double percent_ = 0.0;
  uint64_t epoch_ = 0;  // bumped by every jump, so a listener's jump ends a run of several passes
  std::vector<std::pair<uint64_t, std::function<void()>>> listeners_;
  uint64_t nextListener_ = 1;
};

}  // namespace cretacea
