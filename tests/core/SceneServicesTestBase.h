// Shared fixture for the park's scene services (camera, audio, effects, island look, device setup): the
// game-state fixture plus a known screen, an empty text table and a camera looking straight down.
#pragma once

#include "CoreTestBase.h"

#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"

namespace cretacea::test {

class SceneServicesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Localization::Reset();
    Screen::SetSize(1000, 1000);
  }
  void TearDown() override {
    AudioToolkit::Current().ClearClips();
    Localization::Reset();
    CoreTest::TearDown();
  }

  // An orthographic camera at `position` looking down the y axis: world x runs along the screen's x,
  // world z along its y. With size 5 on the 1000 x 1000 screen one world unit is 100 pixels.
  Camera* MakeTopDownCamera(const Vec3& position = Vec3(0.f, 50.f, 0.f), float size = 5.f) {
    GameObject* go = CreateObject("Main Camera");
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(Vec3(90.f, 0.f, 0.f));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = size;
    return cam;
  }

  // Text table of two languages built in code.
  static void UseTable(const std::string& csv) { Localization::SetTable(LocalizationTable::LoadText(csv)); }
};

}  // namespace cretacea::test
