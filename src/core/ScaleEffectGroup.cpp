// Every managed piece gets a scale effect; all shrink on request.
#include "core/ScaleEffectGroup.h"

#include "core/ScaleEffect.h"
#include "platform/object/GameObject.h"

namespace cretacea {

void ScaleEffectGroup::Awake() {
  for (const Ref<GameObject>& r : lstObject) {
    if (GameObject* go = r.Get(); go && !go->GetComponent<ScaleEffect>()) go->AddComponent<ScaleEffect>();
  }
}

void ScaleEffectGroup::ScaleDownAllObject() {
  for (const Ref<GameObject>& r : lstObject) {
    GameObject* go = r.Get();
    if (ScaleEffect* effect = go ? go->GetComponent<ScaleEffect>() : nullptr) effect->ScaleDown(true);
  }
}

}  // namespace cretacea
