// A build badge at one buildable spot in the park: shown while its attraction can be built now.
#pragma once

#include "core/ConstructionType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class GameObject;

class NotificationConstruction final : public Component {
 public:
  // Set in the scene: the attraction built at this spot.
  ConstructionType constructionType = ConstructionType::WHEEL;
  // The visible badge, the child "GroupObj"; found when the spot starts when not set.
  Ref<GameObject> groupObj;

  void Start() override;
  // Shows or hides the badge (finding it first if the spot has not started yet).
  void Show(bool on);

 private:
  void FindGroup();
};

}  // namespace cretacea
