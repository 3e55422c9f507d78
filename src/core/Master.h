// A scene helper: actions after a delay on a host component (they die with it), lookups of scene
// objects by name, object templates by resource path and waits in real time.
#pragma once

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cretacea {

class GameObject;

class Master final : public Component {
 public:
  // The newest Master.
  static Master* instance();

  void Awake() override;

  // Runs `onComplete` once after `time` seconds in a routine on `host` (on `instance` when host is null);
  // in real time when isRunWithoutTimeSale, else in game time. The action is dropped when its host
  // dies first; nothing happens without a host.
  static void WaitAndDo(float time, std::function<void()> onComplete, Component* host = nullptr,
                        bool isRunWithoutTimeSale = false);
  // With a parent: the first object of that name depth-first from the parent itself, inactive ones
  // included. Without: the first loaded object of that name. nullptr when none matches.
  static GameObject* GetChildByName(GameObject* parent, std::string_view childName);
  // The resource path "Prefabs/" + path when such a template exists, to instantiate; none otherwise.
  static std::optional<std::string> GetGameObjectInPrefabs(std::string_view path);
  // Ends once the real time since start-up has moved on by `time` seconds.
  static Routine WaitForRealSeconds(float time);
};

}  // namespace cretacea
