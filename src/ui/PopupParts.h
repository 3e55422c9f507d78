// What the park's popups do with the parts of their scene object: find a child's widget by name (a
// missing one is logged with the popup's name and then skipped), write a text through a handle that
// may be empty, and play a purchase's sparkle.
#pragma once

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <string>
#include <type_traits>

namespace cretacea {

class Label;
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
  // The label's object (null when the handle is empty): for showing and hiding a price.
  static GameObject* ObjectOf(const Ref<Label>& label);
  // Starts the burst when the effect is there.
  static void Play(const Ref<UiParticles>& particles);
};

}  // namespace cretacea
