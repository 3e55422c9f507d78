// The car park's popup on the park's screen canvas.
#include "scenes/BackupCarParkPopup.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "ui/CarParkInfoPopup.h"

#include <nlohmann/json.hpp>

namespace cretacea {

GameObject* BuildCarParkPopup() {
  GameObject* canvas = World::Current().Find("Canvas");
  if (!canvas) {
    Log::Error("The car park popup has no screen \"Canvas\" to live on");
    return nullptr;
  }
  ObjectRecipe popup;
  popup.name = "CarParkInfoPopup";
  popup.components = {{"RectTransform", {{"stretch", true}}}};
  ObjectRecipe occupied;
  occupied.name = CarParkInfoPopup::kOccupiedTextName;
  occupied.components = {{"RectTransform", nlohmann::json::object()}, {"Label", {{"text", "0"}, {"fontSize", 36.f}}}};
  // The content stays hidden until the popup opens.
  ObjectRecipe group;
  group.name = "PopupGroup";
  group.active = false;
  group.components = {{"RectTransform", nlohmann::json::object()}};
  group.Child(occupied);
  popup.Child(group);
  GameObject* go = SceneFile::Build(popup, canvas->transform(), "(car park popup)");
  go->AddComponent<CarParkInfoPopup>();
  return go;
}

}  // namespace cretacea
