// Scene file reading and building.
#include "platform/scene/SceneFile.h"

#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonGlm.h"
#include "platform/data/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

#include <map>

namespace cretacea {
namespace {
std::map<std::string, SceneFile::ComponentFactory>& Factories() {
  static std::map<std::string, SceneFile::ComponentFactory> factories;
  return factories;
}
}  // namespace

void SceneFile::RegisterComponent(const std::string& type, ComponentFactory factory) {
  Factories()[type] = std::move(factory);
}

bool SceneFile::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

ObjectSpec SceneFile::ParseObject(const JsonReader& node) {
  ObjectSpec spec;
  spec.name = node.Get<std::string>("name");
  node.Require(!spec.name.empty(), "name", "an object needs a name");
  spec.tag = node.Get<std::string>("tag", "Untagged");
  spec.active = node.Get<bool>("active", true);
  spec.position = node.Get<Vec3>("position", Vec3(0.f));
  spec.rotation = node.Get<Vec3>("rotation", Vec3(0.f));
  spec.scale = node.Get<Vec3>("scale", Vec3(1.f));
  if (node.Has("components")) {
    for (const JsonReader& c : node.Array("components")) {
      ComponentSpec cs;
      cs.type = c.Get<std::string>("type");
      c.Require(HasComponentType(cs.type), "type", "unknown component type \"" + cs.type + "\"");
      cs.data = c.Json();
      spec.components.push_back(std::move(cs));
    }
  }
  if (node.Has("children"))
    for (const JsonReader& ch : node.Array("children")) spec.children.push_back(ParseObject(ch));
  return spec;
}

std::vector<ObjectSpec> SceneFile::Parse(const nlohmann::json& doc, const std::string& fileName) {
  JsonReader root(doc, fileName);
  std::vector<ObjectSpec> out;
  for (const JsonReader& o : root.Array("objects")) out.push_back(ParseObject(o));
  return out;
}

std::vector<ObjectSpec> SceneFile::Load(const std::filesystem::path& file) {
  nlohmann::json doc = LoadJsonFile(file);
  return Parse(doc, file.string());
}

GameObject* SceneFile::Build(const ObjectSpec& spec, Transform* parent, const std::string& fileName) {
  BuildScope scope;
  GameObject* go = CreateObject(spec.name, parent);
  go->SetTag(spec.tag);
  Transform* t = go->transform();
  t->SetLocalPosition(spec.position);
  t->SetLocalEulerAngles(spec.rotation);
  t->SetLocalScale(spec.scale);
  for (size_t i = 0; i < spec.components.size(); ++i) {
    const ComponentSpec& c = spec.components[i];
    auto it = Factories().find(c.type);
    if (it == Factories().end())
      throw DataError(fileName, spec.name + ".components[" + std::to_string(i) + "]",
                      "unknown component type \"" + c.type + "\"");
    JsonReader fields(c.data, fileName, spec.name + ".components[" + std::to_string(i) + "]");
    it->second(*go, fields);
  }
  for (const ObjectSpec& ch : spec.children) Build(ch, t, fileName);
  // Switched off last, once its children hang under it.
  if (!spec.active) go->SetActive(false);
  return go;
}

void SceneFile::BuildAll(const std::vector<ObjectSpec>& specs, Transform* parent, const std::string& fileName) {
  BuildScope scope;
  for (const ObjectSpec& s : specs) Build(s, parent, fileName);
}

}  // namespace cretacea
