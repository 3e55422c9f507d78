// The ambient fade by screen distance.
#include "core/AdjustVolumeWithCameraDistance.h"

#include "core/AudioPlayer.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

#include <algorithm>

namespace cretacea {

// Recomputes the volume of the neighbouring player's latest sound every frame, measured from a
// screen centre that is read once at start.
void AdjustVolumeWithCameraDistance::Start() {
  player_ = Ref<AudioPlayer>(gameObject()->GetComponent<AudioPlayer>());
  centerPos = Vec2(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
}

void AdjustVolumeWithCameraDistance::Update() {
  Camera* camera = Camera::main();
  AudioPlayer* player = player_.Get();
  if (!camera || !player) return;
  Vec3 screen = camera->WorldToScreenPoint(transform()->position());
  objectPos = Vec2(screen.x, screen.y);
  distance = glm::length(objectPos - centerPos);
  AudioToolkit& audio = AudioToolkit::Current();
  if (!player->AudioObject || !audio.IsPlaying(player->AudioObject)) return;
  // With mutiplie at 100, 50 pixels gives 1, 200 gives 0.5 and 401 gives 0. Distance 0 is handled
  // apart to avoid dividing by zero.
  float v = distance > kSilentBeyond ? 0.f : (distance <= 0.f ? 1.f : std::min(1.f, mutiplie / distance));
  audio.SetVolume(player->AudioObject, v);
}

}  // namespace cretacea
