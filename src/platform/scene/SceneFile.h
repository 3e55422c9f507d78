// Scene files: JSON object trees (names, tags, active flags, transforms, engine components) read into
// plain specs, and specs built into live objects. Game components are attached afterwards by the
// scene's assembly code; tests build specs in code the same way.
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

struct ComponentSpec {
  std::string type;
  nlohmann::json data;  // the component's own fields
};

struct ObjectSpec {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{0.f};  // local
  Vec3 rotation{0.f};  // local Euler angles in degrees
  Vec3 scale{1.f};
  std::vector<ComponentSpec> components;
  std::vector<ObjectSpec> children;

  ObjectSpec& Child(ObjectSpec child) {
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
  static std::vector<ObjectSpec> Load(const std::filesystem::path& file);
  static std::vector<ObjectSpec> Parse(const nlohmann::json& doc, const std::string& fileName);
  static ObjectSpec ParseObject(const JsonReader& node);

  // Builds the tree under `parent` (create steps wait for the whole tree when inside a build).
  // `fileName` is only for error messages from component factories.
  static GameObject* Build(const ObjectSpec& spec, Transform* parent = nullptr,
                           const std::string& fileName = "(scene)");
  static void BuildAll(const std::vector<ObjectSpec>& specs, Transform* parent = nullptr,
                       const std::string& fileName = "(scene)");
};

}  // namespace cretacea
