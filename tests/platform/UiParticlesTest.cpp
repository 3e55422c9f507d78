// Interface particle bursts: a play throws its particles out of the widget's centre and they are drawn
// there, they fly outwards, shrink and fade, die after their life, stop when hidden, repeat a play's
// pattern exactly, and a scene file sets them up.
#include "UiTestBase.h"

#include "platform/data/DataError.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiParticles.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace cretacea::test {
namespace {

// Each test plays a burst on one effect and reads it back in two ways: from the particle list and
// from the quads in the canvas's draw list. Play adds particles, and Advance or the host's frames
// age them until their lifetime is over. The fixture fixes count, life, speed and sizes, so the
// expected numbers follow from these.
class UiParticlesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The draw list counts y downwards: the widget is at 960 - 200 = 760 from the bottom, which is
    // 1920 - 760 = 1160 from the top.
    fx = Widget<UiParticles>("Sparkle", nullptr, {100, -200}, {10, 10});  // centre at list pixels (640, 1160)
    fx->count = 8;
    fx->lifetime = 1.f;
    fx->speed = 300.f;
    fx->startSize = 40.f;
    fx->endSize = 10.f;
  }
  // The centre of quad `i` of the list, and its width along its first edge.
  static Vec2 QuadCentre(const UiDrawList& list, size_t i) {
    Vec2 c(0.f);
    for (size_t k = 0; k < 4; ++k) c += list.vertices[i * 4 + k].pos;
    return c / 4.f;
  }
  // Measured as the length of an edge, so it also holds for a turned quad.
  static float QuadSide(const UiDrawList& list, size_t i) {
    return glm::length(list.vertices[i * 4 + 1].pos - list.vertices[i * 4].pos);
  }
  UiParticles* fx = nullptr;
};

TEST_F(UiParticlesTest, APlayDrawsItsParticlesAtTheCentreAndTheyFlyOutShrinkFadeAndDie) {
  EXPECT_TRUE(DrawList().empty()) << "nothing before a play";
  fx->Play();
  EXPECT_EQ(fx->playCount(), 1);
  ASSERT_EQ(fx->particles().size(), 8u);
  UiDrawList start = DrawList();
  ASSERT_EQ(start.vertices.size(), 8u * 4u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(glm::length(QuadCentre(start, i) - Vec2(640.f, 1160.f)), 0.f, 0.01f);
    EXPECT_NEAR(QuadSide(start, i), 40.f, 0.01f);
    EXPECT_EQ(start.vertices[i * 4].color.a, 255);
  }

  // Half of the one-second life: the side is midway between 40 and 10.
  fx->Advance(0.5f);
  UiDrawList mid = DrawList();
  ASSERT_EQ(mid.vertices.size(), 8u * 4u);
  Vec2 sum(0.f);
  for (size_t i = 0; i < 8; ++i) {
    const Vec2 off = QuadCentre(mid, i) - Vec2(640.f, 1160.f);
    EXPECT_GT(glm::length(off), 40.f) << "flown out";
    // Adds up directions of length one. Eight particles flying the same way would give 8, while an
    // even ring cancels out to near 0; the limit of 3 leaves room for random scatter.
    sum += off / glm::length(off);
    EXPECT_NEAR(QuadSide(mid, i), 25.f, 0.01f) << "half way from 40 to 10";
    EXPECT_LT(mid.vertices[i * 4].color.a, 255) << "fading";
  }
  EXPECT_LT(glm::length(sum), 3.f) << "spread round the centre, not to one side";

  // Together with the first half second this makes 1.01, just beyond the life of 1.
  fx->Advance(0.51f);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(DrawList().empty());
}

TEST_F(UiParticlesTest, ABurstRunsOnTheFramesAndAHiddenEffectStops) {
  fx->Play();
  host.RunFor(0.5);
  ASSERT_TRUE(fx->isPlaying());
  // The margin below 0.5 leaves room for how the run divides into frames.
  EXPECT_GT(fx->particles()[0].age, 0.4f);
  // Hiding drops the burst at once, without a frame, and showing the object again does not bring
  // it back.
  fx->gameObject()->SetActive(false);
  EXPECT_FALSE(fx->isPlaying());
  fx->gameObject()->SetActive(true);
  EXPECT_TRUE(DrawList().empty()) << "shown again, it starts clean";
  fx->Play();
  host.RunFor(1.2);
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(UiParticlesTest, TheSameSeedAndPlayGiveTheSamePatternAndTwoPlaysDiffer) {
  // The twin has its own object and name but the same seed, so the pattern may not depend on which
  // object plays it. Only count and speed are copied, since velocities are all that is compared.
  UiParticles* twin = Widget<UiParticles>("Twin", nullptr, {100, -200}, {10, 10});
  twin->count = fx->count;
  twin->speed = fx->speed;
  fx->Play();
  twin->Play();
  for (size_t i = 0; i < fx->particles().size(); ++i)
    EXPECT_EQ(fx->particles()[i].velocity, twin->particles()[i].velocity);
  // No time passes between the plays, so the first burst is still there in places 0 to 7 and the
  // second follows in 8 to 15. Places 0 and 8 are the same particle of each burst.
  fx->Play();
  ASSERT_EQ(fx->particles().size(), 16u) << "a second play adds a burst";
  EXPECT_NE(fx->particles()[0].velocity, fx->particles()[8].velocity);
}

TEST_F(UiParticlesTest, ASceneFileSetsUpTheEffectAndRefusesBadValues) {
  // Must come before Build, which looks the component up by its name in the recipe.
  RegisterUiComponents();
  ObjectRecipe r;
  r.name = "FromFile";
  r.components.push_back({"UiParticles", {{"sprite", "none"}, {"count", 3}, {"lifetime", 0.4}, {"speed", 0}}});
  GameObject* go = SceneFile::Build(r, canvas->transform(), "(test)");
  ASSERT_NE(go, nullptr);
  auto* p = go->GetComponent<UiParticles>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->lifetime, 0.4f);
  // The recipe does not mention this field, so it shows the component's default: an effect does
  // not catch the pointer.
  EXPECT_FALSE(p->raycastTarget);
  // Created before the play so that it hears the warning, which must come once and not once a
  // particle.
  LogCapture cap;
  p->Play();
  // Three particles of four vertices; the fixture's own effect was not played and adds none.
  EXPECT_EQ(DrawList().vertices.size(), 12u) << "an unknown sprite draws plain squares";
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no sprite"), 1);

  // A copy that differs in the count alone, so the refusal can only be due to that.
  ObjectRecipe bad = r;
  bad.components[0].data["count"] = -2;
  EXPECT_THROW(SceneFile::Build(bad, canvas->transform(), "(test)"), DataError);
}

}  // namespace
}  // namespace cretacea::test
