// Dispatcher delays, tweens and chances.
#include "core/Util.h"

#include "platform/animator/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"

namespace cretacea {
namespace {

// Wraps the platform's routines and tweens in small helpers. Each delay function starts a
// coroutine that waits and then calls the callback, if there is one. The three rotate functions
// share one helper and differ only in the axis index. The scale and rotate helpers do nothing for
// a null transform, and the rotate ones then return an empty handle.
constexpr float kScaleSeconds = 0.6f;
constexpr float kMaxScaleDelay = 0.5f;

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller has returned and the wait is still running.
Routine AfterSeconds(float sec, std::function<void()> callback) {
  co_await Seconds(sec);
  if (callback) callback();
}

Routine AfterFrame(std::function<void()> callback) {
  co_await NextFrame();
  if (callback) callback();
}

Routine AfterRoutine(Routine routine, std::function<void()> callback) {
  co_await std::move(routine);
  if (callback) callback();
}

TweenHandle RotateAbout(Transform* transform, int axis, float degree, float duration, std::function<void()> callback) {
  if (!transform) return {};
  // The target is the angle read now plus the turn: 350 and 90 give 440. FastBeyond360 makes the
  // tween run through the whole 90 instead of reducing the target to 80.
  Vec3 end = transform->eulerAngles();
  end[axis] += degree;
  TweenHandle tween = Tweens::Rotate(transform, end, duration, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  if (callback) tween.OnComplete(std::move(callback));
  return tween;
}

}  // namespace

RoutineHandle Util::DelayFromSecond(float sec, std::function<void()> callback) {
  return StartDispatcherRoutine(AfterSeconds(sec, std::move(callback)));
}

RoutineHandle Util::DelayFrame(std::function<void()> callback) {
  return StartDispatcherRoutine(AfterFrame(std::move(callback)));
}

RoutineHandle Util::DelayFromACoroutine(Routine routine, std::function<void()> callback) {
  return StartDispatcherRoutine(AfterRoutine(std::move(routine), std::move(callback)));
}

void Util::ScaleUpStatic(Transform* transform, bool isDelay) {
  if (!transform) return;
  // Must be read before the scale is set to 0, because it is where the growth ends. Called in the
  // middle of a shrink, it would pick up the reduced size.
  Vec3 scale = transform->localScale();
  transform->SetLocalScale(Vec3(0.f));
  TweenHandle tween = Tweens::Scale(transform, scale, kScaleSeconds).SetEase(Ease::OutBack);
  // The scale is already 0 here, so the object stays at nothing during the delay.
  if (isDelay) tween.SetDelay(Random::Default().Range(0.f, kMaxScaleDelay));
}

void Util::ScaleDownStatic(Transform* transform, bool isDelay) {
  if (!transform) return;
  TweenHandle tween = Tweens::Scale(transform, Vec3(0.f), kScaleSeconds).SetEase(Ease::InBack);
  if (isDelay) tween.SetDelay(Random::Default().Range(0.f, kMaxScaleDelay));
}

TweenHandle Util::RotateXWithDegree(Transform* transform, float degree, float duration,
                                    std::function<void()> callback) {
  return RotateAbout(transform, 0, degree, duration, std::move(callback));
}

TweenHandle Util::RotateYWithDegree(Transform* transform, float degree, float duration,
                                    std::function<void()> callback) {
  return RotateAbout(transform, 1, degree, duration, std::move(callback));
}

TweenHandle Util::RotateZWithDegree(Transform* transform, float degree, float duration,
                                    std::function<void()> callback) {
  return RotateAbout(transform, 2, degree, duration, std::move(callback));
}

bool Util::IsAnimationIsPlaying(const Animator* animator, std::string_view name) {
  return animator && animator->IsInState(name);
}

void Util::SetShown(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.Get()) g->SetActive(on);
}

bool Util::IsCanOccurWithPercentage(float percentage) { return Random::Default().Value() <= percentage / 100.f; }

}  // namespace cretacea
