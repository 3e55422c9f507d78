// Ready-made tweens of transforms and plain values.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Object.h"
#include "platform/tween/TweenManager.h"

#include <functional>

namespace cretacea {

class Transform;

enum class RotateMode {
  Fast,           // the short way round
  FastBeyond360,  // through the full angle between the Euler values, even beyond 360 degrees
};

namespace Tweens {

TweenHandle Move(Transform* t, const Vec3& end, float duration);
TweenHandle LocalMove(Transform* t, const Vec3& end, float duration);
TweenHandle Rotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle Scale(Transform* t, const Vec3& end, float duration);
inline TweenHandle Scale(Transform* t, float end, float duration) { return Scale(t, Vec3(end), duration); }

// A float or vector driven through a getter and setter; `target` ties the tween's life to an object.
TweenHandle To(ObjectId target, std::function<float()> get, std::function<void(float)> set, float end,
               float duration);
TweenHandle To(ObjectId target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
               float duration);
TweenHandle To(ObjectId target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
               float duration);
TweenHandle To(ObjectId target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
               float duration);

}  // namespace Tweens
}  // namespace cretacea
