// Field-level reading of JSON data assets.
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

#include <cmath>

namespace cretacea {
namespace {

// Walks a parsed document one node at a time, each step producing a reader whose path is extended
// by the field or index taken. The JsonValue readers check the node's type and range before
// converting it, and call back into the reader when it does not fit. All failures end in Fail,
// which throws, so code after a failed check never runs.
std::string_view Described(const nlohmann::json& node) {
  switch (node.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

// Whole numbers written as 3.0 still count as integers; beyond 2^53 a double is no longer exact.
bool IsWholeDouble(double d) { return std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0; }

}  // namespace

// Keeps a pointer to the node, not a copy, so a temporary must not be passed as the node.
JsonReader::JsonReader(const nlohmann::json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

std::string JsonReader::FieldPath(std::string_view field) const {
  if (field.empty()) return path_;
  if (path_.empty()) return std::string(field);
  return fmt::format("{}.{}", path_, field);
}

const nlohmann::json* JsonReader::Find(std::string_view field) const {
  if (!node_->is_object()) FailType("an object");
  auto it = node_->find(field);
  // Null counts as absent here, which is what lets an optional field written as null take its
  // default.
  if (it == node_->end() || it->is_null()) return nullptr;
  return &*it;
}

bool JsonReader::Has(std::string_view field) const { return Find(field) != nullptr; }

JsonReader JsonReader::At(std::string_view field) const {
  if (!node_->is_object()) FailType("an object");
  auto it = node_->find(field);
  // Only a missing key fails here. A null is passed on, so the error can say "expected a number,
  // got null" at the field's own path.
  if (it == node_->end()) Fail(field, "missing required field");
  return JsonReader(*it, file_, FieldPath(field));
}

JsonReader JsonReader::Child(std::string_view field) const {
  JsonReader child = At(field);
  if (!child.Json().is_object()) child.FailType("an object");
  return child;
}

std::vector<JsonReader> JsonReader::Array(std::string_view field) const { return At(field).Elements(); }

std::vector<JsonReader> JsonReader::Elements() const {
  if (!node_->is_array()) FailType("an array");
  std::vector<JsonReader> out;
  out.reserve(node_->size());
  for (std::size_t i = 0; i < node_->size(); ++i) {
    // Elements of a root array have an empty parent path and read "[0]", "[1]" and so on.
    out.emplace_back((*node_)[i], file_, fmt::format("{}[{}]", path_, i));
  }
  return out;
}

void JsonReader::Require(bool condition, std::string_view field, std::string_view message) const {
  if (!condition) Fail(field, message);
}

void JsonReader::Fail(std::string_view field, std::string_view message) const {
  throw DataError(file_, FieldPath(field), std::string(message));
}

void JsonReader::FailType(std::string_view expected) const {
  Fail("", fmt::format("expected {}, got {}", expected, Described(*node_)));
}

namespace json_detail {

std::int64_t ReadSigned(const JsonReader& at, std::int64_t min, std::int64_t max) {
  const nlohmann::json& v = at.Json();
  auto outOfRange = [&](const std::string& got) {
    at.Fail("", fmt::format("expected an integer from {} to {}, got {}", min, max, got));
  };
  // Must come before the signed read: a value above the int64 maximum would turn negative there.
  // The lower bound needs no check, as callers pass the limits of a signed type, whose minimum is
  // below zero.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) outOfRange(std::to_string(u));
    return static_cast<std::int64_t>(u);
  }
  std::int64_t i = 0;
  if (v.is_number_integer()) {
    i = v.get<std::int64_t>();
  } else if (v.is_number_float() && IsWholeDouble(v.get<double>())) {
    // IsWholeDouble has limited the size to 2^53, so the cast is exact: 3.0 gives 3, while 3.5 is
    // refused as not an integer.
    i = static_cast<std::int64_t>(v.get<double>());
  } else {
    at.FailType("an integer");
  }
  // For an 8-bit target, -128 passes and -129 is refused, so the caller's narrowing cast loses
  // nothing.
  if (i < min || i > max) outOfRange(std::to_string(i));
  return i;
}

std::uint64_t ReadUnsigned(const JsonReader& at, std::uint64_t max) {
  const nlohmann::json& v = at.Json();
  auto outOfRange = [&](const std::string& got) {
    at.Fail("", fmt::format("expected an integer from 0 to {}, got {}", max, got));
  };
  std::uint64_t u = 0;
  // is_number_integer is also true for unsigned nodes, so this test has to come first or valid
  // values would be refused below.
  if (v.is_number_unsigned()) {
    u = v.get<std::uint64_t>();
  } else if (v.is_number_integer()) {
    outOfRange(std::to_string(v.get<std::int64_t>()));  // a negative number
  } else if (v.is_number_float() && IsWholeDouble(v.get<double>())) {
    double d = v.get<double>();
    // Checked before the cast, since converting a negative double to an unsigned type is
    // undefined.
    if (d < 0) outOfRange(fmt::format("{}", d));
    u = static_cast<std::uint64_t>(d);
  } else {
    at.FailType("an integer");
  }
  if (u > max) outOfRange(std::to_string(u));
  return u;
}

}  // namespace json_detail

bool JsonValue<bool>::Read(const JsonReader& at) {
  if (!at.Json().is_boolean()) at.FailType("a boolean");
  return at.Json().get<bool>();
}

double JsonValue<double>::Read(const JsonReader& at) {
  // Integers are accepted too, so a field may be written as 3 or 3.0.
  if (!at.Json().is_number()) at.FailType("a number");
  return at.Json().get<double>();
}

float JsonValue<float>::Read(const JsonReader& at) {
  double d = JsonValue<double>::Read(at);
  // Converting a double beyond float's range is undefined, so 1e39 is refused; extra digits are
  // merely rounded.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    at.Fail("", fmt::format("number {} is too large", d));
  }
  return static_cast<float>(d);
}

std::string JsonValue<std::string>::Read(const JsonReader& at) {
  if (!at.Json().is_string()) at.FailType("a string");
  return at.Json().get<std::string>();
}

}  // namespace cretacea
