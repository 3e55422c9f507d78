// Builds small navigation graphs in code the way the scene authors them ("Nodes", "Connections",
// bend points as children), and a fresh engine per test.
#pragma once

#include "ServicesTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"
#include "GraphBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {

class EngineFixture : public ServicesTest<> {
 protected:
  EngineFixture() : ServicesTest(1234) {}
};

// Records the answer of one path request and the frame in which it came.
struct Answer {
  bool called = false;
  int64_t frame = -1;
  std::optional<std::vector<GwWaypoint>> path;
  GwPathCallback Callback() {
    return [this](std::optional<std::vector<GwWaypoint>> p) {
      EXPECT_FALSE(called) << "answered twice";
      called = true;
      frame = Time::frameCount();
      path = std::move(p);
    };
  }
};

}  // namespace cretacea::test
