// Host-bound delays and scene lookups.
#include "core/Master.h"

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace cretacea {
namespace {

// Runs on its host: the routine, and with it the action, ends when the host is destroyed.
Routine WaitThenDo(float time, std::function<void()> onComplete, bool realTime) {
  if (realTime) {
    co_await Master::WaitForRealSeconds(time);
  } else {
    co_await Seconds(time);
  }
  // Both kinds of wait end here; the parameters are taken by value, so the routine itself owns the
  // action until this call.
  onComplete();
}

SceneSingleton<Master> s_instance;
}  // namespace

Master* Master::instance() { return s_instance.Get(); }

void Master::Awake() { s_instance.Set(this); }

void Master::WaitAndDo(float time, std::function<void()> onComplete, Component* host, bool isRunWithoutTimeSale) {
  // Calling an empty std::function throws, so one is turned away before a wait starts.
  if (!onComplete) return;
  if (!host) host = instance();
  if (!host) return;
  StartRoutine(host, WaitThenDo(time, std::move(onComplete), isRunWithoutTimeSale));
}

GameObject* Master::GetChildByName(GameObject* parent, std::string_view childName) {
  if (parent) return parent->FindChildByName(childName);
  return World::Current().Find(childName);
}

std::optional<std::string> Master::GetGameObjectInPrefabs(std::string_view path) {
  // For the path "Tree" this checks and returns "Prefabs/Tree"; the caller gets the full path, not
  // an object.
  std::string full = "Prefabs/" + std::string(path);
  if (!Resources::Exists(full)) return std::nullopt;
  return full;
}

// Wrapping the wait as a Routine lets WaitThenDo await it as a nested step.
Routine Master::WaitForRealSeconds(float time) { co_await RealSeconds(time); }

}  // namespace cretacea
