// The two egg machines of the shop.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class EpicMachineType : std::int32_t {
  NORMAL_MACHINE = 0,
  SPECIAL_MACHINE = 1,
};

// The member name exactly as declared; a value that is no member reads as its decimal number.
std::string ToString(EpicMachineType value);
bool IsDefined(EpicMachineType value);

}  // namespace cretacea
