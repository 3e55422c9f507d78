// World: lifecycle steps in execution order, deferred destruction, lookups.
#include "platform/scene/World.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace cretacea {
namespace {

// Owns the game objects and drives their components from creation to destruction. A new component
// is awoken and enabled at once, or queued while a build is open; it then waits for RunStarts and
// joins the update lists at the next merge. Destroy only marks and queues, and FlushDestroyQueue
// later runs the closing hooks, clears the raw pointers held in the lists and frees the memory.
// Lists are sorted by execution order, with the creation serial breaking ties.
bool OrderLess(const Component* a, const Component* b) {
  int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
  if (oa != ob) return oa < ob;
  return a->creationSerial() < b->creationSerial();
}

}  // namespace

World::World() = default;

World::~World() { DestroyAll(); }

World& World::Current() { return Engine::Get().world(); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  raw->serial_ = nextSerial_++;
  raw->transform_->serial_ = nextSerial_++;
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    // A child of an inactive parent starts inactive, so components added to it wait for
    // ObjectActivated.
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  }
  // The transform has no hooks to run, but it counts as created.
  raw->transform_->awoken_ = true;
  raw->transform_->started_ = true;
  return raw;
}

void World::Attached(Component* c) {
  c->serial_ = nextSerial_++;
  // A component added to an object already marked for destruction shares its fate: it gets no
  // OnEnable and no updates.
  if (c->gameObject_->destroyMarked_) c->destroyMarked_ = true;
  if (!c->gameObject_->activeInHierarchy()) return;  // created when first activated
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  Awaken(c);
  // Checked again because Awake may have disabled the component or deactivated its object.
  if (!c->dead_ && c->enabled_ && c->gameObject_->activeInHierarchy()) NotifyEnable(c);
}

void World::Awaken(Component* c) {
  if (c->awoken_) return;
  // Set before the hook runs, so a nested activation inside Awake cannot awaken the component
  // twice.
  c->awoken_ = true;
  pendingUpdate_.push_back(c);
  updatesDirty_ = true;
  c->Awake();
}

// Pairs with NotifyDisable through enableNotified_, so OnEnable and OnDisable strictly alternate
// however often the state is reported. Start is queued after OnEnable and runs later, in
// RunStarts.
void World::NotifyEnable(Component* c) {
  if (c->enableNotified_ || c->destroyMarked_) return;
  c->enableNotified_ = true;
  c->OnEnable();
  QueueStart(c);
}

void World::NotifyDisable(Component* c) {
  if (!c->enableNotified_) return;
  c->enableNotified_ = false;
  c->OnDisable();
}

// Start runs once in a component's life, so enabling it again after that queues nothing.
void World::QueueStart(Component* c) {
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  pendingStart_.push_back(c);
}

void World::ObjectActivated(GameObject* go) {
  // Components added by these hooks are handled by Attached; walk a snapshot.
  std::vector<Component*> comps;
  for (auto& c : go->components_) comps.push_back(c.get());
  if (buildDepth_ > 0) {
    // While a build is open, new components only join the queue. One switched off and on again may
    // be queued twice; EndBuild skips the second entry because it is awoken by then.
    for (Component* c : comps)
      if (!c->awoken_) pendingAwake_.push_back(c);
    for (Component* c : comps)
      if (c->awoken_ && c->enabled_) NotifyEnable(c);
    return;
  }
  for (Component* c : comps) {
    // Any hook may deactivate the object again, so its state is tested before each step and the
    // remaining components are left for the next activation.
    if (!go->activeInHierarchy()) break;
    if (!c->awoken_) Awaken(c);
    if (c->enabled_ && go->activeInHierarchy()) NotifyEnable(c);
  }
}

