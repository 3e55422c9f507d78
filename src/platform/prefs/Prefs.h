// The preference store: the player's saved progress and settings, as keys holding an int or a text.
#pragma once

#include <string>
#include <string_view>

namespace cretacea {

// A key holds either an int or a string; setting it with the other type replaces the value, and the
// getter of the type it does not hold returns the default.
class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual int GetInt(std::string_view key, int def = 0) = 0;
  virtual std::string GetString(std::string_view key, std::string_view def = "") = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every value set so far survive a power cut (a set alone survives the game being killed).
  virtual void Flush() = 0;
};

}  // namespace cretacea
