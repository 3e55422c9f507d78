// Placement and orientation components: seat points in a line and on a circle, pinning to a moving
// transform, spinning, facing the camera, a fixed orientation and groups of points.
#include "GraphKit.h"

#include "platform/camera/Camera.h"
#include "platform/constraint/PositionConstraint.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "visitors/DivinePositionCircle.h"
#include "visitors/DivinePositionLine.h"
#include "visitors/FixedPosition.h"
#include "visitors/GroupOfPosition.h"
#include "visitors/LookAtCamera.h"
#include "visitors/PositionConstrain.h"
#include "visitors/Rotate.h"
#include "visitors/Seat.h"

namespace cretacea::test {
namespace {

constexpr const char* kPlain = "Prefabs/Test/SeatPoint";
constexpr const char* kWithSeat = "Prefabs/Test/SeatPointWithSeat";

class PlacementTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Resources::Register(kPlain, [](Transform* parent) { return CreateObject("SeatPoint", parent); });
    Resources::Register(kWithSeat, [](Transform* parent) {
      GameObject* go = CreateObject("SeatPoint", parent);
      go->AddComponent<Seat>();
      return go;
    });
  }
  void TearDown() override {
    Resources::Unregister(kPlain);
    Resources::Unregister(kWithSeat);
    EngineFixture::TearDown();
  }
  static std::vector<Vec3> Points(GameObject* holder) {
    std::vector<Vec3> out;
    for (Transform* t : holder->transform()->children()) out.push_back(t->position() - holder->transform()->position());
    return out;
  }
};

bool Near(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Math::Distance(a[i], b[i]) > 1e-4f) return false;
  return true;
}

