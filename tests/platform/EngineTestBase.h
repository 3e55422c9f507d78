// Shared fixture for engine tests: the injected services (ServicesTestBase.h) and nothing more.
#pragma once

#include "ServicesTestBase.h"

#include <string>
#include <vector>

namespace cretacea::test {

class EngineTest : public ServicesTest<> {};

// Records lifecycle calls into a shared journal.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace cretacea::test
