// Delivers the primary pointer to scene objects each frame, before any game update: screen widgets
// first (the topmost canvas, then the latest sibling), else the nearest enabled collider on the main
// camera's ray. Events go to the PointerHandler components of the nearest object, from the hit object
// up through its parents, that has one. One router per scene (on the event-system object).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class PointerRouter final : public Component {
 public:
  static constexpr int kExecutionOrder = -1000000;
  static constexpr float kDefaultDragThreshold = 10.f;

  int ExecutionOrder() const override { return kExecutionOrder; }

  // Pixels the pointer must move from the press point before the press counts as a drag.
  float dragThreshold = kDefaultDragThreshold;

  // Widgets that take pointer hits register while enabled; the component must implement PointerTarget.
  static void RegisterTarget(Component* widget);
  static void UnregisterTarget(Component* widget);

  // What a pointer at this screen point hits: the topmost widget, else the object of the nearest
  // enabled collider on the main camera's ray; nullptr when nothing. onWidget tells which.
  static GameObject* HitObject(const Vec2& screenPoint, bool* onWidget = nullptr);
  // The object that hears the pointer for a hit: the hit object or its nearest parent with an enabled
  // PointerHandler component; nullptr when none has one.
  static GameObject* HandlerObject(GameObject* hit);

  // The object that takes the drags of a press on `pressed`: itself when one of its handlers takes
  // drags, else the nearest parent with such a handler, else `pressed`.
  static GameObject* DragObject(GameObject* pressed);

  GameObject* pressedObject() const { return press_.Get(); }
  GameObject* dragObject() const { return drag_.Get(); }
  GameObject* hoveredObject() const { return hover_.Get(); }
  bool dragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Ref<GameObject> hover_;
  Ref<GameObject> press_;
  Ref<GameObject> drag_;  // a drag taker above the pressed object, while dragging
  Vec2 pressPosition_{0.f};
  bool dragging_ = false;
};

}  // namespace cretacea
