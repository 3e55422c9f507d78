// Leaving the idle state.
#include "visitors/WaterDinoIdle.h"

#include "platform/animator/Animator.h"
#include "platform/object/GameObject.h"
#include "visitors/AdditionalGuestManager.h"

namespace cretacea {

// Looks up the guest manager above the animator on exit and keeps it once found, then allows
// roaring through it; without a manager only the animator's flag is cleared.
void WaterDinoIdle::OnStateExit(Animator& animator) {
  if (!_additionalGuestManager.Get())
    _additionalGuestManager =
        Ref<AdditionalGuestManager>(animator.gameObject()->GetComponentInParent<AdditionalGuestManager>());
  if (AdditionalGuestManager* m = _additionalGuestManager.Get()) m->SetIsCanRoar(true);
  animator.SetBool(IsCanIdle, false);
}

}  // namespace cretacea
