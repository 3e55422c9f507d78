// Grow-in on enable, shrink-out on disable, the group shrink of a model's pieces and the tap bounce.
#include "SceneServicesTestBase.h"

#include "core/ScaleEffect.h"
#include "core/ScaleEffectGroup.h"
#include "core/ShakeAnim.h"
#include "platform/invoke/MethodRegistry.h"

namespace cretacea::test {
namespace {

using ScaleEffectTest = SceneServicesTest;

TEST_F(ScaleEffectTest, GrowsInToItsOwnSizeAndShrinksWhenDisabled) {
  GameObject* tree = CreateObject("Tree");
  tree->transform()->SetLocalScale(Vec3(2.f));
  tree->AddComponent<ScaleEffect>();
  EXPECT_EQ(tree->transform()->localScale(), Vec3(0.f)) << "starts from nothing";
  host.RunFor(1.2);  // at most 0.5 s of delay and 0.6 s of growth
  EXPECT_EQ(tree->transform()->localScale(), Vec3(2.f));

  tree->SetActive(false);
  host.RunFor(0.4);
  // Shown again in the middle of its shrink: it grows to its full size, not to the size it had shrunk to.
  tree->SetActive(true);
  host.RunFor(1.2);
  EXPECT_EQ(tree->transform()->localScale(), Vec3(2.f));

  tree->SetActive(false);
  host.RunFor(0.7);
  EXPECT_EQ(tree->transform()->localScale(), Vec3(0.f));
}

TEST_F(ScaleEffectTest, AGroupGivesItsPiecesTheEffectAndShrinksThemAll) {
  GameObject* model = CreateObject("OldModel");
  GameObject* a = CreateObject("Roof", model->transform());
  GameObject* b = CreateObject("Wall", model->transform());
  b->AddComponent<ScaleEffect>();
  host.RunFor(1.2);
  World::Current().BeginBuild();
  auto* group = model->AddComponent<ScaleEffectGroup>();
  group->lstObject = {Ref<GameObject>(a), Ref<GameObject>(), Ref<GameObject>(b)};
  World::Current().EndBuild();
  EXPECT_NE(a->GetComponent<ScaleEffect>(), nullptr);
  EXPECT_EQ(b->GetComponents<ScaleEffect>().size(), 1u) << "a piece that has one gets no second";
  host.RunFor(1.2);
  EXPECT_EQ(a->transform()->localScale(), Vec3(1.f));

  group->ScaleDownAllObject();
  host.RunFor(1.2);
  EXPECT_EQ(a->transform()->localScale(), Vec3(0.f));
  EXPECT_EQ(b->transform()->localScale(), Vec3(0.f));
}

TEST_F(ScaleEffectTest, TheTapBounceGoesUpAndComesBackToOne) {
  GameObject* sign = CreateObject("Sign");
  auto* shake = sign->AddComponent<ShakeAnim>();
  ASSERT_TRUE(MethodRegistry::Call(*shake, "ShakeAnimation"));
  host.RunFor(0.2);
  EXPECT_NEAR(sign->transform()->localScale().x, 1.1f, 1e-4f);
  host.RunFor(0.25);
  EXPECT_NEAR(sign->transform()->localScale().x, 1.f, 1e-6f);
}

}  // namespace
}  // namespace cretacea::test
