// The radial ride timer: fill runs, speed changes during a run, show and hide fades.
#include "ui/CooldownUI.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace cretacea {

void CooldownUI::Start() {
  RaiseSceneEvent(OnNormalSpeedEvent);
  DisableUi();
}

float CooldownUI::fill() const {
  if (Image* image = cooldownImage.Get()) return image->fillAmount();
  return _fillWithoutImage;
}

void CooldownUI::SetFill(float value) {
  if (Image* image = cooldownImage.Get()) {
    image->SetFillAmount(value);
  } else {
    _fillWithoutImage = value;
  }
}

void CooldownUI::Fade(const Ref<Image>& image, TweenHandle& tween, float alpha, float duration) {
  // A new fade replaces the one under way, so a quick hide after a show ends hidden.
  tween.Kill(false);
  if (Image* i = image.Get()) tween = UiTweens::Fade(i, alpha, duration);
}

void CooldownUI::ActivateAndCoolDown(float startValue, float duration, std::function<void()> callback) {
  Fade(cooldownImage, _cooldownFade, 1.f, kFadeSeconds);
  Fade(backgroundImage, _backgroundFade, kBackgroundAlpha, kFadeSeconds);
  CoolDown(startValue, duration, std::move(callback));
  if (isBoostSpeeded) RaiseSceneEvent(OnBoostSpeedEvent);
  isCooldowning = true;
}

void CooldownUI::CoolDown(float startValue, float duration, std::function<void()> callback) {
  _duration = duration;
  // One run at a time: a run started over another replaces it (the old one never completes).
  cooldownTween.Kill(false);
  SetFill(startValue);
  Ref<CooldownUI> self(this);
  cooldownTween = Tweens::To(
                      Id(), [self] { return self ? self->fill() : 0.f; },
                      [self](float f) {
                        if (CooldownUI* ui = self.Get()) ui->SetFill(f);
                      },
                      0.f, duration)
                      .SetEase(Ease::Linear)
                      .OnComplete([self, callback = std::move(callback)] {
                        if (CooldownUI* ui = self.Get()) ui->DisableUi();
                        if (callback) callback();
                      });
}

void CooldownUI::DisableUi() {
  Fade(cooldownImage, _cooldownFade, 0.f, kFadeSeconds);
  Fade(backgroundImage, _backgroundFade, 0.f, kFadeSeconds);
  // Stopped for good: a stopped run never completes, so it is dropped rather than kept paused.
  cooldownTween.Kill(false);
  SetFill(1.f);
  isCooldowning = false;
  if (isBoostSpeeded) RaiseSceneEvent(OnNormalSpeedEvent);
}

void CooldownUI::OnBoostSpeed(float duration) {
  isBoostSpeeded = true;
  if (!isCooldowning) return;
  RaiseSceneEvent(OnBoostSpeedEvent);
  RestartForSpeed(duration);
}

void CooldownUI::OnNormalSpeed(float duration) {
  isBoostSpeeded = false;
  if (!isCooldowning) return;
  RaiseSceneEvent(OnNormalSpeedEvent);
  RestartForSpeed(duration);
}

void CooldownUI::RestartForSpeed(float duration) {
  cooldownTween.Kill(false);
  // The share left of the run, at the new full ride time: D - (1 - f) D = f D. The ride that asked
  // calls back on its own; the re-timed run ends without a callback.
  const float f = fill();
  CoolDown(f, f * duration, nullptr);
}

void CooldownUI::EnableUi(float duration) {
  Fade(cooldownImage, _cooldownFade, 1.f, duration);
  Fade(backgroundImage, _backgroundFade, kBackgroundAlpha, duration);
}

void CooldownUI::StopCountdown() { cooldownTween.Pause(); }

void CooldownUI::Reset() { SetFill(1.f); }

}  // namespace cretacea
