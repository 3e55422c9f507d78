// A checked handle to a component known by an interface it carries: reads empty once it is destroyed.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <type_traits>

namespace cretacea {

// The game reaches some scene parts only through what it asks of them (an interface that is not a
// component itself). The handle keeps the component's `Ref` for the life check and the interface
// pointer taken once, so no caller casts between the two.
template <typename I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  // From a component that carries the interface (no cast at run time).
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T> && std::is_base_of_v<I, T>>>
  InterfaceRef(T* c) : ref_(c), iface_(c) {}
  // From the interface alone: empty unless a component carries it.
  static InterfaceRef Of(I* i) {
    InterfaceRef r;
    if (auto* c = dynamic_cast<Component*>(i)) {
      r.ref_ = Ref<Component>(c);
      r.iface_ = i;
    }
    return r;
  }

  I* Get() const { return ref_.Alive() ? iface_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr; }
  Component* component() const { return ref_.Get(); }
  // The same component (both empty, or both once taken from it).
  bool operator==(const InterfaceRef& o) const { return ref_ == o.ref_; }
  void Reset() {
    ref_.Reset();
    iface_ = nullptr;
  }

 private:
  Ref<Component> ref_;
  I* iface_ = nullptr;
};

}  // namespace cretacea
