// Loading JSON data assets: a file that cannot be read or parsed is a DataError naming file and line.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace cretacea {

nlohmann::json LoadJsonFile(const std::filesystem::path& file);
// Parses text that came from `fileName` (used in error messages only).
nlohmann::json ParseJson(std::string_view text, const std::string& fileName);

}  // namespace cretacea
