// A preference store that lives in memory only.
#include "platform/prefs/MemoryPrefs.h"

namespace cretacea {

// Keeps preferences in one map from key to an int or a string. Setters replace whatever the key
// held, its type included, and the typed getters never convert: after SetString("a", "5"),
// GetInt("a", 7) gives 7 while ValueAsText("a") gives "5".
int MemoryPrefs::GetInt(std::string_view key, int def) { return FindInt(key).value_or(def); }

std::string MemoryPrefs::GetString(std::string_view key, std::string_view def) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(def);
}

void MemoryPrefs::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefs::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefs::DeleteAll() { values_.clear(); }

std::optional<int> MemoryPrefs::FindInt(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const int* value = std::get_if<int>(&it->second);
  // A stored 0 comes back as an engaged optional, so GetInt returns it rather than its default.
  return value != nullptr ? std::optional<int>(*value) : std::nullopt;
}

std::optional<std::string> MemoryPrefs::ValueAsText(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const int* value = std::get_if<int>(&it->second)) return std::to_string(*value);
  // The variant has two alternatives and the int was ruled out above, so this get finds a string.
  return std::get<std::string>(it->second);
}

}  // namespace cretacea
