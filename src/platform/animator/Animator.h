// Runs an authored state machine (one layer) on an object: parameters set by game code drive the
// transitions, which are checked once per frame in the late update, after the frame's updates, routines
// and tweens. At most one transition per frame; a transition happens at once (no blending). A trigger
// stays set until a transition that tests it is taken (which resets it) or it is reset by hand.
// Behaviours attached to a state hear when the animator leaves it.
#pragma once

#include "platform/animator/AnimatorController.h"
#include "platform/animator/AnimatorStateBehaviour.h"
#include "platform/object/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cretacea {

class Animator final : public Component {
 public:
  // The id of a parameter name, for code that keeps ids instead of names.
  static int StringToHash(std::string_view name);

  // Replaces the state machine: parameters take their defaults and the default state is entered.
  // Transitions naming a missing state or parameter, or with neither condition nor exit time, are
  // dropped with a warning.
  void SetController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  const std::string& CurrentStateName() const { return current_; }
  bool IsInState(std::string_view state) const { return current_ == state; }
  // Seconds spent in the current state (scaled time).
  float stateTime() const { return static_cast<float>(stateTime_); }
  // Jumps to a state now (a missing one is refused with a warning). Entering the current state again
  // starts it over without leaving it.
  void Play(std::string_view state);

  // Attaches a behaviour to a state; nullptr (and a warning) when the state does not exist.
  template <typename T, typename... Args>
  T* AddStateBehaviour(std::string_view state, Args&&... args) {
    if (!HasState(state)) {
      WarnOnce(std::string("state ") + std::string(state));
      return nullptr;
    }
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = b.get();
    behaviours_.emplace_back(std::string(state), std::move(b));
    return raw;
  }

  // One step of the machine: the state's clock moves by `seconds`, then at most one transition.
  void Evaluate(double seconds);
  void LateUpdate() override;

 private:
  struct Param {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  Param* Find(std::string_view name, AnimatorParameterType type);
  Param* Find(int id, AnimatorParameterType type);
  const Param* FindAny(std::string_view name) const;
  const Param* FindAny(int id) const;
  const Param* Typed(const Param* p, AnimatorParameterType type, std::string_view label) const;
  bool HasState(std::string_view state) const;
  bool Holds(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t);
  void EnterState(const std::string& state);
  void WarnOnce(const std::string& what) const;

  AnimatorController controller_;
  std::vector<Param> params_;
  std::string current_;
  double stateTime_ = 0.0;
  std::vector<std::pair<std::string, std::unique_ptr<AnimatorStateBehaviour>>> behaviours_;
  mutable std::set<std::string> warned_;
};

}  // namespace cretacea
