// Ray casts: turned and scaled boxes, spheres, the nearest hit, layer masks, rays from inside.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Casts rays at box and sphere colliders placed in the world and checks hit, distance, point and
// normal. The Box helper builds an object with its pose and collider, after which a test may
// change the collider's fields; the next cast has to see those changes without a frame step. Most
// rays start at z = -10 and point along +Z, so an expected distance is the z of the struck surface
// plus 10. Destroyed colliders leave the cast set only when the host steps.
class PhysicsTest : public EngineTest {
 protected:
  BoxCollider* Box(Vec3 pos, Vec3 euler = {}, Vec3 scale = Vec3(1.f)) {
    GameObject* go = CreateObject("Box");
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    return go->AddComponent<BoxCollider>();
  }
};

TEST_F(PhysicsTest, BoxHitsFollowRotationScaleAndCentre) {
  struct Case {
    Vec3 euler, scale, center, size;
    Ray ray;
    bool hits;
    float distance;
  };
  // A size of 2 reaches 1 to each side, so the front face is at z = -1 and the distance is 9; a
  // ray at x = 1.5 passes by, but with a scale of 3 the side reaches x = 3 and 2.5 hits. Turned by
  // 45 degrees, the box points an edge at the ray, at the square root of 2 from the middle. With
  // the centre at z = 4 the front face is at 3, giving 13.
  const Case cases[] = {
      {{}, Vec3(1), {}, Vec3(2), Ray({0, 0, -10}, {0, 0, 1}), true, 9.f},
      {{}, Vec3(1), {}, Vec3(2), Ray({1.5f, 0, -10}, {0, 0, 1}), false, 0.f},
      {{}, {3, 1, 1}, {}, Vec3(2), Ray({2.5f, 0, -10}, {0, 0, 1}), true, 9.f},  // scaled wide
      {{0, 45, 0}, Vec3(1), {}, Vec3(2), Ray({0, 0, -10}, {0, 0, 1}), true, 10.f - std::sqrt(2.f)},  // a corner first
      {{}, Vec3(1), {0, 0, 4}, Vec3(2), Ray({0, 0, -10}, {0, 0, 1}), true, 13.f},  // centre moved back
      {{}, Vec3(1), {}, Vec3(2), Ray({0, 0, -10}, {0, 0, -1}), false, 0.f},       // pointing away
      {{}, Vec3(1), {}, Vec3(2), Ray({0, 0, 0}, {0, 0, 1}), false, 0.f},          // starts inside
  };
  for (const Case& c : cases) {
    // Removes the previous case's box, which would otherwise still stand in the ray's way.
    Engine::Reset();
    BoxCollider* b = Box({0, 0, 0}, c.euler, c.scale);
    b->center = c.center;
    b->size = c.size;
    RaycastHit hit;
    // Stops the test on a mismatch, since the hit fields below mean something only after a
    // successful cast.
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits) << "origin " << c.ray.origin.x << "," << c.ray.origin.z;
    if (c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
      EXPECT_EQ(hit.collider, b);
      EXPECT_NEAR(glm::length(hit.point - c.ray.GetPoint(c.distance)), 0.f, 1e-4f);
    }
  }
}

TEST_F(PhysicsTest, NormalFacesTheRayOnATurnedBox) {
  // The quarter turn presents one of the box's local X faces to the ray, so the normal comes out
  // as world -Z only if it is turned with the box.
  Box({0, 0, 0}, {0, 90, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-5f);
}

TEST_F(PhysicsTest, SphereRadiusGrowsWithTheLargestScale) {
  GameObject* go = CreateObject("Ball");
  // The largest axis scale, 4, makes the radius 0.5 * 4 = 2 in every direction, also along X where
  // the scale is 1. Rays at 1.9 and 2.1 stand on either side of that limit, and the ray through
  // the middle hits at 10 - 2 = 8.
  go->transform()->SetLocalScale({1, 4, 1});
  auto* s = go->AddComponent<SphereCollider>();
  s->radius = 0.5f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({1.9f, 0, -10}, {0, 0, 1}), hit));
  EXPECT_FALSE(Physics::Raycast(Ray({2.1f, 0, -10}, {0, 0, 1}), hit));
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.distance, 8.f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-5f);
}

TEST_F(PhysicsTest, NearestHitWinsWithinReachAndLayerMask) {
  BoxCollider* nearBox = Box({0, 0, 0});
  BoxCollider* farBox = Box({0, 0, 5});
  nearBox->layer = 3;
  RaycastHit hit;
  Ray ray({0, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, nearBox);
  // The mask has a bit for each layer to be hit; this one has every bit set except number 3, the
  // near box's layer.
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100.f, ~(1u << 3)));
  EXPECT_EQ(hit.collider, farBox) << "the near box's layer is masked out";
  // A reach of 8 ends at z = -2, before the near box begins.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 8.f)) << "out of reach";
  // Two boxes in the same place: the first created wins, whatever the enable order.
  BoxCollider* twin = Box({0, 0, 0});
  nearBox->layer = 0;
  // Switching the collider off and on may move it behind its twin in the cast set, so the tie has
  // to be settled by creation order.
  nearBox->SetEnabled(false);
  nearBox->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_NE(hit.collider, twin);
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveTheCastSet) {
  BoxCollider* b = Box({0, 0, 0});
  EXPECT_EQ(Physics::ColliderCount(), 1u);
  Destroy(b->gameObject());
  // The collider counts until the end of the frame in which its object is destroyed.
  host.Step();
  EXPECT_EQ(Physics::ColliderCount(), 0u);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
}

}  // namespace
}  // namespace cretacea::test
