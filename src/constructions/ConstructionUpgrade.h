// Switches scenery pieces of a construction on as its level rises: at level L every piece of level up
// to L + 1 is on, whether reached now or after a reload, each new one with the level-up firework.
#pragma once

#include <vector>

#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

struct SubObject {
  Ref<GameObject> subObject;  // inactive until its level is reached
  int level = 0;
};

class ConstructionUpgrade : public Component {
 public:
  ConstructionType _constructionType = ConstructionType::CAR_PARK;
  std::vector<SubObject> _subObjects;

  void Awake() override;

 private:
  int CurrentLevel() const;
};

}  // namespace cretacea