void World::ObjectDeactivated(GameObject* go) {
  for (auto& c : go->components_) {
    NotifyDisable(c.get());
    // Called for each component, even one that was disabled and so got no OnDisable.
    if (onComponentDeactivated) onComponentDeactivated(c.get());
  }
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0) return;
  // Only the outermost build releases the queue. The depth is already 0 when the hooks run, so a
  // build opened inside Awake goes from 0 to 1 and back and drains its own objects before it
  // returns.
  if (--buildDepth_ > 0) return;
  while (!pendingAwake_.empty()) {
    std::vector<Component*> batch;
    // The queue is swapped out so that hooks can add to it without disturbing the batch being
    // walked.
    batch.swap(pendingAwake_);
    std::stable_sort(batch.begin(), batch.end(), OrderLess);
    // Every object of the tree exists now; create, then enable, each in order.
    for (Component* c : batch) {
      // An earlier Awake in the batch may have destroyed, awoken or deactivated this one. An
      // inactive component is dropped here and awoken when its object is activated.
      if (c->dead_ || c->awoken_ || !c->gameObject_->activeInHierarchy()) continue;
      Awaken(c);
      if (c->enabled_ && c->gameObject_->activeInHierarchy()) NotifyEnable(c);
    }
  }
}

// Adds newly awoken components to both update lists while keeping them sorted. It runs only at the
// start of RunUpdates, so a component awoken during an update gets its first Update and LateUpdate
// in the next round at the earliest.
void World::MergePendingUpdates() {
  if (!updatesDirty_) return;
  updatesDirty_ = false;
  if (pendingUpdate_.empty()) return;
  std::stable_sort(pendingUpdate_.begin(), pendingUpdate_.end(), OrderLess);
  for (std::vector<Component*>* list : {&updateList_, &lateUpdateList_}) {
    size_t mid = list->size();
    list->insert(list->end(), pendingUpdate_.begin(), pendingUpdate_.end());
    // Both halves are sorted, so a merge is needed only if the first new entry belongs before the
    // last old one. With old orders 0, 5 and new 0, 10 the halves are merged into 0, 0, 5, 10;
    // with new 5, 10 the later serial breaks the tie and appending is enough.
    if (mid > 0 && OrderLess((*list)[mid], (*list)[mid - 1]))
      std::inplace_merge(list->begin(), list->begin() + static_cast<long>(mid), list->end(), OrderLess);
  }
  pendingUpdate_.clear();
}

void World::RunStarts() {
  // A Start hook may create components whose own Start is then run by the next pass of this same
  // call. The limit of 64 passes stops an endless chain; what is left stays queued for the next
  // call.
  for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), OrderLess);
    for (Component* c : batch) {
      // Cleared before the checks, so a component skipped as disabled can be queued again when it
      // is enabled.
      c->startQueued_ = false;
      if (c->dead_ || c->started_ || c->destroyMarked_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunUpdates() {
  MergePendingUpdates();
  bool emptyHooks = false;
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c->started_ && c->enabled_ && !c->destroyMarked_ && c->gameObject_->activeInHierarchy_) {
      c->Update();
      // The flag is read after the call and the list is trimmed only after the loop, so the
      // indexes stay valid. A flagged component is no longer visited in later frames.
      emptyHooks = emptyHooks || c->noUpdate_;
    }
  }
  if (emptyHooks) std::erase_if(updateList_, [](const Component* c) { return c->noUpdate_; });
}

void World::RunLateUpdates() {
  bool emptyHooks = false;
  size_t n = lateUpdateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateUpdateList_[i];
    if (c->started_ && c->enabled_ && !c->destroyMarked_ && c->gameObject_->activeInHierarchy_) {
      c->LateUpdate();
      emptyHooks = emptyHooks || c->noLateUpdate_;
    }
  }
  if (emptyHooks) std::erase_if(lateUpdateList_, [](const Component* c) { return c->noLateUpdate_; });
}

// Marks the whole subtree at once, so its updates stop right away although the hooks run only at
// the flush.
void World::MarkDestroy(GameObject* go) {
  go->destroyMarked_ = true;
  for (auto& c : go->components_) c->destroyMarked_ = true;
  for (Transform* ch : go->transform_->children()) MarkDestroy(ch->gameObject());
}

void World::Destroy(GameObject* go) {
  if (!go || go->destroyMarked_) return;
  MarkDestroy(go);
  // Only the top object is queued; DestroyNow reaches its children by recursion.
  destroyQueue_.push_back(go);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyMarked_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("A transform cannot be removed from \"{}\"", c->name());
    return;
  }
  c->destroyMarked_ = true;
  componentDestroyQueue_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The mark goes on the root, since DestroySceneObjects looks only at roots. Keeping one child
  // therefore keeps its whole tree.
  go->transform_->root()->gameObject()->keptRoot_ = true;
}

