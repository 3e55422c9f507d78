// Position, rotation and scale of a scene object within its parent, and the parent/child tree.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace cretacea {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Touch();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Touch();
  }
  Vec3 localEulerAngles() const { return Math::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) {
    localRotation_ = Math::Euler(e);
    Touch();
  }

  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return Math::ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(Math::Euler(e)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Math::Forward(); }
  Vec3 right() const { return rotation() * Math::Right(); }
  Vec3 up() const { return rotation() * Math::Up(); }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void LookAt(const Vec3& worldTarget, const Vec3& up = Math::Up());
  void Rotate(const Vec3& eulerDegrees);  // about local axes

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Direct child by name, or a path of names joined by '/'.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  // A number that rises whenever this transform's world pose may have changed: the highest change number
  // of it and its parents. Every change (pose or parent) takes a number above all earlier ones, so a
  // cache of world positions stays valid exactly while this number stays the same.
  std::uint64_t worldPoseVersion() const;

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  void Touch() { poseVersion_ = ++poseChanges_; }
  static inline std::uint64_t poseChanges_ = 0;
  std::uint64_t poseVersion_ = 0;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace cretacea
