// Template registry and instantiation inside one build step.
#include "platform/resources/Resources.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

#include <map>

namespace cretacea {
namespace {
// Recipes sit in one map, built on first use so that registration works even during static
// initialization. Instantiate looks a recipe up, runs it and then places the root.
std::map<std::string, Resources::Recipe, std::less<>>& Table() {
  static std::map<std::string, Resources::Recipe, std::less<>> table;
  return table;
}
}  // namespace

// Registering a path again replaces its recipe.
void Resources::Register(const std::string& path, Recipe recipe) { Table()[path] = std::move(recipe); }
bool Resources::Exists(std::string_view path) { return Table().find(path) != Table().end(); }
void Resources::Unregister(const std::string& path) { Table().erase(path); }

GameObject* Resources::Instantiate(std::string_view path, const Vec3& position, const Quat& rotation,
                                   Transform* parent) {
  auto it = Table().find(path);
  if (it == Table().end()) {
    Log::Error("No object template at \"{}\"", path);
    return nullptr;
  }
  // The scope closes on return, after the root has been placed.
  BuildScope scope;
  GameObject* go = it->second(parent);
  // A recipe may return null, which is passed on to the caller.
  if (go) {
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

}  // namespace cretacea
