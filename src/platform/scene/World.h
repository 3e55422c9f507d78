// The live objects of the loaded scene and the kept set: creation, lifecycle steps, lookups, destroy.
#pragma once

#include "platform/object/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine.
  static World& Current();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Marks the object (and its children) for destruction at the end of the frame; the caller's code goes on.
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Keeps the object's root across scene loads.
  void DontDestroyOnLoad(GameObject* go);

  // While building (scene assembly, instantiating a template), create steps wait until the whole tree
  // exists; they then run by execution order and creation order. Calls nest.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Lookups (objects marked for destruction still count until the end of the frame).
  GameObject* Find(std::string_view name) const;  // inactive objects included
  std::vector<GameObject*> FindAll(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;  // active objects only
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->dead_ || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->template GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->dead_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto* t : o->template GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t ObjectCount() const { return objects_.size(); }

  // Frame steps, run by the engine.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyQueue();
  // Destroys every object that is not kept (scene unload), at once.
  void DestroySceneObjects();
  // Destroys everything, kept objects too (engine shutdown).
  void DestroyAll();
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Hooks for the services that hold per-component state (routines, listeners, invocations).
  std::function<void(Component*)> onComponentDeactivated;  // its object left the active hierarchy
  std::function<void(Component*)> onComponentDestroyed;

 private:
  friend class GameObject;
  friend class Component;
  void Attached(Component* c);
  void Awaken(Component* c);
  void NotifyEnable(Component* c);
  void NotifyDisable(Component* c);
  void ObjectActivated(GameObject* go);
  void ObjectDeactivated(GameObject* go);
  void QueueStart(Component* c);
  void MarkDestroy(GameObject* go);
  void DestroyNow(GameObject* go, std::vector<GameObject*>& dead);
  void DestroyComponentNow(Component* c);
  void MergePendingUpdates();
  template <typename Fn>
  void ForEachLive(Fn fn);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Components that may update, sorted by (execution order, creation serial); each list drops those whose
  // hook turned out to be the empty default.
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  std::vector<Component*> pendingUpdate_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  int buildDepth_ = 0;
  uint64_t nextSerial_ = 1;
  bool updatesDirty_ = false;
};

// Holds the create steps back for its lifetime (also when a build fails half-way).
class BuildScope {
 public:
  BuildScope() { World::Current().BeginBuild(); }
  ~BuildScope() { World::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Shorthands used all over the game.
GameObject* CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* go);
void Destroy(Component* c);

}  // namespace cretacea
