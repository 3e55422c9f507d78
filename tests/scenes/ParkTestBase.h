// The whole game in a test: a fresh engine on an in-memory store, a fake wall clock and seeded random
// numbers, opened as the executable opens it, then played at the game's fixed frame step.
#pragma once

#include "ServicesTestBase.h"

#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Shape.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace cretacea::test {

// True when `point` lies over the flat layout object `name` (a plane or slab, in its own frame).
inline bool OnGround(const char* name, const Vec3& point) {
  GameObject* go = World::Current().Find(name);
  if (!go || !go->GetComponent<Shape>()) return false;
  const Vec3 local = go->transform()->InverseTransformPoint(Vec3(point.x, go->transform()->position().y, point.z));
  const Vec3 half = go->GetComponent<Shape>()->size * 0.5f;
  return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

class ParkTest : public ServicesTest<> {
 protected:
  explicit ParkTest(std::uint32_t seed) : ServicesTest(seed) {}

  void SetUp() override {
    ServicesTest::SetUp();
    RegisterScenes();
    Localization::Load();
  }

  // Opens the game as the executable does and waits for the park, then runs the park's start steps.
  void OpenGame() {
    SceneManager::Current().LoadSceneNow(FirstScene());
    ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 2.0));
    host.Step();
  }
};

}  // namespace cretacea::test
