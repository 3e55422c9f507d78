// The radial ride timer over an attraction (`CooldownUI`) as the rides drive it: start a run, follow the
// speed boost, hide it. The widget is a scene component; an attraction may have none.
#pragma once

#include <functional>

namespace cretacea {

class Component;

class CooldownWidget {
 public:
  virtual ~CooldownWidget() = default;
  // Runs the fill from startValue down to 0 over duration seconds, then the callback (may be empty).
  virtual void ActivateAndCoolDown(float startValue, float duration, std::function<void()> callback) = 0;
  virtual void DisableUi() = 0;
  // The boost went on or off; duration is the new full ride time.
  virtual void OnBoostSpeed(float duration) = 0;
  virtual void OnNormalSpeed(float duration) = 0;

  // The widget side of a scene component, or nullptr.
  static CooldownWidget* Of(Component* component);
};

}  // namespace cretacea
