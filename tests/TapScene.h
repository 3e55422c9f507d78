// The scene the pointer tests tap into: a 1000 x 1000 pixel screen over a 10 x 10 world window centred
// on the origin (100 pixels per unit), seen by the main camera, and the pointer router.
#pragma once

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"

namespace cretacea::test {

inline PointerRouter* MakeTapScene() {
  Screen::SetSize(1000, 1000);
  GameObject* camGo = CreateObject("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5.f;
  return CreateObject("EventSystem")->AddComponent<PointerRouter>();
}

}  // namespace cretacea::test
