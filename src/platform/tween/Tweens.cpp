// Transform and value tweens on top of the tween manager.
#include "platform/tween/Tweens.h"

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace cretacea::Tweens {
namespace {

// Builds tweens of values and transforms by giving the manager a two-stage function. The outer
// stage runs when the tween starts, reads the current value and fixes the finish; the function it
// returns then writes a blended value on each step. The public functions supply a getter and a
// setter, and ValueTween does the arithmetic for floats and vectors. Rotations go through
// RotateTween, which blends either Euler angles or quaternions. Transform tweens hold a Ref and
// test it before each access, so a transform that has gone is not touched.
template <typename V>
TweenHandle ValueTween(ObjectId target, std::function<V()> get, std::function<void(V)> set, V end,
                       float duration) {
  return TweenManager::Current().Add(
      target, duration, [get = std::move(get), set = std::move(set), end](bool relative) {
        V start = get();
        // From a start of 2 with end 10, a relative tween finishes at 12, a plain one at 10.
        V finish = relative ? start + end : end;
        return std::function<void(double, int)>([start, finish, set](double e, int loop) {
          V span = finish - start;
          // Each incremental loop starts where the last one ended. From 2 to 10 the span is 8, so
          // loop 1 has base 10 and progress 0.5 gives 14. Other loop types pass loop 0.
          V base = start + span * static_cast<float>(loop);
          set(base + span * static_cast<float>(e));
        });
      });
}

}  // namespace

TweenHandle To(ObjectId target, std::function<float()> get, std::function<void(float)> set, float end,
               float duration) {
  return ValueTween<float>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle To(ObjectId target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
               float duration) {
  return ValueTween<Vec2>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle To(ObjectId target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
               float duration) {
  return ValueTween<Vec3>(target, std::move(get), std::move(set), end, duration);
}
TweenHandle To(ObjectId target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
               float duration) {
  return ValueTween<Vec4>(target, std::move(get), std::move(set), end, duration);
}

TweenHandle Move(Transform* t, const Vec3& end, float duration) {
  // The lambdas outlive this call, so they capture the Ref rather than the raw pointer.
  Ref<Transform> r(t);
  return ValueTween<Vec3>(
      t ? t->Id() : ObjectId{}, [r] { return r ? r->position() : Vec3(0.f); },
      [r](Vec3 v) {
        if (r) r->SetPosition(v);
      },
      end, duration);
}

TweenHandle LocalMove(Transform* t, const Vec3& end, float duration) {
  Ref<Transform> r(t);
  return ValueTween<Vec3>(
      t ? t->Id() : ObjectId{}, [r] { return r ? r->localPosition() : Vec3(0.f); },
      [r](Vec3 v) {
        if (r) r->SetLocalPosition(v);
      },
      end, duration);
}

TweenHandle Scale(Transform* t, const Vec3& end, float duration) {
  Ref<Transform> r(t);
  // The fallback is 1 rather than 0 because that is the neutral scale.
  return ValueTween<Vec3>(
      t ? t->Id() : ObjectId{}, [r] { return r ? r->localScale() : Vec3(1.f); },
      [r](Vec3 v) {
        if (r) r->SetLocalScale(v);
      },
      end, duration);
}

namespace {
TweenHandle RotateTween(Transform* t, const Vec3& endEuler, float duration, RotateMode mode, bool local) {
  Ref<Transform> r(t);
  auto getQ = [r, local] { return r ? (local ? r->localRotation() : r->rotation()) : Math::Identity(); };
  auto setQ = [r, local](Quat q) {
    if (!r) return;
    if (local)
      r->SetLocalRotation(q);
    else
      r->SetRotation(q);
  };
  // Blending the three angles as plain numbers keeps whole turns: from 0 to 720 it spins twice,
  // which a quaternion end could not express.
  if (mode == RotateMode::FastBeyond360) {
    return ValueTween<Vec3>(
        t ? t->Id() : ObjectId{}, [getQ] { return Math::ToEuler(getQ()); },
        [setQ](Vec3 e) { setQ(Math::Euler(e)); }, endEuler, duration);
  }
  return TweenManager::Current().Add(t ? t->Id() : ObjectId{}, duration, [getQ, setQ, endEuler](bool relative) {
    Quat start = getQ();
    // Relative multiplies on the right, so the extra turn is taken about the object's own starting
    // axes.
    Quat finish = relative ? start * Math::Euler(endEuler) : Math::Euler(endEuler);
    // A quaternion and its negation are the same rotation; the sign with a non-negative dot
    // product gives the shorter arc.
    if (glm::dot(start, finish) < 0.f) finish = -finish;
    return std::function<void(double, int)>([start, finish, setQ](double e, int) {
      // Normalizing removes rounding drift so that the setter gets a unit quaternion.
      setQ(glm::normalize(glm::slerp(start, finish, static_cast<float>(e))));
    });
  });
}
}  // namespace

TweenHandle Rotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode) {
  return RotateTween(t, endEuler, duration, mode, false);
}
TweenHandle LocalRotate(Transform* t, const Vec3& endEuler, float duration, RotateMode mode) {
  return RotateTween(t, endEuler, duration, mode, true);
}

}  // namespace cretacea::Tweens
