// The money line, as the game writes money everywhere: its coin tag and the shortened figure.
#include "app/ParkOverlay.h"

#include "core/Common.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"

namespace cretacea {

std::vector<std::string> ParkOverlayLines() {
  return {Common::iconMoney + EconomyManager::ConvertToFormatCurrency(GameDataManager::totalMoney())};
}

}  // namespace cretacea
