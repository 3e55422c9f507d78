// What the park's popups do with the parts of their scene object: find a child's widget by name (a
// missing one is logged with the popup's name and then skipped), write a text through a handle that
// may be empty, and play a purchase's sparkle.
#pragma once

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>
#include <type_traits>

namespace cretacea {

class Button;
class Label;
class RectTransform;
class UiParticles;

class PopupParts {
 public:
  // The component T on the child `name` of `root` (T = GameObject: the child itself); logs when the
  // child or its component is missing.
  template <class T>
  static Ref<T> Find(GameObject& root, const std::string& name) {
    GameObject* child = root.FindChildByName(name);
    if (!child) {
      Log::Error("The popup \"{}\" has no \"{}\"", root.name(), name);
      return {};
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      return Ref<T>(child);
    } else {
      T* c = child->GetComponent<T>();
      if (!c) Log::Error("The popup \"{}\": \"{}\" lacks its widget", root.name(), name);
      return Ref<T>(c);
    }
  }

  static void SetText(const Ref<Label>& label, const std::string& text);
  // A text from the data: its translation when the data names a key of the text table, else as written.
  static std::string DataText(const std::string& text);
  // The label's object (null when the handle is empty): for showing and hiding a price.
  static GameObject* ObjectOf(const Ref<Label>& label);
  // Starts the burst when the effect is there.
  static void Play(const Ref<UiParticles>& particles);
  // Puts a level bar's marker at the end of its fill: local x = fill x width - width / 2 of the bar
  // (its laid-out width, or its authored one before the first layout), y unchanged.
  static void PlaceBarMarker(RectTransform* bar, RectTransform* marker, float fill);
  // A purchase button with a price: at its maximum when `price` is empty, else `priceText` is written
  // and the button takes taps when the price is at most the money and `allowed` holds. The button's
  // image is the one on its object; see PaintPurchaseButton.
  static void PaintPricedButton(Button* button, Label* priceLabel, GameObject* maxMarker, GameObject* infoText,
                                std::optional<double> price, const std::string& priceText, bool allowed = true);
};

}  // namespace cretacea
