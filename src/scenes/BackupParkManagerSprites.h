// The park manager's own sprites: the Building rows' two backgrounds, one icon per attraction of the park
// data and one per campaign (the font's colour emoji when it has them, else a painted disc), and the
// campaign tick.
#pragma once

#include <string>
#include <vector>

namespace cretacea {

namespace park_manager_sprites {

inline constexpr const char* kRowLocked = "row_locked";  // background of a row on an island not owned
inline constexpr const char* kRowOpen = "row_open";
inline constexpr const char* kTick = "campaign_tick";

// Registers every sprite (again after the sprite table was cleared).
void Register();
// The icon of the attraction kind with this number, and of campaign 0 to 3.
std::string AttractionIcon(int constructionType);
std::string CampaignIcon(int index);

}  // namespace park_manager_sprites
}  // namespace cretacea
