// The radial timer over a ride or an entrance booth while it works: a round image that empties linearly
// over the run and hides itself at the end; when the ride-speed boost switches during a run, the part
// left is re-timed for the new ride time.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenManager.h"

#include <functional>

namespace cretacea {

class Image;

class CooldownUI : public Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kBackgroundAlpha = 0.5f;

  // The timer (a filled radial image: 1 full, 0 run over) and its backdrop; scene.
  Ref<Image> cooldownImage;
  Ref<Image> backgroundImage;
  bool isCanvasOfGame = true;
  // Seconds of the current fill run.
  float _duration = 0.f;
  TweenHandle cooldownTween;
  float multiplier = 1.f;
  // Scene-bound: show and hide the boosted look of the widget.
  SceneEvent OnBoostSpeedEvent;
  SceneEvent OnNormalSpeedEvent;
  bool isBoostSpeeded = false;
  bool isCooldowning = false;

  // The widget starts hidden with a full fill, in the normal look.
  void Start() override;

  // Starts a run: shows the widget and empties the fill from startValue over duration seconds; at the
  // end the widget hides and the callback (may be empty) runs.
  void ActivateAndCoolDown(float startValue, float duration, std::function<void()> callback);
  // Hides the widget at once (a short fade) and ends the run without its callback.
  void DisableUi();
  // The boost went on or off; duration is the new full ride time. During a run the part left is
  // re-timed for it (without the run's callback); outside a run only the flag changes.
  void OnBoostSpeed(float duration);
  void OnNormalSpeed(float duration);
  // Shows the widget over `duration` seconds (scene-bound).
  void EnableUi(float duration);
  // Stops the fill where it is.
  void StopCountdown();
  // Fill back to full.
  void Reset();

  // The fill shown now (1 when the widget has no timer image).
  float fill() const;

 private:
  void CoolDown(float startValue, float duration, std::function<void()> callback);
  void RestartForSpeed(float duration);
  void SetFill(float value);
  void Fade(const Ref<Image>& image, TweenHandle& tween, float alpha, float duration);

  // The fill of a widget without a timer image, so its runs still end on time.
  float _fillWithoutImage = 1.f;
  TweenHandle _cooldownFade;
  TweenHandle _backgroundFade;
};

}  // namespace cretacea
