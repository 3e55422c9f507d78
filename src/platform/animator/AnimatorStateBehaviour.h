// Game code attached to one state of an animator: told when the animator leaves that state.
#pragma once

namespace cretacea {

class Animator;

class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateExit(Animator& animator) {}
};

}  // namespace cretacea
