// The scene-file readers of the engine components: fields land on the component, bad values are a
// DataError naming the file and the field.
#include "EngineTestBase.h"
#include "platform/camera/Camera.h"
#include "platform/data/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace cretacea::test {
namespace {

using nlohmann::json;

// Feeds small scene documents through the scene-file reader and checks the components that come
// out, or the error. BuildOne wraps one component in a document with one object named A, builds it
// into the current world and finds the object by that name. The readers must be registered before
// a build, and the test that resets the engine registers them again.
class EngineComponentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterEngineComponents();
  }

  static GameObject* BuildOne(json component) {
    // The calls to json::array keep the one-element lists as arrays, since plain braces may be
    // read as something else.
    json doc = {{"objects", json::array({json{{"name", "A"}, {"components", json::array({std::move(component)})}}})}};
    SceneFile::BuildAll(SceneFile::Parse(doc, "Test.json"), nullptr, "Test.json");
    return World::Current().Find("A");
  }
};

TEST_F(EngineComponentsTest, FieldsLandOnTheComponents) {
  GameObject* a = BuildOne({{"type", "Shape"}, {"kind", "PathRibbon"}, {"colour", {0.5, 0.25, 1}},
                            {"size", {2, 0, 8}}});
  auto* shape = a->GetComponent<Shape>();
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->kind, ShapeKind::PathRibbon);
  // The document gives three colour values, and the missing alpha becomes 1.
  EXPECT_EQ(shape->color, Vec4(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_EQ(shape->size, Vec3(2.f, 0.f, 8.f));
  Destroy(a);
  // Every build names its object A, so the old one must be gone before the next lookup. A step of
  // zero length carries out the destruction without moving time.
  Engine::Get().Step(0.0);

  auto* box = BuildOne({{"type", "BoxCollider"}, {"size", {1, 2, 3}}, {"center", {0, 1, 0}}, {"enabled", false}})
                  ->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(box->center, Vec3(0.f, 1.f, 0.f));
  // The enabled flag is read along with the collider's own fields, so a component can start
  // switched off.
  EXPECT_FALSE(box->enabled());
  Destroy(box->gameObject());
  Engine::Get().Step(0.0);

  auto* camera = BuildOne({{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 25}})->GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 25.f);
  Destroy(camera->gameObject());
  Engine::Get().Step(0.0);

  auto* spline = BuildOne({{"type", "Spline"}, {"points", {{0, 0, 0}, {0, 0, 10}, {5, 0, 10}}}, {"closed", true}})
                     ->GetComponent<Spline>();
  ASSERT_NE(spline, nullptr);
  EXPECT_EQ(spline->points().size(), 3u);
  EXPECT_TRUE(spline->closed());
}

TEST_F(EngineComponentsTest, BadValuesAreDataErrorsNamingTheField) {
  struct Case {
    json component;
    const char* field;
  };
  // Each row breaks one rule: an unknown kind, a colour value above 1, a colour with two values, a
  // negative size, a negative radius, a layer that is too high, a view height of zero, and a
  // spline with a single point. A size of 0 is allowed, as the ribbon above shows.
  const Case cases[] = {
      {{{"type", "Shape"}, {"kind", "Cone"}}, "kind"},
      {{{"type", "Shape"}, {"colour", {1, 2, 0}}}, "colour"},
      {{{"type", "Shape"}, {"colour", {1, 0}}}, "colour"},
      {{{"type", "Shape"}, {"size", {1, -1, 1}}}, "size"},
      {{{"type", "SphereCollider"}, {"radius", -1}}, "radius"},
      {{{"type", "BoxCollider"}, {"layer", 40}}, "layer"},
      {{{"type", "Camera"}, {"orthographicSize", 0}}, "orthographicSize"},
      {{{"type", "Spline"}, {"points", {{0, 0, 0}}}}, "points"},
  };
  for (const Case& c : cases) {
    try {
      BuildOne(c.component);
      // Reached only when the build accepted the bad value; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.component.dump();
    } catch (const DataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("Test.json"), std::string::npos) << what;
      // The message must name the field as written in the document, so that an author can find the
      // entry.
      EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
    // A build that failed may leave objects behind, so the next case gets an empty world and newly
    // registered readers.
    Engine::Reset();
    RegisterEngineComponents();
  }
}

}  // namespace
}  // namespace cretacea::test
