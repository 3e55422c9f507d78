// Assembly of the "Loading" scene.
#include "scenes/LoadingScene.h"

#include "core/LoadingAnim.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"

namespace cretacea {

void BuildLoadingScene() {
  GameObject* overlay = CreateObject("LoadingCanvas");
  GameObject* anim = CreateObject("LoadingAnim", overlay->transform());
  anim->AddComponent<LoadingAnim>();
  GameObject* label = CreateObject("LoadingAnimTxt", anim->transform());
  label->AddComponent<Label>();
}

}  // namespace cretacea
