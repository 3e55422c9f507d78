// Catmull-Rom evaluation and the arc-length table.
#include "platform/spline/Spline.h"

#include "platform/object/Transform.h"

#include <algorithm>

namespace cretacea {

// Evaluates a uniform Catmull-Rom curve through local control points and converts between
// arc-length percent and curve parameter. The setters only mark the cache stale; table() rebuilds
// the world points and the sampled distances on the next query, also after the object's pose
// version has changed. CurveAt and WorldPoint read the cached world points without refreshing
// them, so the public queries go through table() first. Evaluate turns its percent into a
// parameter with the table, then takes position and derivative from the curve.
void Spline::SetPoints(std::vector<Vec3> localPoints) {
  points_ = std::move(localPoints);
  dirty_ = true;
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

// A closed curve has one more segment, from the last point back to the first: 4 points give 3
// segments open and 4 closed.
int Spline::SegmentCount() const {
  int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

Vec3 Spline::WorldPoint(int i) const {
  int n = static_cast<int>(world_.size());
  // % keeps the sign of its left side, so n is added before the second %: with 4 points, -1
  // becomes 3.
  if (closed_) return world_[static_cast<size_t>(((i % n) + n) % n)];
  // Open ends continue straight, so the curve leaves its end points along the first and last legs.
  if (i < 0) return 2.f * world_[0] - world_[1];
  if (i >= n) return 2.f * world_[static_cast<size_t>(n - 1)] - world_[static_cast<size_t>(n - 2)];
  return world_[static_cast<size_t>(i)];
}

Vec3 Spline::CurveAt(double u, Vec3* derivative) const {
  int segs = SegmentCount();
  double x = std::clamp(u, 0.0, 1.0) * segs;
  // With 4 segments, u = 0.625 gives x = 2.5, so segment 2 at t = 0.5. At u = 1 the cap keeps the
  // last segment with t = 1.
  int s = std::min(static_cast<int>(x), segs - 1);
  float t = static_cast<float>(x - s);
  Vec3 p0 = WorldPoint(s - 1), p1 = WorldPoint(s), p2 = WorldPoint(s + 1), p3 = WorldPoint(s + 2);
  Vec3 a = 2.f * p1;
  Vec3 b = p2 - p0;
  Vec3 c = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
  Vec3 d = -p0 + 3.f * p1 - 3.f * p2 + p3;
  // t runs segs times as fast as u, so the slope per t is multiplied by segs to give the slope per
  // u.
  if (derivative) *derivative = 0.5f * (b + 2.f * c * t + 3.f * d * t * t) * static_cast<float>(segs);
  return 0.5f * (a + b * t + c * t * t + d * t * t * t);
}

const Spline::Table& Spline::table() const {
  const Transform* tr = transform();
  const std::uint64_t pose = tr ? tr->worldPoseVersion() : 0;
  if (!dirty_ && pose == cachedPose_) return table_;
  cachedPose_ = pose;
  dirty_ = false;
  world_.clear();
  for (const Vec3& p : points_) world_.push_back(tr ? tr->TransformPoint(p) : p);
  table_.u.clear();
  table_.dist.clear();
  int segs = SegmentCount();
  // With fewer than two points the distances stay empty while world_ is already filled; Evaluate
  // relies on this to tell no points from a single one.
  if (segs == 0) return table_;
  int samples = segs * kSamplesPerSegment;
  Vec3 prev = CurveAt(0.0, nullptr);
  table_.u.push_back(0.0);
  table_.dist.push_back(0.0);
  for (int i = 1; i <= samples; ++i) {
    double u = static_cast<double>(i) / samples;
    Vec3 p = CurveAt(u, nullptr);
    table_.u.push_back(u);
    table_.dist.push_back(table_.dist.back() + glm::length(p - prev));
    prev = p;
  }
  return table_;
}

double Spline::Length(double from, double to) const {
  return std::abs(DistanceAt(to) - DistanceAt(from));
}

double Spline::DistanceAt(double percent) const {
  const Table& t = table();
  if (t.dist.empty()) return 0.0;
  return std::clamp(percent, 0.0, 1.0) * t.dist.back();
}

double Spline::ParameterAt(double percent) const {
  const Table& t = table();
  percent = std::clamp(percent, 0.0, 1.0);
  if (t.dist.empty() || t.dist.back() <= 0.0) return percent;
  double d = percent * t.dist.back();
  // Finds the first sample at or past d, then interpolates back from it. With distances 0, 2, 6 at
  // u 0, 0.5, 1, percent 0.5 gives d = 3, f = 0.25 and u = 0.625.
  auto it = std::lower_bound(t.dist.begin(), t.dist.end(), d);
  if (it == t.dist.begin()) return 0.0;
  if (it == t.dist.end()) return 1.0;
  size_t i = static_cast<size_t>(it - t.dist.begin());
  double span = t.dist[i] - t.dist[i - 1];
  double f = span > 0.0 ? (d - t.dist[i - 1]) / span : 0.0;
  return t.u[i - 1] + (t.u[i] - t.u[i - 1]) * f;
}

double Spline::PercentAt(double parameter) const {
  const Table& t = table();
  parameter = std::clamp(parameter, 0.0, 1.0);
  if (t.dist.empty() || t.dist.back() <= 0.0) return parameter;
  double x = parameter * (static_cast<double>(t.u.size()) - 1.0);
  // Samples are evenly spaced in u, so the index needs no search. The cap keeps i + 1 inside the
  // table when parameter is 1.
  size_t i = std::min(static_cast<size_t>(x), t.u.size() - 2);
  double f = x - static_cast<double>(i);
  double d = t.dist[i] + (t.dist[i + 1] - t.dist[i]) * f;
  return d / t.dist.back();
}

SplineSample Spline::Evaluate(double percent) const {
  SplineSample s;
  percent = std::clamp(percent, 0.0, 1.0);
  s.percent = percent;
  const Table& t = table();
  if (world_.empty()) {
    if (const Transform* tr = transform()) {
      s.position = tr->position();
      s.tangent = tr->forward();
    }
    return s;
  }
  if (t.dist.empty()) {  // a single point
    s.position = world_[0];
    return s;
  }
  Vec3 deriv;
  s.position = CurveAt(ParameterAt(percent), &deriv);
  if (glm::length(deriv) > 1e-6f) {
    s.tangent = glm::normalize(deriv);
  } else {
    // Coincident control points stall the curve: take the direction of the nearby samples.
    double u = ParameterAt(percent);
    Vec3 ahead = CurveAt(std::min(1.0, u + 1e-3), nullptr) - CurveAt(std::max(0.0, u - 1e-3), nullptr);
    if (glm::length(ahead) > 1e-6f) s.tangent = glm::normalize(ahead);
  }
  return s;
}

}  // namespace cretacea
