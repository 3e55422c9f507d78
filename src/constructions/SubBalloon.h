// The balloon flight: the wheel cars are balloons, each on its own follower of the flight path. A flight
// sends up only as many balloons as the riders fill, one second apart; each flies one lap and rests at
// the end of the path, and the ride ends when the last one lands. The speed is the path's length over
// the ride time, also for the balloons in the air when the speed boost switches.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "constructions/AbstractSubPlayableConstructionBase.h"

namespace cretacea {

class AnimFlyDinoController;
class GameObject;
class Spline;
class SplineFollower;

class SubBalloon : public AbstractSubPlayableConstructionBase {
 public:
  static constexpr float kDelayFly = 1.f;

  // One per balloon, in the order of the balloon cars (scene).
  std::vector<Ref<SplineFollower>> _splineFollowers;
  // The flight path (scene; else the first path among the children).
  Ref<Spline> _splineComputer;
  // The flying dinosaurs' animators (scene; else all among the children).
  std::vector<Ref<AnimFlyDinoController>> _animators;
  // Dinosaur i flies with follower i (scene).
  std::vector<Ref<GameObject>> dinos;

  void Awake() override;
  void Start() override;
  void ExeLogic(float duration, std::function<void()> callback,
                const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) override;
  void OnBoostSpeed() override;
  void OnNormalSpeed() override;
  int ReadySeats() const override;

  float speed() const { return _speed; }
  float lengthOfPath() const { return _lengthOfPath; }
  // The followers of the open balloons.
  const std::vector<Ref<SplineFollower>>& currentFollowers() const { return _currentListFollowers; }

 private:
  Routine Ride();
  Routine Flight();
  void ChooseCurrentFollowers();
  void EndFlight();
  void SwitchSpeed(bool boosted);
  void GiveSpeed();
  void DropEndOfFlight();

  float _speed = 0.f;
  std::vector<Ref<SplineFollower>> _currentListFollowers;
  float _lengthOfPath = 0.f;
  // The end-of-flight listener of the ride under way, on its last balloon.
  std::pair<Ref<SplineFollower>, uint64_t> _endOfFlight{};
};

}  // namespace cretacea
