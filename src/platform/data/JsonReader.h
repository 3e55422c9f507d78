// Field-level reading of JSON data assets: every failure names the file and the field's full path.
#pragma once

#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cretacea {

class JsonReader;

// How a value of type T is read from the node a reader stands on. Specialised below for bool, the
// integer types, float, double, std::string and std::vector of those; JsonGlm.h adds glm::vec3. A data
// record can specialise it too, which makes Get<Record> and Get<std::vector<Record>> work.
template <class T>
struct JsonValue;

// A view of one node of a parsed document (which must outlive the reader), with the file name and the
// path of the node ("lstLevel[3]") kept for error messages.
class JsonReader {
 public:
  JsonReader(const nlohmann::json& node, std::string file, std::string path = "");

  const nlohmann::json& Json() const { return *node_; }
  const std::string& File() const { return file_; }
  const std::string& Path() const { return path_; }
  // The full path of a field of this node, as error messages show it; "" names the node itself.
  std::string FieldPath(std::string_view field) const;

  // True when the field is present and not null. Fails when this node is not an object.
  bool Has(std::string_view field) const;

  // A required field: missing, null or of the wrong type is an error.
  template <class T>
  T Get(std::string_view field) const {
    return JsonValue<T>::Read(At(field));
  }
  // An optional field: missing or null gives `def`; present but of the wrong type is still an error.
  template <class T>
  T Get(std::string_view field, std::type_identity_t<T> def) const {
    if (!Has(field)) return def;
    return JsonValue<T>::Read(At(field));
  }
  // This node itself as a value.
  template <class T>
  T As() const {
    return JsonValue<T>::Read(*this);
  }

  // A required field that must be an object.
  JsonReader Child(std::string_view field) const;
  // A required field that must be an array; its elements' paths read "field[i]".
  std::vector<JsonReader> Array(std::string_view field) const;
  // The elements of this node, which must be an array.
  std::vector<JsonReader> Elements() const;

  // Raises a DataError on `field` (of this node; "" for the node itself) unless `condition` holds.
  void Require(bool condition, std::string_view field, std::string_view message) const;
  [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
  // Fails with "expected <what>, got <the node's actual type>".
  [[noreturn]] void FailType(std::string_view expected) const;

 private:
  // The reader on a required field (null allowed; the value reader rejects it).
  JsonReader At(std::string_view field) const;
  const nlohmann::json* Find(std::string_view field) const;

  const nlohmann::json* node_;
  std::string file_;
  std::string path_;
};

namespace json_detail {
std::int64_t ReadSigned(const JsonReader& at, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonReader& at, std::uint64_t max);
}  // namespace json_detail

template <>
struct JsonValue<bool> {
  static bool Read(const JsonReader& at);
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonValue<T> {
  static T Read(const JsonReader& at) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<T>(json_detail::ReadSigned(at, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      return static_cast<T>(json_detail::ReadUnsigned(at, std::numeric_limits<T>::max()));
    }
  }
};

template <>
struct JsonValue<double> {
  static double Read(const JsonReader& at);
};

template <>
struct JsonValue<float> {
  static float Read(const JsonReader& at);
};

template <>
struct JsonValue<std::string> {
  static std::string Read(const JsonReader& at);
};

template <class T>
struct JsonValue<std::vector<T>> {
  static std::vector<T> Read(const JsonReader& at) {
    std::vector<T> out;
    for (const JsonReader& element : at.Elements()) out.push_back(JsonValue<T>::Read(element));
    return out;
  }
};

}  // namespace cretacea