TEST_F(PlacementTest, LineSeatsGoCentreFirstThenOutInPairs) {
  struct Case {
    int count;
    Axis axis;
    std::vector<Vec3> points;
  } cases[] = {
      {5, Axis::X, {{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {4, 0, 0}, {-4, 0, 0}}},
      {4, Axis::Z, {{0, 0, 2}, {0, 0, -2}, {0, 0, 4}, {0, 0, -4}}},
      {3, Axis::Y, {{0, 0, 0}, {0, 2, 0}, {0, -2, 0}}},
      {1, Axis::X, {{0, 0, 0}}},
      {0, Axis::X, {}},
      {-3, Axis::X, {}},
  };
  for (const Case& c : cases) {
    World::Current().BeginBuild();
    GameObject* holder = CreateObject("Row");
    holder->transform()->SetPosition({10, 1, -3});
    holder->transform()->SetEulerAngles({0, 45, 0});
    auto* line = holder->AddComponent<DivinePositionLine>();
    line->Axis = c.axis;
    line->distanceFromCenter = 2.f;
    line->numberOfPos = c.count;
    line->seatTemplate = kWithSeat;
    World::Current().EndBuild();
    EXPECT_TRUE(Near(Points(holder), c.points)) << c.count;
    for (Transform* t : holder->transform()->children()) {
      EXPECT_EQ(t->gameObject()->GetComponents<Seat>().size(), 2u);  // always a new one
      EXPECT_LT(Math::Angle(t->rotation(), Math::Identity()), 0.01f);
    }
  }
}

TEST_F(PlacementTest, CircleSeatsStepInWholeDegreesAndFaceTheObjectsForward) {
  GameObject* holder = CreateObject("Wheel");
  holder->transform()->SetPosition({1, 2, 3});
  holder->transform()->SetEulerAngles({0, 90, 0});
  World::Current().BeginBuild();
  auto* circle = holder->AddComponent<DivinePositionCircle>();
  circle->numberOfPosition = 7;
  circle->distanceFromCenter = 4.f;
  circle->seatTemplate = kPlain;
  World::Current().EndBuild();
  std::vector<Vec3> expected;
  for (int i = 0; i < 7; ++i) {
    float a = float(i * 51) * Math::kDeg2Rad;  // 360 / 7 = 51: the last gap is 54 degrees
    expected.push_back({std::sin(a) * 4.f, 0.f, std::cos(a) * 4.f});
  }
  EXPECT_TRUE(Near(Points(holder), expected));
  for (Transform* t : holder->transform()->children()) {
    EXPECT_EQ(t->gameObject()->GetComponents<Seat>().size(), 1u);
    EXPECT_LT(Math::Angle(t->rotation(), Math::LookRotation({1, 0, 0})), 0.01f);
  }

  struct Case {
    int count;
    const char* path;
    size_t points;
    size_t seatsEach;
  } cases[] = {{3, kWithSeat, 3, 1}, {0, kPlain, 0, 0}, {-2, kPlain, 0, 0}};
  for (const Case& c : cases) {
    GameObject* h = CreateObject("Other");
    World::Current().BeginBuild();
    auto* ci = h->AddComponent<DivinePositionCircle>();
    ci->numberOfPosition = c.count;
    ci->distanceFromCenter = 1.f;
    ci->seatTemplate = c.path;
    World::Current().EndBuild();
    EXPECT_EQ(size_t(h->transform()->childCount()), c.points);
    for (Transform* t : h->transform()->children())
      EXPECT_EQ(t->gameObject()->GetComponents<Seat>().size(), c.seatsEach);
  }
}

TEST_F(PlacementTest, AMissingSeatTemplateIsLoggedAndLaysOutNothing) {
  LogCapture cap;
  World::Current().BeginBuild();
  GameObject* holder = CreateObject("Row");
  auto* line = holder->AddComponent<DivinePositionLine>();
  line->numberOfPos = 3;
  line->seatTemplate = "Prefabs/Nope";
  World::Current().EndBuild();
  EXPECT_EQ(holder->transform()->childCount(), 0);
  EXPECT_EQ(cap.Count(LogLevel::Error, "Prefabs/Nope"), 1);
}

TEST_F(PlacementTest, SeatsHideTheirMarkerMesh) {
  GameObject* go = CreateObject("Seat");
  auto* r = go->AddComponent<Renderer>();
  go->AddComponent<Seat>();
  host.Step();
  EXPECT_FALSE(r->visible());
}

TEST_F(PlacementTest, PinningAddsSourcesAndUnpinningRemovesOnlyTheFirst) {
  GameObject* seatA = CreateObject("SeatA");
  GameObject* seatB = CreateObject("SeatB");
  seatA->transform()->SetPosition({5, 0, 0});
  seatB->transform()->SetPosition({5, 0, 10});
  GameObject* rider = CreateObject("Rider");
  auto* constraint = rider->AddComponent<PositionConstraint>();
  auto* pin = rider->AddComponent<PositionConstrain>();
  ASSERT_EQ(pin->_positionConstraint.Get(), constraint);

  pin->SetSource(seatA->transform(), {0, 1, 0});
  host.Step();
  EXPECT_EQ(rider->transform()->position(), Vec3(5, 1, 0));
  seatA->transform()->SetPosition({6, 0, 0});
  host.Step();
  EXPECT_EQ(rider->transform()->position(), Vec3(6, 1, 0));

  pin->SetSource(seatB->transform(), {0, 2, 0});
  EXPECT_EQ(constraint->sourceCount(), 2);
  pin->RemoveTargetPositionConstraint();
  ASSERT_EQ(constraint->sourceCount(), 1);
  EXPECT_EQ(constraint->GetSource(0).source.Get(), seatB->transform());
  pin->RemoveTargetPositionConstraint();
  pin->RemoveTargetPositionConstraint();  // nothing left: no complaint
  EXPECT_EQ(constraint->sourceCount(), 0);

  // Without a constraint on its object, pinning does nothing.
  GameObject* loose = CreateObject("Loose");
  auto* none = loose->AddComponent<PositionConstrain>();
  none->SetSource(seatA->transform(), {});
  none->RemoveTargetPositionConstraint();
  host.Step();
  EXPECT_EQ(loose->transform()->position(), Vec3(0.f));
}

TEST_F(PlacementTest, OrientationComponents) {
  // Spinning: 100 degrees a second about the vertical axis, from the angles it started with.
  GameObject* spinner = CreateObject("Spinner");
  spinner->transform()->SetEulerAngles({10, 20, 0});
  auto* rot = spinner->AddComponent<Rotate>();
  host.Step(30);
  EXPECT_NEAR(rot->angle.y, 20.f + 50.f, 1e-3f);
  EXPECT_NEAR(rot->angle.x, 10.f, 1e-3f);
  EXPECT_LT(Math::Angle(spinner->transform()->rotation(), Math::Euler(10, 70, 0)), 0.05f);

  // A fixed orientation ignores the parent's turning.
  GameObject* parent = CreateObject("Parent");
  GameObject* child = CreateObject("Child", parent->transform());
  child->transform()->SetLocalEulerAngles({0, 30, 0});
  child->AddComponent<FixedPosition>();
  parent->transform()->SetEulerAngles({0, 90, 0});
  host.Step();
  EXPECT_LT(Math::Angle(child->transform()->rotation(), Math::Euler(0, 30, 0)), 0.01f);

  // Facing the camera, once.
  GameObject* cam = CreateObject("Main Camera");
  cam->SetTag(Camera::kMainCameraTag);
  cam->transform()->SetPosition({0, 10, -10});
  cam->AddComponent<Camera>();
  GameObject* sign = CreateObject("Sign");
  sign->AddComponent<LookAtCamera>();
  host.Step();
  EXPECT_LT(Math::Angle(sign->transform()->rotation(), Math::LookRotation({0, 10, -10})), 0.01f);
  cam->transform()->SetPosition({10, 0, 0});
  host.Step();
  EXPECT_LT(Math::Angle(sign->transform()->rotation(), Math::LookRotation({0, 10, -10})), 0.01f);

  // A group collects its marked points.
  World::Current().BeginBuild();
  GameObject* group = CreateObject("Group");
  CreateObject("P1", group->transform())->AddComponent<SpherePosition>();
  CreateObject("Other", group->transform());
  CreateObject("P2", CreateObject("Nested", group->transform())->transform())->AddComponent<SpherePosition>();
  auto* g = group->AddComponent<GroupOfPosition>();
  World::Current().EndBuild();
  ASSERT_EQ(g->SpherePositions().size(), 2u);
  EXPECT_EQ(g->SpherePositions()[0]->gameObject()->name(), "P1");
  EXPECT_EQ(g->SpherePositions()[1]->gameObject()->name(), "P2");
}

}  // namespace
}  // namespace cretacea::test
