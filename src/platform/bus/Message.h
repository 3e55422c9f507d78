// A message on the bus: a name and an optional payload (none, a boxed enum, an int, a float, a tuple,
// a string map, an object handle), read back with typed getters that answer none on a mismatch.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace cretacea {

using StringMap = std::map<std::string, std::string>;

struct Message {
  std::string_view name;
  const std::any* payload = nullptr;

  bool HasPayload() const { return payload && payload->has_value(); }

  template <typename T>
  std::optional<T> Get() const {
    if (!payload) return std::nullopt;
    if (const T* p = std::any_cast<T>(payload)) return *p;
    return std::nullopt;
  }
  // An integer payload; a boxed enum also reads as its integer value when it was sent as int.
  std::optional<int> GetInt() const { return Get<int>(); }
  std::optional<float> GetFloat() const {
    if (auto f = Get<float>()) return f;
    if (auto d = Get<double>()) return static_cast<float>(*d);
    return std::nullopt;
  }
  std::optional<std::string> GetString() const { return Get<std::string>(); }
  std::optional<StringMap> GetMap() const { return Get<StringMap>(); }
};

}  // namespace cretacea
