// An authored curve (a ride's track, a flight path): a uniform Catmull-Rom curve through its control
// points (in its object's local space), open or closed. Positions along it are given as a percent of
// its arc length in world space, 0 at the first point and 1 at the end (back at the first point when
// closed). The arc length is measured on a fine polyline and cached until the points or the object's
// placement change.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <cstdint>
#include <vector>

namespace cretacea {

struct SplineSample {
  Vec3 position{0.f};
  Vec3 tangent{0.f, 0.f, 1.f};  // unit direction of travel
  double percent = 0.0;
};

class Spline final : public Component {
 public:
  static constexpr int kSamplesPerSegment = 32;

  void SetPoints(std::vector<Vec3> localPoints);
  const std::vector<Vec3>& points() const { return points_; }
  bool closed() const { return closed_; }
  void SetClosed(bool closed);

  // World length between two percents (0..1, clamped; order does not matter).
  double Length(double from = 0.0, double to = 1.0) const;
  // The point at a percent of the arc length (clamped to 0..1).
  SplineSample Evaluate(double percent) const;

  // The curve's own parameter (equal time per segment between control points) at a percent of the arc
  // length, and back. Both run from 0 to 1.
  double ParameterAt(double percent) const;
  double PercentAt(double parameter) const;

 private:
  struct Table {
    std::vector<double> u;     // curve parameter of each sample
    std::vector<double> dist;  // arc length from the start to each sample
  };
  int SegmentCount() const;
  Vec3 WorldPoint(int index) const;  // index wrapped or reflected at the open ends
  Vec3 CurveAt(double u, Vec3* derivative) const;
  const Table& table() const;
  double DistanceAt(double percent) const;

  std::vector<Vec3> points_;
  bool closed_ = false;
  mutable std::vector<Vec3> world_;
  mutable Table table_;
  mutable bool dirty_ = true;
  mutable std::uint64_t cachedPose_ = 0;  // the object's world pose version the table was made for
};

}  // namespace cretacea
