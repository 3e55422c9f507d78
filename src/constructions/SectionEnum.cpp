// Member names of the park sections.
#include "constructions/SectionEnum.h"

namespace cretacea {

bool IsDefined(SectionEnum section) {
  auto v = static_cast<std::int32_t>(section);
  return v >= 0 && v <= 8;
}

std::string ToString(SectionEnum section) {
  auto v = static_cast<std::int32_t>(section);
  if (!IsDefined(section)) return std::to_string(v);
  return "Section" + std::to_string(v + 1);
}

}  // namespace cretacea
