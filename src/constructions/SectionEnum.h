// The park sections, one per attraction site.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

enum class SectionEnum : std::int32_t {
  Section1 = 0,
  Section2 = 1,
  Section3 = 2,
  Section4 = 3,
  Section5 = 4,
  Section6 = 5,
  Section7 = 6,
  Section8 = 7,
  Section9 = 8,
};

// "Section1" ... "Section9"; a value that is no member reads as its decimal number.
std::string ToString(SectionEnum section);
bool IsDefined(SectionEnum section);

}  // namespace cretacea
