// A value between a minimum and a maximum set by pressing or dragging along it (left to right) while
// interactable. Its fill rectangle stretches from the left to the value, its handle sits at the value;
// listeners hear every change (not the silent set).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace cretacea {

class RectTransform;

class Slider : public Selectable {
 public:
  using Listener = Listeners<float>::Fn;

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

  int AddListener(Listener fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // By default the children named `fillChild` and `handleChild`; the handle's parent is the track the
  // pointer is measured along (else the fill's parent, else the slider itself). targetGraphic (tinted
  // by state) is the handle's graphic by default.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::string fillChild = "Fill";
  std::string handleChild = "Handle";

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  bool TakesDrag() const override { return true; }

 private:
  void Bind();
  float Clean(float v) const;
  void SetFromPointer(const Vec2& screenPoint);
  void UpdateVisuals();
  float value_ = 0.f;
  Listeners<float> listeners_;
};

}  // namespace cretacea
