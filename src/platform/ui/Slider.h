// A value between a minimum and a maximum set by pressing or dragging along it (left to right) while
// interactable. Its fill rectangle stretches from the left to the value, its handle sits at the value;
// listeners hear every change (not the silent set).
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/StateTint.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cretacea {

class Graphic;
class RectTransform;

class Slider : public Component, public PointerHandler {
 public:
  using Listener = std::function<void(float)>;

  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;

  int AddListener(Listener fn);
  void RemoveListener(int id);
  void RemoveAllListeners();

  // By default the children named `fillChild` and `handleChild`; the handle's parent is the track the
  // pointer is measured along (else the fill's parent, else the slider itself).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Ref<Graphic> targetGraphic;  // tinted by state; the handle's graphic by default
  std::string fillChild = "Fill";
  std::string handleChild = "Handle";

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  bool TakesDrag() const override { return true; }

 private:
  void Bind();
  float Clean(float v) const;
  void SetFromPointer(const Vec2& screenPoint);
  void UpdateVisuals();
  float value_ = 0.f;
  bool interactable_ = true;
  bool pressed_ = false;
  StateTint tint_;
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace cretacea
