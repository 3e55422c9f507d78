// The cinema: the riders sit for the film; the speed boost shortens or lengthens what is left of it.
#pragma once

#include <cstdint>

#include "constructions/AbstractSubPlayableConstructionBase.h"

namespace cretacea {

class SubCinema : public AbstractSubPlayableConstructionBase {
 public:
  // Game time at which the film started.
  float _startTime = 0.f;

  void ExeLogic(float duration, std::function<void()> callback,
                const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) override;
  void OnBoostSpeed() override;
  void OnNormalSpeed() override;

  // The share of the film already shown (0 to 1); meaningful while a film runs.
  double FilmShown() const;

 private:
  Routine Film();
  void ScheduleEnd(double seconds);
  void SwitchSpeed(bool boosted);

  uint64_t _pendingEnd = 0;
  // The film runs in stretches of one speed: the share shown before this one, when it began and how
  // long the whole film takes at its speed.
  double _shownBefore = 0.0;
  double _stretchStart = 0.0;
  double _stretchFilmLength = 0.0;
};

}  // namespace cretacea
