// Vector and rotation helpers on glm. One convention everywhere: Y up, left-handed (X right, Z forward),
// Euler angles in degrees applied in the order z, then x, then y (rotation = Ry * Rx * Rz).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace cretacea {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

namespace Math {

constexpr float kEpsilon = 1e-5f;
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

inline Vec3 Forward() { return {0.f, 0.f, 1.f}; }
inline Vec3 Up() { return {0.f, 1.f, 0.f}; }
inline Vec3 Right() { return {1.f, 0.f, 0.f}; }
inline Quat Identity() { return Quat(1.f, 0.f, 0.f, 0.f); }

// Rotation from Euler angles in degrees (z first, then x, then y).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Euler angles in degrees, each in [0, 360), that Euler() turns back into the same rotation.
Vec3 ToEuler(const Quat& q);
// Rotation whose forward (+Z) points along `forward` with `up` as close to +Y as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
Quat AngleAxis(float degrees, const Vec3& axis);
// Normalised linear interpolation of rotations (t clamped to [0, 1]); takes the short way round.
Quat Nlerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// Turns `from` towards `to` by at most maxDegrees.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
inline float Magnitude(const Vec3& v) { return glm::length(v); }
Vec3 Normalized(const Vec3& v);  // zero for a (near) zero vector
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// True when the two floats differ by less than a tiny relative amount.
bool Approximately(float a, float b);

}  // namespace Math
}  // namespace cretacea
