// One booth line's check-in countdown.
#include "constructions/ContructionCountDown.h"

#include "core/Common.h"
#include "core/Util.h"
#include "platform/object/Component.h"
#include "ui/CooldownUI.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"

namespace cretacea {

void ContructionCountDown::CheckCondition(Component* owner, const std::shared_ptr<Line>& line, CooldownUI* cooldownUi,
                                          std::function<void()> callback, float seconds) {
  _owner = Ref<Component>(owner);
  _line = line;
  _cooldownUi = Ref<CooldownUI>(cooldownUi);
  _callback = std::move(callback);
  _timeCountDown = seconds;
  const ObjectId ownerId = owner ? owner->Id() : ObjectId{};
  std::weak_ptr<ContructionCountDown> weak = weak_from_this();

  // A visitor who has arrived at the head starts the countdown.
  _poll = Stream::EveryUpdate().Subscribe(
      [weak](long) {
        auto self = weak.lock();
        if (!self || self->_isCountdowning) return;
        auto l = self->_line.lock();
        if (!l || l->slots.empty() || !l->slots.front()) return;
        if (l->slots.front()->isObjectInNode) self->StartCountdown();
      },
      ownerId);

  // The free check-in lets the head visitor through at once and keeps every later one from waiting.
  _boost = Common::IsBoostFreeCheckIn.Subscribe(
      [weak](const bool& on) {
        auto self = weak.lock();
        if (!self) return;
        if (on) {
          self->_isBoosting = true;
          self->StopWaitAndDoCallback();
        } else {
          self->_isBoosting = false;
        }
      },
      ownerId);
}

void ContructionCountDown::ChangeTime(float seconds) { _timeCountDown = seconds; }

void ContructionCountDown::StartCountdown() {
  _isCountdowning = true;
  if (_isBoosting) {
    if (_callback) _callback();
    _isCountdowning = false;
    return;
  }
  if (CooldownUI* widget = _cooldownUi.Get())
    widget->ActivateAndCoolDown(1.f, _timeCountDown, {});
  std::weak_ptr<ContructionCountDown> weak = weak_from_this();
  _coroutine = Util::DelayFromSecond(_timeCountDown, [weak] {
    auto self = weak.lock();
    // The delay runs on the dispatcher: it must not check anyone in once the entrance is gone.
    if (!self || !self->_owner.Alive()) return;
    self->_coroutine = {};
    self->Finish();
  });
}

void ContructionCountDown::Finish() {
  if (_callback) _callback();
  _isCountdowning = false;
}

void ContructionCountDown::StopWaitAndDoCallback() {
  _coroutine.Stop();
  _coroutine = {};
  if (_callback) _callback();
  _isCountdowning = false;
  if (CooldownUI* widget = _cooldownUi.Get()) widget->DisableUi();
}

void ContructionCountDown::Stop() {
  _coroutine.Stop();
  _coroutine = {};
  _poll.Dispose();
  _boost.Dispose();
  _isCountdowning = false;
}

}  // namespace cretacea
