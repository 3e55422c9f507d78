// An upgrade button of a popup: a tap sends the upgrade's message (the popup and the construction it
// concerns both act on it), and a held press repeats it ever faster once the main tutorial is done.
#pragma once

#include "core/ConstructionType.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <any>
#include <optional>
#include <string>

namespace cretacea {

class Button;

class ButtonUpgrade : public Component, public PointerHandler {
 public:
  static constexpr float kFirstInterval = 0.5f;
  static constexpr float kIntervalStep = 0.04f;
  // Intervals above this shrink by one step; the last is 0.06 - 0.04 = 0.02 s.
  static constexpr float kShrinkAbove = 0.05f;
  inline static const std::string kClickSound = "up click";

  // Scene: the construction and which one upgrade the button makes.
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  bool parkingSpace = false;
  bool securityCamera = false;
  bool securityGuard = false;
  bool timeTicket = false;
  bool buildNewTicket = false;
  bool ticketPrice = false;
  bool seating = false;
  bool queue = false;
  bool reduceTime = false;
  bool gameFerrisWheel = false;
  bool gameRollerCoaster = false;
  bool gameBalloon = false;
  bool gameGroundFerris = false;

  bool _touchEventFlag = false;
  bool _isPointerDown = false;
  bool _isPointerEnter = false;
  // Seconds since the last repeat.
  float _pointerDownTimer = 0.f;
  // The current repeat interval.
  float _timeVelocity = kFirstInterval;
  // The button on the same object.
  Ref<Button> btn;

  struct UpgradeMessage {
    std::string name;
    std::any payload;
  };
  // The message this button sends now, or none (no flag set, or a construction without upgrades here).
  std::optional<UpgradeMessage> GetUpgradeMessage() const;
  // Plays the upgrade click, then sends the upgrade message (when the button has one).
  void HandlerEventClickButton();
  // One frame of a held press that is allowed to repeat: adds `dt` to `timer`; when it passes
  // `interval`, restarts the timer, shortens the interval by a step while above kShrinkAbove and
  // returns true (a repeat is due). Shared by every hold-to-repeat button of the popups.
  static bool StepHold(float& timer, float& interval, float dt);
  // The button takes taps now (its own flag and the canvas groups above it).
  bool IsInteractable() const;

  void Start() override;
  void Update() override;
  // A popup that closes while the button is held forgets the press.
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

 private:
  void ForgetPress();
};

}  // namespace cretacea
