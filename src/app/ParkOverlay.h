// The text shown over the park until the HUD draws its own: the money figure with its coin.
#pragma once

#include <string>
#include <vector>

namespace cretacea {

std::vector<std::string> ParkOverlayLines();

}  // namespace cretacea
