// Snow on the snowy islands.
#include "core/SnowFx.h"

#include "core/GameDataManager.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Switches the snow object off, then on again when the current island count is 2 or 5; without a
// snow object it does nothing.
void SnowFx::Start() {
  GameObject* snow = snowFx.Get();
  if (!snow) return;
  snow->SetActive(false);
  const int islands = GameDataManager::currentAmountIsland();
  if (islands == 2 || islands == 5) snow->SetActive(true);
}

}  // namespace cretacea
