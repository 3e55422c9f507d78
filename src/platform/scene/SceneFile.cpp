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
// Reads JSON scene documents into plain recipes, then builds live objects from them. Load passes a
// parsed file to Parse, which walks the object tree through ParseObject, and Build or BuildAll
// turns the result into objects. Both halves share one process-wide table of component factories,
// so a component type must be registered before a scene that uses it is parsed or built.
std::map<std::string, SceneFile::ComponentFactory>& Factories() {
  static std::map<std::string, SceneFile::ComponentFactory> factories;
  return factories;
}
}  // namespace

// Registering a name again replaces its factory, so repeated registration leaves one entry per
// type.
void SceneFile::RegisterComponent(const std::string& type, ComponentFactory factory) {
  Factories()[type] = std::move(factory);
}

bool SceneFile::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

ObjectRecipe SceneFile::ParseObject(const JsonReader& node) {
  ObjectRecipe recipe;
  recipe.name = node.Get<std::string>("name");
  node.Require(!recipe.name.empty(), "name", "an object needs a name");
  recipe.tag = node.Get<std::string>("tag", "Untagged");
  recipe.active = node.Get<bool>("active", true);
  recipe.position = node.Get<Vec3>("position", Vec3(0.f));
  recipe.rotation = node.Get<Vec3>("rotation", Vec3(0.f));
  recipe.scale = node.Get<Vec3>("scale", Vec3(1.f));
  if (node.Has("components")) {
    for (const JsonReader& c : node.Array("components")) {
      ComponentRecipe cs;
      cs.type = c.Get<std::string>("type");
      // Only the type name is checked while parsing. The component's other fields are read by its
      // factory in Build, so a negative box size passes here and fails there.
      c.Require(HasComponentType(cs.type), "type", "unknown component type \"" + cs.type + "\"");
      cs.data = c.Json();
      recipe.components.push_back(std::move(cs));
    }
  }
  // Children are parsed by recursion, so the recipe tree has the same shape and order as the JSON.
  if (node.Has("children"))
    for (const JsonReader& ch : node.Array("children")) recipe.children.push_back(ParseObject(ch));
  return recipe;
}

std::vector<ObjectRecipe> SceneFile::Parse(const nlohmann::json& doc, const std::string& fileName) {
  JsonReader root(doc, fileName);
  std::vector<ObjectRecipe> out;
  for (const JsonReader& o : root.Array("objects")) out.push_back(ParseObject(o));
  return out;
}

std::vector<ObjectRecipe> SceneFile::Load(const std::filesystem::path& file) {
  nlohmann::json doc = LoadJsonFile(file);
  return Parse(doc, file.string());
}

GameObject* SceneFile::Build(const ObjectRecipe& recipe, Transform* parent, const std::string& fileName) {
  // Each recursive call opens its own scope, and only closing the outermost one runs create steps.
  // An inactive object is switched off before that, so its components are skipped then and wait
  // for activation.
  BuildScope scope;
  GameObject* go = CreateObject(recipe.name, parent);
  go->SetTag(recipe.tag);
  Transform* t = go->transform();
  // The transform is set before components are added, so a factory finds the object already
  // placed.
  t->SetLocalPosition(recipe.position);
  t->SetLocalEulerAngles(recipe.rotation);
  t->SetLocalScale(recipe.scale);
  for (size_t i = 0; i < recipe.components.size(); ++i) {
    const ComponentRecipe& c = recipe.components[i];
    // The type is looked up again because recipes made in code never pass through ParseObject.
    auto it = Factories().find(c.type);
    if (it == Factories().end())
      throw DataError(fileName, recipe.name + ".components[" + std::to_string(i) + "]",
                      "unknown component type \"" + c.type + "\"");
    // The path locates errors for the reader: the second component of "Door" is reported as
    // Door.components[1].
    JsonReader fields(c.data, fileName, recipe.name + ".components[" + std::to_string(i) + "]");
    it->second(*go, fields);
  }
  for (const ObjectRecipe& ch : recipe.children) Build(ch, t, fileName);
  // Switched off last, once its children hang under it.
  if (!recipe.active) go->SetActive(false);
  return go;
}

void SceneFile::BuildAll(const std::vector<ObjectRecipe>& recipes, Transform* parent, const std::string& fileName) {
  // One scope spans the whole list, so a create step in the first tree can already find objects of
  // the last.
  BuildScope scope;
  for (const ObjectRecipe& s : recipes) Build(s, parent, fileName);
}

}  // namespace cretacea
