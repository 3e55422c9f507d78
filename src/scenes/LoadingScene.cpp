// Assembly of the "Loading" scene.
#include "scenes/LoadingScene.h"

#include "core/LoadingAnim.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "platform/ui/UiComponents.h"
#include "scenes/LoadingOverlay.h"
#include "ui/UiSprites.h"

namespace cretacea {

void BuildLoadingScene() {
  RegisterUiComponents();
  UiSprites::Register();
  ObjectRecipe canvas;
  canvas.name = "LoadingCanvas";
  canvas.components = {{"RectTransform", nlohmann::json::object()}, {"Canvas", {{"sortingOrder", 100}}}};
  // The text starts empty; the animation writes it in the player's language.
  canvas.Child(LoadingOverlayRecipe("LoadingAnim", "LoadingAnimTxt", ""));
  GameObject* root = SceneFile::Build(canvas, nullptr, "(loading scene)");
  root->FindChildByName("LoadingAnim")->AddComponent<LoadingAnim>();
}

}  // namespace cretacea
