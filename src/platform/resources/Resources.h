// Object templates by resource path ("Prefabs/...", "Constructions/..."). A template is the recipe that
// builds its object tree; instantiating runs the recipe, so every copy starts from the template's state.
#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace cretacea {

class GameObject;
class Transform;

class Resources {
 public:
  // Builds the template's object tree under `parent` and returns its root.
  using Recipe = std::function<GameObject*(Transform* parent)>;

  // Templates are process-wide, like scenes.
  static void Register(const std::string& path, Recipe recipe);
  static bool Exists(std::string_view path);
  static void Unregister(const std::string& path);

  // A fresh copy at a world position and rotation; create steps run once the whole tree exists.
  // nullptr (and an error line) when no template has that path.
  static GameObject* Instantiate(std::string_view path, const Vec3& position = Vec3(0.f),
                                 const Quat& rotation = Math::Identity(), Transform* parent = nullptr);
};

}  // namespace cretacea
