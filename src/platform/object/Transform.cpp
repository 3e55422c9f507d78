// Transform math along the parent chain and the child list.
#include "platform/object/Transform.h"

#include "platform/object/GameObject.h"

#include <algorithm>

namespace cretacea {

// Stores each pose relative to the parent and works out world values by recursing up the chain, so
// a read costs more the deeper the object sits. World setters convert back into the parent's space
// and then call Touch, which renumbers this node alone; worldPoseVersion climbs the chain to
// notice moved parents. SetParent keeps the parent pointer and the child list in step.
Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  Touch();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 d = glm::inverse(localRotation_) * (p - localPosition_);
  // A zero scale axis has no inverse, so that coordinate becomes 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  Vec3 dir = worldTarget - position();
  // A target at this position gives no direction to face, so the rotation is left as it is.
  if (glm::length(dir) < Math::kEpsilon) return;
  SetRotation(Math::LookRotation(dir, up));
}

void Transform::Rotate(const Vec3& eulerDegrees) {
  // The new turn is multiplied on the right, which applies it about the object's own axes.
  SetLocalRotation(localRotation_ * Math::Euler(eulerDegrees));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
  // Read before detaching, because these values depend on the old parent chain.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  Touch();
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1.f);
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis keeps the world
    // value.
    auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    Touch();
  }
  GameObject* go = gameObject();
  // Runs once the links are in place and whatever worldPositionStays says: an active object moved
  // under an inactive parent turns inactive here.
  go->RefreshActiveInHierarchy(newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

std::uint64_t Transform::worldPoseVersion() const {
  std::uint64_t v = poseVersion_;
  // With own number 5 and a parent at 9 the result is 9, so moving the parent alone still changes
  // it.
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->poseVersion_);
  return v;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal: among four siblings, index 4 becomes 3, the last place.
  // SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        // The first child with a matching name is final. If two are called a and only the second
        // has a child b, the path a/b finds nothing.
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace cretacea
