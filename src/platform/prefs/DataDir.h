// Where the player's own data (the preference file) lives.
#pragma once

#include <filesystem>

namespace cretacea {

inline constexpr const char* kPrefsFileName = "prefs.sqlite";

// $XDG_DATA_HOME/cretacea, else $HOME/.local/share/cretacea, else ./cretacea-data.
std::filesystem::path DefaultDataDir();
// DefaultDataDir() / "prefs.sqlite".
std::filesystem::path DefaultPrefsFile();

}  // namespace cretacea
