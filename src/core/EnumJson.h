// Reading the game's kinds from data assets: the asset stores the number, which must name a member.
#pragma once

#include "platform/data/JsonReader.h"

#include <concepts>
#include <fmt/format.h>
#include <type_traits>

namespace cretacea {

// Every kind of the game declares IsDefined next to its enumeration.
template <class E>
concept GameKind = std::is_enum_v<E> && requires(E e) {
  { IsDefined(e) } -> std::same_as<bool>;
};

template <GameKind E>
struct JsonValue<E> {
  static E Read(const JsonReader& at) {
    auto raw = JsonValue<std::underlying_type_t<E>>::Read(at);
    E value = static_cast<E>(raw);
    if (!IsDefined(value)) at.Fail("", fmt::format("{} is not a known kind", raw));
    return value;
  }
};

}  // namespace cretacea
