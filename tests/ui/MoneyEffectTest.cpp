// The floating money text: "+" and the amount, turned away from the park camera, rising 15 units while
// it fades over 1.5 s, then gone from the scene.
#include "HudTestBase.h"

#include "core/CameraHandler.h"
#include "platform/camera/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/MoneyEffect.h"

namespace cretacea::test {
namespace {

// Three runs of 0.75, 0.72 and 0.1 s look at the text halfway through its 1.5 s life, 0.03 s
// before the end and 0.07 s after it.
TEST_F(HudTest, AMoneyTextRisesFifteenFadesAndLeavesNothing) {
  GameObject* cameraObject = CreateObject("Main Camera");
  cameraObject->SetTag(Camera::kMainCameraTag);
  cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<CameraHandler>();
  MoneyEffect::RegisterTemplate();
  host.Step();
  // Counted after the template is registered and a step has run, so the camera and whatever
  // registration leaves in the scene belong to the baseline, not to the effect.
  const size_t objectsBefore = World::Current().FindObjectsOfType<Transform>(true).size();

  const Vec3 at(10.f, 4.f, -3.f);
  GameObject* go = Resources::Instantiate(MoneyEffect::kTemplate, at);
  ASSERT_NE(go, nullptr);
  MoneyEffect* effect = go->GetComponent<MoneyEffect>();
  ASSERT_NE(effect, nullptr);
  effect->StartEffect(1500.0);
  Label* label = go->GetComponentInChildren<Label>();
  EXPECT_EQ(label->text(), "+" + EconomyManager::ConvertToFormatCurrency(1500.0));
  // This runs from the camera to the text: a world text reads the right way round when its forward
  // axis points away from the viewer. A dot product above 0.999 allows about 2.6 degrees of error.
  const Vec3 sight = glm::normalize(at - cameraObject->transform()->position());
  EXPECT_GT(glm::dot(go->transform()->forward(), sight), 0.999f) << "it faces along the camera's line of sight";

  // The reference turns false once the object is destroyed, so it is asserted before go and label
  // are used again after time has passed.
  Ref<GameObject> ref(go);
  host.RunFor(0.75);
  ASSERT_TRUE(ref);
  const float midY = go->transform()->position().y;
  EXPECT_GT(midY, at.y + 7.5f) << "the default curve eases out";
  EXPECT_LT(midY, at.y + 15.f);
  EXPECT_GT(label->color.w, 0.f);
  EXPECT_LT(label->color.w, 1.f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, at.x);
  host.RunFor(0.72);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(go->transform()->position().y, at.y + 15.f, 0.05f);
  host.RunFor(0.1);
  EXPECT_FALSE(ref) << "destroyed when the fade ends";
  EXPECT_EQ(World::Current().FindObjectsOfType<Transform>(true).size(), objectsBefore) << "nothing left behind";
}

TEST_F(HudTest, TheParkTemplateIsAWorldCanvasWithItsLabel) {
  MoneyEffect::RegisterTemplate();
  GameObject* go = Resources::Instantiate(MoneyEffect::kTemplate, Vec3(0.f));
  ASSERT_NE(go, nullptr);
  ASSERT_NE(go->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(go->GetComponent<Canvas>()->mode, CanvasMode::WorldSpace);
  EXPECT_NE(go->GetComponentInChildren<Label>(), nullptr);
  // Without a park camera it still runs its course.
  go->GetComponent<MoneyEffect>()->StartEffect(3.0);
  // 1.6 s is just past the 1.5 s life, so the text must be gone by then.
  Ref<GameObject> ref(go);
  host.RunFor(1.6);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace cretacea::test
