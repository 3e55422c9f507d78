// The attraction popup's level bar between the ticket-price milestones.
#include "ui/GameInParkInfoPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace cretacea::test {
namespace {

// Checks the fill, the next milestone and its index for levels from below the first milestone to
// beyond the last.
TEST(GameInParkInfoPopupTest, TheLevelBarRunsFromOneMilestoneToTheNext) {
  const std::vector<int> d{10, 25, 50};
  struct Case {
    int shown;
    float fill;
    int next;
    int index;
  };
  // Level 20 lies between 10 and 25, so the fill is (20 - 10) / (25 - 10) = 10 / 15. Reaching 10
  // starts the next stretch at 0.
  const Case cases[] = {{1, 0.1f, 10, 0},  {9, 0.9f, 10, 0},  {10, 0.f, 25, 1}, {20, 10.f / 15.f, 25, 1},
                        {49, 24.f / 25.f, 50, 2}, {50, 1.f, 50, 2}, {60, 1.f, 50, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const GameInParkInfoPopup::LevelBar bar = GameInParkInfoPopup::ComputeLevelBar(c.shown, d);
    EXPECT_NEAR(bar.fill, c.fill, 1e-6f);
    EXPECT_EQ(bar.nextMilestone, c.next);
    EXPECT_EQ(bar.milestoneIndex, c.index);
  }
}

TEST(GameInParkInfoPopupTest, EqualOrMissingMilestonesGiveAClampedFill) {
  // Equal milestones leave a span of 0 to divide by.
  const GameInParkInfoPopup::LevelBar same = GameInParkInfoPopup::ComputeLevelBar(10, {10, 10, 20});
  EXPECT_GE(same.fill, 0.f);
  EXPECT_LE(same.fill, 1.f);
  EXPECT_FLOAT_EQ(GameInParkInfoPopup::ComputeLevelBar(3, {}).fill, 0.f);
}

}  // namespace
}  // namespace cretacea::test
