// A checked handle to one visit of a pooled object: reads empty once that visit is over.
#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <type_traits>

namespace cretacea {

// A pool hands the same object out again and again, so a `Ref` alone cannot tell a delayed step of
// an ended visit from the object's next visit. A `VisitRef` also remembers the object's visit serial
// when it was taken. The same visit lasts while the object lives, the pool has not handed it out again
// (the serial is unchanged) and it is still out itself (active itself: a despawned object is not).
// T is a GameObject or a component (the serial is its game object's).
template <typename T>
class VisitRef {
 public:
  VisitRef() = default;
  explicit VisitRef(T* p) : ref_(p), serial_(p ? ObjectOf(p)->visitSerial() : 0) {}

  // The object while the same visit is under way; else nullptr.
  T* Get() const {
    T* p = ref_.Get();
    if (!p) return nullptr;
    const GameObject* go = ObjectOf(p);
    if (go->visitSerial() != serial_ || !go->activeSelf()) return nullptr;
    return p;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool SameVisit() const { return Get() != nullptr; }
  // True when this visit is of exactly this object (which is alive and on the same visit).
  bool operator==(const T* p) const { return p && Get() == p; }

  const Ref<T>& ref() const { return ref_; }
  uint32_t serial() const { return serial_; }
  void Reset() {
    ref_.Reset();
    serial_ = 0;
  }

 private:
  static const GameObject* ObjectOf(const T* p) {
    if constexpr (std::is_base_of_v<GameObject, T>)
      return p;
    else
      return p->gameObject();
  }

  Ref<T> ref_;
  uint32_t serial_ = 0;
};

}  // namespace cretacea
