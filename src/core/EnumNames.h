// The member names of one of the game's kinds, as one table indexed by the member's value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace cretacea {

// Every kind names its members through one of these: entry v is the name of the member with value v
// (nullptr for a value no member has). A value that is no member reads as its decimal number.
template <typename E, std::size_t N>
class EnumNames {
 public:
  constexpr explicit EnumNames(const std::array<const char*, N>& names) : names_(names) {}

  // The member name, or nullptr.
  constexpr const char* Find(E value) const {
    const auto v = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    return v >= 0 && v < static_cast<std::int64_t>(N) ? names_[static_cast<std::size_t>(v)] : nullptr;
  }
  constexpr bool IsDefined(E value) const { return Find(value) != nullptr; }
  std::string ToString(E value) const {
    if (const char* n = Find(value)) return n;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }

 private:
  std::array<const char*, N> names_;
};

template <typename E, std::size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const char* const (&names)[N]) {
  std::array<const char*, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = names[i];
  return EnumNames<E, N>(a);
}

}  // namespace cretacea
