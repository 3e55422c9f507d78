// Animator parameters, the transition check and state changes.
#include "platform/animator/Animator.h"

#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cstdint>

namespace cretacea {
namespace {

// Runs a state machine from controller data. SetController installs states, parameters and
// transitions, the setters change parameter values, and LateUpdate passes the frame time to
// Evaluate, which takes at most one transition per call. Holds tests a transition, Take clears the
// triggers it tested, and EnterState switches the state and tells the behaviours of the state that
// was left. Those behaviours run game code that may destroy the animator or replace its
// controller, so the code that called them must not rely on members afterwards.
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms.
  uint32_t h = 2166136261u;
  // Going through unsigned char keeps bytes above 127 from being sign-extended, which would change
  // the hash where char is signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// The set keeps each message text, so a wrong call repeated every frame logs one line.
// SetController does not clear it.
void Animator::WarnOnce(const std::string& what) const {
  if (warned_.insert(what).second) Log::Warning("Animator on \"{}\": no {}", name(), what);
}

bool Animator::HasState(std::string_view state) const {
  return std::find(controller_.states.begin(), controller_.states.end(), state) != controller_.states.end();
}

// Replaces the whole machine: parameters return to their defaults, the first listed state becomes
// current and its time starts at 0. No OnStateExit is called for the state that was current. With
// no states the current name is empty and Evaluate does nothing.
void Animator::SetController(AnimatorController c) {
  controller_ = std::move(c);
  params_.clear();
  for (const auto& p : controller_.parameters) {
    Param q;
    q.name = p.name;
    q.hash = StringToHash(p.name);
    q.type = p.type;
    // The one float default fills all three value slots, and the type decides which is used: 2.7
    // gives f 2.7, i 2 and b true.
    q.f = p.defaultValue;
    q.i = static_cast<int>(p.defaultValue);
    q.b = p.defaultValue != 0.f;
    params_.push_back(std::move(q));
  }
  // Has to run after params_ is filled, since FindAny searches it. An empty "from" stands for any
  // state, so only a named one must exist. Of several missing parameters the last is reported.
  std::erase_if(controller_.transitions, [&](const AnimatorTransition& t) {
    std::string problem;
    if ((!t.from.empty() && !HasState(t.from)) || !HasState(t.to))
      problem = "a missing state";
    else if (t.conditions.empty() && !t.exitTime)
      problem = "neither a condition nor an exit time";
    else
      for (const auto& cond : t.conditions)
        if (!FindAny(cond.parameter)) problem = "the missing parameter \"" + cond.parameter + "\"";
    if (problem.empty()) return false;
    Log::Warning("Animator on \"{}\": transition \"{}\" -> \"{}\" dropped: {}", name(), t.from, t.to, problem);
    return true;
  });
  current_ = controller_.states.empty() ? std::string() : controller_.states.front();
  stateTime_ = 0.0;
}

const Animator::Param* Animator::FindAny(std::string_view n) const {
  for (const auto& p : params_)
    if (p.name == n) return &p;
  return nullptr;
}

// If two names had the same hash, the parameter declared first would be found.
const Animator::Param* Animator::FindAny(int id) const {
  for (const auto& p : params_)
    if (p.hash == id) return &p;
  return nullptr;
}

// The shared check of the typed getters and setters. The label names a missing parameter the way
// the caller gave it, as "#" and the number for an id; a wrong type is reported under the
// parameter's real name.
const Animator::Param* Animator::Typed(const Param* p, AnimatorParameterType type, std::string_view label) const {
  if (!p) {
    WarnOnce("parameter \"" + std::string(label) + "\"");
    return nullptr;
  }
  if (p->type != type) {
    WarnOnce(std::string(TypeName(type)) + " parameter \"" + p->name + "\" (it is a " + TypeName(p->type) + ")");
    return nullptr;
  }
  return p;
}

Animator::Param* Animator::Find(std::string_view n, AnimatorParameterType type) {
  // Typed is const so that the getters can use it too. Casting the const away is valid because the
  // parameter belongs to this non-const animator.
  return const_cast<Param*>(Typed(FindAny(n), type, n));
}

Animator::Param* Animator::Find(int id, AnimatorParameterType type) {
  return const_cast<Param*>(Typed(FindAny(id), type, "#" + std::to_string(id)));
}

void Animator::SetTrigger(std::string_view n) {
  // Stays set until a transition that tests it is taken or it is reset, so setting it twice before
  // then counts once.
  if (Param* p = Find(n, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (Param* p = Find(id, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
  if (Param* p = Find(n, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Param* p = Find(id, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::SetBool(std::string_view n, bool v) {
  if (Param* p = Find(n, AnimatorParameterType::Bool)) p->b = v;
}
void Animator::SetBool(int id, bool v) {
  if (Param* p = Find(id, AnimatorParameterType::Bool)) p->b = v;
}
void Animator::SetInteger(std::string_view n, int v) {
  if (Param* p = Find(n, AnimatorParameterType::Int)) p->i = v;
}
void Animator::SetInteger(int id, int v) {
  if (Param* p = Find(id, AnimatorParameterType::Int)) p->i = v;
}
void Animator::SetFloat(std::string_view n, float v) {
  if (Param* p = Find(n, AnimatorParameterType::Float)) p->f = v;
}
void Animator::SetFloat(int id, float v) {
  if (Param* p = Find(id, AnimatorParameterType::Float)) p->f = v;
}

bool Animator::GetBool(std::string_view n) const {
  const Param* p = Typed(FindAny(n), AnimatorParameterType::Bool, n);
  return p && p->b;
}
bool Animator::GetBool(int id) const {
  const Param* p = Typed(FindAny(id), AnimatorParameterType::Bool, "#" + std::to_string(id));
  return p && p->b;
}
int Animator::GetInteger(std::string_view n) const {
  const Param* p = Typed(FindAny(n), AnimatorParameterType::Int, n);
  return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
  const Param* p = Typed(FindAny(id), AnimatorParameterType::Int, "#" + std::to_string(id));
  return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view n) const {
  const Param* p = Typed(FindAny(n), AnimatorParameterType::Float, n);
  return p ? p->f : 0.f;
}
float Animator::GetFloat(int id) const {
  const Param* p = Typed(FindAny(id), AnimatorParameterType::Float, "#" + std::to_string(id));
  return p ? p->f : 0.f;
}
// Unlike GetBool, this gives no warning: a missing parameter or one of another type simply reads
// as false.
bool Animator::IsTriggerSet(std::string_view n) const {
  const Param* p = FindAny(n);
  return p && p->type == AnimatorParameterType::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view n) const { return FindAny(n) != nullptr; }

// The exit time, if there is one, and all conditions must hold together; without conditions the
// exit time alone decides.
bool Animator::Holds(const AnimatorTransition& t) const {
  // The small tolerance absorbs rounding in the summed time: ten steps of 0.1 add up to slightly
  // less than 1.0 and still reach an exit time of 1.0.
  if (t.exitTime && stateTime_ + 1e-9 < *t.exitTime) return false;
  for (const auto& c : t.conditions) {
    const Param* p = FindAny(c.parameter);
    if (!p) return false;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->b; break;
      case AnimatorConditionMode::IfNot: ok = !p->b; break;
      case AnimatorConditionMode::Greater:
        ok = p->type == AnimatorParameterType::Int ? p->i > c.threshold : p->f > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = p->type == AnimatorParameterType::Int ? p->i < c.threshold : p->f < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // For an int the threshold is cut to a whole number, so 2.9 tests for 2; Greater and Less
        // compare with the threshold as it stands.
        ok = p->type == AnimatorParameterType::Int ? p->i == static_cast<int>(c.threshold) : p->f == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = p->type == AnimatorParameterType::Int ? p->i != static_cast<int>(c.threshold) : p->f != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Take(const AnimatorTransition& t) {
  // The triggers a transition tests are used up by taking it.
  for (const auto& c : t.conditions)
    for (auto& p : params_)
      if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.b = false;
  // Comes after the triggers are cleared, so a trigger set by a behaviour during the change is
  // kept for the next evaluation.
  EnterState(t.to);
}

void Animator::EnterState(const std::string& state) {
  std::string left = current_;
  current_ = state;
  stateTime_ = 0.0;
  // Entering the current state again restarts its time but calls no exit behaviours.
  if (left == state) return;
  // Behaviours run game code: keep to those that were attached before it ran.
  Ref<Animator> self(this);
  std::vector<AnimatorStateBehaviour*> exits;
  for (auto& [s, b] : behaviours_)
    if (s == left) exits.push_back(b.get());
  for (AnimatorStateBehaviour* b : exits) {
    // The previous behaviour may have destroyed this animator, and then neither the collected
    // pointers nor *this may be used.
    if (!self) return;
    b->OnStateExit(*this);
  }
}

// Changes the state without testing any transition and leaves set triggers as they are.
void Animator::Play(std::string_view state) {
  if (!HasState(state)) {
    WarnOnce("state \"" + std::string(state) + "\"");
    return;
  }
  EnterState(std::string(state));
}

void Animator::Evaluate(double seconds) {
  if (current_.empty()) return;
  // A negative step counts as 0, so the time in a state cannot run backwards.
  stateTime_ += std::max(0.0, seconds);
  // Transitions from any state go first, in controller order. Skipping those that lead to the
  // current state keeps a condition that stays true from restarting it on every evaluation.
  for (const auto& t : controller_.transitions)
    if (t.from.empty() && t.to != current_ && Holds(t)) {
      AnimatorTransition taken = t;  // entering the state runs game code that may replace the machine
      Take(taken);
      // Returning at once also matters because the list being looped over may have been replaced.
      return;
    }
  // These may lead back to their own state: with an exit time of 2 and no conditions the state
  // restarts about every 2 seconds, and time beyond the 2 is dropped.
  for (const auto& t : controller_.transitions)
    if (t.from == current_ && Holds(t)) {
      AnimatorTransition taken = t;
      Take(taken);
      return;
    }
}

void Animator::LateUpdate() { Evaluate(Time::deltaTime()); }

}  // namespace cretacea
