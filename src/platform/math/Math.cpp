// Rotation and vector helpers; see the convention in the header.
#include "platform/math/Math.h"

namespace cretacea::Math {

// Builds, splits and blends rotations, and steps values towards a target. Angles are degrees at
// the interface and radians only inside the trigonometry. Euler composes three AngleAxis turns and
// ToEuler reverses it, while RotateTowards rests on Angle and Slerp. The axis given to AngleAxis
// must not be zero, since normalizing it divides by its length.
Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat Euler(const Vec3& d) {
  // The rightmost factor acts first, giving the order z, x, y.
  return AngleAxis(d.y, Up()) * AngleAxis(d.x, Right()) * AngleAxis(d.z, Forward());
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0.f) r += 360.f;
  // Rounding can leave a full turn just short of 360; such values read as 0. An input of -90 gives
  // 270.
  if (r >= 360.f - 1e-4f) r = 0.f;
  return r;
}
}  // namespace

Vec3 ToEuler(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);  // m[col][row]
  // For R = Ry * Rx * Rz: R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
  // R(1,0) = cos x sin z, R(1,1) = cos x cos z.
  float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put everything into y.
    z = 0.f;
    // With x at 90 degrees, only y - z affects the rotation, so (90, 30, 10) comes back as about
    // (90, 20, 0). It is the same rotation with different numbers.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < kEpsilon) return Identity();
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < kEpsilon) {
    // Forward parallel to up: pick any right vector.
    r = glm::cross(std::abs(f.x) < 0.9f ? Right() : Forward(), f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns
  return glm::normalize(glm::quat_cast(m));
}

Quat Nlerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping b when the dot product is negative avoids the long
  // way round.
  Quat bb = glm::dot(a, b) < 0.f ? -b : b;
  Quat r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
  return glm::normalize(r);
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  // The dot product is the cosine of half the angle, hence the factor 2. Angles below roughly 0.16
  // degrees read as exactly 0, where acos is too coarse in floats.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Snaps to the target and avoids dividing by zero below. For a 90 degree gap and a 30 degree
  // limit, t is 1/3.
  if (angle == 0.f) return to;
  return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  Vec3 d = target - current;
  float dist = glm::length(d);
  // Returning the target itself prevents overshoot and lets callers compare for arrival.
  if (dist <= maxDistance || dist == 0.f) return target;
  return current + d / dist * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Normalized(const Vec3& v) {
  float l = glm::length(v);
  return l > kEpsilon ? v / l : Vec3(0.f);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10: -340 is below -180, so adding 360 gives 20. A half turn is always +180.
  float d = std::fmod(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000, and has a floor of 1e-7 so
  // values near zero can still match.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-7f);
}

}  // namespace cretacea::Math
