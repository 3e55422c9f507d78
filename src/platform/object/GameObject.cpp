// Scene object: activation along the tree and the component list.
#include "platform/object/GameObject.h"

#include "platform/scene/World.h"

namespace cretacea {

// Builds an object around its Transform and reports later components and activation changes to the
// current World. SetActive ends in RefreshActiveInHierarchy, which carries a changed state down
// the tree. The constructor fills the component list directly, so the Transform comes first and
// does not pass through Attach.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::kept() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->keptRoot_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  World::Current().Attached(raw);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Transform* p = transform_->parent();
  RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, because children depend on this object only through this
  // value.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = World::Current();
  if (now)
    w.ObjectActivated(this);
  else
    w.ObjectDeactivated(this);
  // Children may be re-parented by the hooks above; walk a copy.
  auto kids = transform_->children();
  // Children that a hook moved elsewhere are skipped, and the flag is read again for each child in
  // case a hook switched this object.
  for (Transform* ch : kids)
    if (ch->parent() == transform_) ch->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
}

GameObject* GameObject::FindChildByName(std::string_view childName) {
  if (name_ == childName) return this;
  for (Transform* ch : transform_->children())
    if (GameObject* found = ch->gameObject()->FindChildByName(childName)) return found;
  return nullptr;
}

}  // namespace cretacea