void World::DestroyComponentNow(Component* c) {
  NotifyDisable(c);
  // A component that was never awoken gets no OnDestroy.
  if (c->awoken_) c->OnDestroy();
  if (onComponentDestroyed) onComponentDestroyed(c);
  c->dead_ = true;
}

void World::DestroyNow(GameObject* go, std::vector<GameObject*>& dead) {
  // A child destroyed before its parent can be reached twice, once from the queue and once through
  // the parent.
  if (go->dead_) return;
  // Disable first, then destroy, parent before children.
  for (auto& c : go->components_) NotifyDisable(c.get());
  for (auto& c : go->components_)
    if (onComponentDeactivated) onComponentDeactivated(c.get());
  for (auto& c : go->components_) {
    if (c->awoken_ && !c->dead_) c->OnDestroy();
    if (onComponentDestroyed) onComponentDestroyed(c.get());
    c->dead_ = true;
  }
  go->dead_ = true;
  dead.push_back(go);
  // Copied, so hooks that change the hierarchy cannot upset this loop.
  auto kids = go->transform_->children();
  for (Transform* ch : kids) DestroyNow(ch->gameObject(), dead);
}

void World::FlushDestroyQueue() {
  // OnDestroy may destroy more objects, which a further pass handles; after 64 passes the rest
  // waits for the next flush.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps)
      if (!c->dead_) DestroyComponentNow(c);
    std::vector<GameObject*> roots;
    roots.swap(destroyQueue_);
    std::vector<GameObject*> dead;
    for (GameObject* go : roots) DestroyNow(go, dead);

    // Forget every pointer to what dies, then free it.
    auto isDead = [](Component* c) { return c->dead_; };
    // These lists hold raw pointers, so they must be cleared before the components are freed
    // below.
    std::erase_if(updateList_, isDead);
    std::erase_if(lateUpdateList_, isDead);
    std::erase_if(pendingUpdate_, isDead);
    std::erase_if(pendingStart_, isDead);
    std::erase_if(pendingAwake_, isDead);
    for (Component* c : comps) {
      GameObject* go = c->gameObject_;
      // A dead object frees its components along with itself.
      if (go->dead_) continue;
      std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Done while all the dead objects still exist, so a surviving parent drops its child pointer
    // before the memory goes.
    for (GameObject* go : dead) go->transform_->DetachFromParent();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
  }
}

void World::DestroySceneObjects() {
  for (auto& o : objects_)
    if (!o->transform_->parent() && !o->keptRoot_) Destroy(o.get());
  FlushDestroyQueue();
}

void World::DestroyAll() {
  for (auto& o : objects_)
    if (!o->transform_->parent()) Destroy(o.get());
  FlushDestroyQueue();
}

template <typename Fn>
void World::ForEachLive(Fn fn) {
  // Hooks may create or destroy objects, so the calls go through a snapshot of references, and one
  // that no longer resolves is skipped. Disabled components are included.
  std::vector<Ref<Component>> live;
  for (auto& o : objects_) {
    if (o->dead_ || !o->activeInHierarchy()) continue;
    for (auto& c : o->components_)
      if (c->awoken_ && !c->destroyMarked_) live.emplace_back(c.get());
  }
  for (auto& r : live)
    if (Component* c = r.Get()) fn(c);
}

void World::SendApplicationPause(bool paused) {
  ForEachLive([&](Component* c) { c->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
  ForEachLive([&](Component* c) { c->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
  ForEachLive([&](Component* c) { c->OnApplicationQuit(); });
}

// Returns the earliest created match. Inactive objects count, as do those marked for destruction
// until the flush; the tag lookups skip inactive ones.
GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->dead_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindAll(std::string_view name) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->dead_ && o->name_ == name) out.push_back(o.get());
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->dead_ && o->activeInHierarchy() && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->dead_ && o->activeInHierarchy() && o->tag_ == tag) out.push_back(o.get());
  return out;
}

GameObject* CreateObject(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}
void Destroy(GameObject* go) { World::Current().Destroy(go); }
void Destroy(Component* c) { World::Current().Destroy(c); }

}  // namespace cretacea
