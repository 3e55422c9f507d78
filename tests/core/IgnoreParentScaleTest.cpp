// A child keeps its own size while its parent scales, and is left alone while the parent is at zero.
#include "SceneServicesTestBase.h"

#include "core/IgnoreParentScale.h"

#include <cmath>

namespace cretacea::test {
namespace {

using IgnoreParentScaleTest = SceneServicesTest;

TEST_F(IgnoreParentScaleTest, KeepsTheRecordedSizeAgainstTheParentsScale) {
  GameObject* parent = CreateObject("Model");
  GameObject* label = CreateObject("Label", parent->transform());
  label->transform()->SetLocalScale({1.f, 2.f, 1.f});
  auto* keep = label->AddComponent<IgnoreParentScale>();
  keep->Parent = Ref<Transform>(parent->transform());
  host.Step();
  EXPECT_FLOAT_EQ(keep->FixeScaleY, 2.f);

  parent->transform()->SetLocalScale(Vec3(2.f));
  host.Step();
  EXPECT_EQ(label->transform()->localScale(), Vec3(0.5f, 1.f, 0.5f));
  EXPECT_NEAR(label->transform()->lossyScale().y, 2.f, 1e-5f);

  parent->transform()->SetLocalScale({0.f, 0.f, 0.f});  // a model shrunk away
  host.Step();
  Vec3 s = label->transform()->localScale();
  EXPECT_EQ(s, Vec3(0.5f, 1.f, 0.5f)) << "left as it was";
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));

  parent->transform()->SetLocalScale(Vec3(4.f));
  host.Step();
  EXPECT_EQ(label->transform()->localScale(), Vec3(0.25f, 0.5f, 0.25f));
}

}  // namespace
}  // namespace cretacea::test
