// A balloon's companion follows it on.
#include "constructions/SubBalloonActivateObject.h"

#include "platform/object/GameObject.h"

namespace cretacea {

void SubBalloonActivateObject::OnEnable() {
  if (GameObject* go = referenceObject.Get()) go->SetActive(true);
}

}  // namespace cretacea
