// Scene files: reading object trees, errors that name file and field, building recipes into objects.
#include "EngineTestBase.h"

#include "platform/data/DataError.h"
#include "platform/data/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Turns JSON text into recipes and recipes into live objects, and checks both the resulting tree
// and the errors for bad input. Parse validates the document and BuildAll then creates the
// objects, so faulty data is reported before anything is built. This component records whether it
// already had a parent when it awoke, which shows the order of building.
class Marker : public Component {
 public:
  int value = 0;
  void Awake() override { awokeWithParent = transform()->parent() != nullptr; }
  bool awokeWithParent = false;
};

class SceneFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Links a type name in the file to a function that adds the component and fills it from the
    // entry's own fields.
    SceneFile::RegisterComponent("TestMarker", [](GameObject& go, const JsonReader& f) {
      go.AddComponent<Marker>()->value = f.Get<int>("value");
    });
  }
};

TEST_F(SceneFileTest, BuildsTreeWithTransformsTagsAndInactiveObjects) {
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Nodes", "position": [1, 2, 3], "children": [
      {"name": "1", "tag": "Water", "rotation": [0, 90, 0], "components": [{"type": "TestMarker", "value": 4}]},
      {"name": "Hidden", "active": false, "children": [{"name": "Deep"}]}
    ]}]})");
  auto recipes = SceneFile::Parse(doc, "test.json");
  SceneFile::BuildAll(recipes);
  GameObject* nodes = World::Current().Find("Nodes");
  ASSERT_NE(nodes, nullptr);
  EXPECT_EQ(nodes->transform()->position(), Vec3(1, 2, 3));
  GameObject* one = nodes->FindChildByName("1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->tag(), "Water");
  auto* m = one->GetComponent<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->value, 4);
  EXPECT_TRUE(m->awokeWithParent) << "create steps wait until the tree exists";
  GameObject* deep = World::Current().Find("Deep");
  ASSERT_NE(deep, nullptr);
  // "Deep" carries no flag of its own: it is inactive through its parent "Hidden", and the world's
  // search still finds it.
  EXPECT_FALSE(deep->activeInHierarchy());
}

TEST_F(SceneFileTest, BadInputNamesFileAndField) {
  struct Case {
    const char* doc;
    const char* field;
  } cases[] = {
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "position"},
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})", "type"},
      {R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})", "name"},
      {R"({"objcts": []})", "objects"},
  };
  for (const Case& c : cases) {
    try {
      SceneFile::Parse(nlohmann::json::parse(c.doc), "bad.json");
      // Reached only when Parse did not throw; the loop still goes on to the other cases.
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "bad.json");
      // A partial match is enough, so the reported field may hold more than the bare name.
      EXPECT_NE(e.field.find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace cretacea::test
