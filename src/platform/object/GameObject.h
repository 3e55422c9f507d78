// A scene object: name, tag, active flags, one transform and its ordered components.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace cretacea {

// Holds a scene object's names, activation flags and owned components, with typed lookups over
// them. Components enter through AddComponent, which hands them to Attach. The lookups test
// entries with dynamic_cast, so asking for a base class or an interface also finds the components
// that carry it, and they follow the Transform links to reach children or parents.
class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  Transform* transform() { return transform_; }
  const Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  bool destroyMarked() const { return destroyMarked_; }
  bool kept() const;  // survives scene loads (its root was kept)
  // Counts how often a pool handed this object out, so a stale delay can tell a reused object apart.
  uint32_t visitSerial() const { return visitSerial_; }
  // VisitRef compares this serial, so a handle that holds the previous value reads empty after the
  // call.
  void NextVisit() { ++visitSerial_; }
  uint64_t creationSerial() const { return serial_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // Attach takes ownership, so the raw pointer is saved beforehand. It stays valid when
    // components_ grows, since only the unique_ptrs move.
    Attach(std::move(c));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    // The first match in list order wins; GetComponents returns the rest as well.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // The flag gates only this object's own components; the walk into the children goes on either
    // way.
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    // Starts at this object itself and, unlike the child searches, ignores the active flags.
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Depth-first search of this object and its descendants (inactive included), this object first.
  GameObject* FindChildByName(std::string_view childName);

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void RefreshActiveInHierarchy(bool parentActive);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
      for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_->children())
      ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  // The object's own switch. activeInHierarchy_ combines it with the parent's state, so true here
  // under an inactive parent gives false there.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyMarked_ = false;
  // kept() reads this on the topmost object only, so a value set on a child has no effect there.
  bool keptRoot_ = false;
  bool dead_ = false;  // destroyed, about to be freed
  uint32_t visitSerial_ = 0;
  uint64_t serial_ = 0;
  // Not an owner: points at the Transform that the constructor placed in components_.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace cretacea
