// An animator's authored state machine: named states, typed parameters with defaults, and
// transitions between states with conditions on the parameters and an optional exit time.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cretacea {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.f;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode {
  If,        // bool true, or trigger set
  IfNot,     // bool false
  Greater,   // float/int above the threshold
  Less,      // float/int below the threshold
  Equals,    // int equal
  NotEqual,  // int not equal
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state it is already in)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::optional<float> exitTime;               // seconds in the state before it may leave
};

struct AnimatorController {
  std::vector<std::string> states;  // the first is the default state
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;  // tried in order; any-state ones first
};

}  // namespace cretacea
