// Base of every behaviour attached to a scene object, with the engine's lifecycle hooks.
#pragma once

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy, and not marked for destruction.
  bool isActiveAndEnabled() const;

  // Lower runs first in the create, enable, start and update steps; ties keep scene order.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default update hooks do nothing: their first call tells the world to leave this component out of
  // that step from then on (most components never update, and a park holds thousands of them).
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyMarked() const { return destroyMarked_; }
  // Its destroy step has run; it is freed at the end of this destroy pass.
  bool destroyed() const { return dead_; }
  uint64_t creationSerial() const { return serial_; }

  // Named invocations on this component (methods registered for its type, scaled game time).
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  // Stops every routine hosted on this component.
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable yet
  bool destroyMarked_ = false;
  bool startQueued_ = false;
  bool dead_ = false;
  bool noUpdate_ = false;      // runs the empty default Update
  bool noLateUpdate_ = false;  // runs the empty default LateUpdate
};

}  // namespace cretacea
