// Facing the park camera; the park camera is the scene's main camera.
#include "visitors/LookAtCamera.h"

#include "platform/camera/Camera.h"
#include "platform/object/Transform.h"

namespace cretacea {

void LookAtCamera::Start() {
  if (Camera* cam = Camera::main()) transform()->LookAt(cam->transform()->position());
}

}  // namespace cretacea
