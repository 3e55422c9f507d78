// A preference store that lives in memory only, for tests.
#pragma once

#include "platform/prefs/Prefs.h"

#include <functional>
#include <map>
#include <variant>

namespace cretacea {

// Implements the preference interface over a single map, so values last only as long as the object
// and Flush has nothing to do. FindInt and ValueAsText replace the base versions, which need
// several look-ups.
class MemoryPrefs : public Prefs {
 public:
  int GetInt(std::string_view key, int def = 0) override;
  std::string GetString(std::string_view key, std::string_view def = "") override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Flush() override {}
  std::optional<int> FindInt(std::string_view key) override;
  std::optional<std::string> ValueAsText(std::string_view key) override;

 private:
  // The transparent std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace cretacea
