// Scene files: JSON object trees (names, tags, active flags, transforms, engine components) read into
// plain recipes, and recipes built into live objects. Game components are attached afterwards by the
// scene's assembly code; tests build recipes in code the same way.
#pragma once

#include "platform/math/Math.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace cretacea {

class GameObject;
class JsonReader;
class Transform;

struct ComponentRecipe {
  std::string type;
  nlohmann::json data;  // the component's own fields
};

struct ObjectRecipe {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{0.f};  // local
  Vec3 rotation{0.f};  // local Euler angles in degrees
  Vec3 scale{1.f};
  std::vector<ComponentRecipe> components;
  std::vector<ObjectRecipe> children;

  ObjectRecipe& Child(ObjectRecipe child) {
    children.push_back(std::move(child));
    return *this;
  }
};

class SceneFile {
 public:
  // Adds an engine component from its JSON fields; throws DataError (through the reader) on bad data.
  using ComponentFactory = std::function<void(GameObject& go, const JsonReader& fields)>;
  static void RegisterComponent(const std::string& type, ComponentFactory factory);
  static bool HasComponentType(const std::string& type);

  // Reads {"objects": [...]} from a file; DataError names the file and the field on bad data.
  static std::vector<ObjectRecipe> Load(const std::filesystem::path& file);
  static std::vector<ObjectRecipe> Parse(const nlohmann::json& doc, const std::string& fileName);
  static ObjectRecipe ParseObject(const JsonReader& node);

  // Builds the tree under `parent` (create steps wait for the whole tree when inside a build).
  // `fileName` is only for error messages from component factories.
  static GameObject* Build(const ObjectRecipe& recipe, Transform* parent = nullptr,
                           const std::string& fileName = "(scene)");
  static void BuildAll(const std::vector<ObjectRecipe>& recipes, Transform* parent = nullptr,
                       const std::string& fileName = "(scene)");
};

}  // namespace cretacea
