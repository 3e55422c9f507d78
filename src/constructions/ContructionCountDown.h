// The check-in countdown of one entrance booth line: it starts when a visitor stands at the line's head,
// shows the booth's radial widget, and checks the visitor in when its time is up; while the free
// check-in boost runs, every head visitor is let through without waiting.
#pragma once

#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <memory>

namespace cretacea {

class Component;
class CooldownUI;
class Line;

class ContructionCountDown : public std::enable_shared_from_this<ContructionCountDown> {
 public:
  static constexpr float kDefaultTime = 3.f;

  // Seconds of one check-in; a change applies from the next countdown on.
  float TimeCountDown() const { return _timeCountDown; }
  bool IsCountdowning() const { return _isCountdowning; }
  bool IsBoosting() const { return _isBoosting; }

  // Arms the countdown of a line: polls the line's head every frame and follows the free check-in
  // flag. `owner` is the entrance: its destruction ends the polls and any pending check-in.
  // `cooldownUi` is the booth's widget (may be empty).
  void CheckCondition(Component* owner, const std::shared_ptr<Line>& line, CooldownUI* cooldownUi,
                      std::function<void()> callback, float seconds);
  void ChangeTime(float seconds);
  // Ends a countdown at once with its check-in (also when none runs), and hides the widget.
  void StopWaitAndDoCallback();
  // Cancels a pending check-in without running it (the entrance is going away).
  void Stop();

 private:
  void StartCountdown();
  void Finish();

  float _timeCountDown = kDefaultTime;
  bool _isCountdowning = false;
  RoutineHandle _coroutine;
  std::function<void()> _callback;
  Ref<Component> _owner;
  bool _isBoosting = false;
  Ref<CooldownUI> _cooldownUi;
  std::weak_ptr<Line> _line;
  Subscription _poll;
  Subscription _boost;
};

}  // namespace cretacea
