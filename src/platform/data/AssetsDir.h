// Where the game's assets folder is.
#pragma once

#include <filesystem>

namespace cretacea {

// $CRETACEA_ASSETS when set; else the source tree's assets folder when this build has one; else ./assets.
std::filesystem::path AssetsDir();

}  // namespace cretacea
