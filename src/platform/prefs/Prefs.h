// The preference store: the player's saved progress and settings, as keys holding an int or a text.
#pragma once

#include <optional>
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

  // The int `key` holds; none when it is absent or holds something else (one look-up, where GetInt
  // cannot tell a stored default from a missing or foreign value).
  virtual std::optional<int> FindInt(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    const int a = GetInt(key, 0);
    if (a != 0 || GetInt(key, 1) == 0) return a;
    return std::nullopt;
  }
  // The value of `key` written out as text whatever it holds: a text as it is, an int in decimal. A file
  // may also hold kinds the game never writes: a real comes as its shortest round-trip text, bytes as
  // they are. None when the key is absent.
  virtual std::optional<std::string> ValueAsText(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    if (std::optional<int> i = FindInt(key)) return std::to_string(*i);
    return GetString(key);
  }
  // Empty while what is set reaches the player's file; otherwise why it does not (the store keeps this
  // session in memory only, or a write or the last flush failed). Read it after a Flush.
  virtual std::string SaveProblem() { return {}; }
};

}  // namespace cretacea
