// The kind of device the game runs on; some behaviour (the back key) exists only on phones of one kind.
#pragma once

#include <string_view>

namespace cretacea {

enum class Platform { Android, IPhone, Desktop };

std::string_view PlatformName(Platform p);

}  // namespace cretacea
