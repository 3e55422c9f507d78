// The one component of its kind a scene (or the kept set) has: a slot over `Ref` that empties itself.
#pragma once

#include "platform/object/Ref.h"

namespace cretacea {

// A manager reached by its type's static accessor holds itself here. The slot reads empty from the
// manager's destroy step on (and after an engine reset, which destroys everything), so no destructor,
// destroy step or reset has to clear it; "already set" means set and not destroyed.
template <typename T>
class SceneSingleton {
 public:
  T* Get() const {
    T* p = ref_.Get();
    return p && !p->destroyed() ? p : nullptr;
  }
  void Set(T* p) { ref_ = Ref<T>(p); }
  // Holds `p` unless another live one holds the slot already; true when `p` holds it now.
  bool Claim(T* p) {
    if (!Get()) Set(p);
    return Get() == p;
  }

 private:
  Ref<T> ref_;
};

}  // namespace cretacea
