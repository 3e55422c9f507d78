// Authored tween groups: play from the values at the first play, pause and resume together, restart
// from the beginning, autoplay, and the group dying with its object.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenGroup.h"

namespace cretacea::test {
namespace {

// Plays a stored group of tweens on engine objects and reads the transforms back after simulated
// time. Both shared entries start together and are linear: the move needs 1 s and the scale 2 s,
// so x starting at 0 reads 10 times the seconds played, and between 1 s and 2 s one entry is
// finished while the other still runs.
class TweenGroupTest : public EngineTest {
 protected:
  TweenGroup* Group(GameObject* go) {
    auto* g = go->AddComponent<TweenGroup>();
    TweenEntry move;
    move.kind = TweenEntryKind::Move;
    move.end = {10, 0, 0};
    move.duration = 1.f;
    move.ease = Ease::Linear;
    TweenEntry scale;
    scale.kind = TweenEntryKind::Scale;
    scale.end = Vec3(2.f);
    scale.duration = 2.f;
    scale.ease = Ease::Linear;
    // Neither entry names a target, so the tests expect both to drive the transform of the object
    // that holds the group.
    g->entries = {move, scale};
    return g;
  }
};

TEST_F(TweenGroupTest, PlayPauseAndResumeMoveEveryEntryTogether) {
  GameObject* dino = CreateObject("Dino");
  TweenGroup* g = Group(dino);
  host.Step(5);
  EXPECT_EQ(dino->transform()->position().x, 0.f) << "nothing plays before Play";
  g->Play();
  host.RunFor(0.5);
  EXPECT_NEAR(dino->transform()->position().x, 5.f, 0.2f);
  g->Pause();
  EXPECT_FALSE(g->IsPlaying());
  host.RunFor(1.0);
  EXPECT_NEAR(dino->transform()->position().x, 5.f, 0.2f);
  g->Play();
  // The paused second does not count: 0.5 s before the pause plus 0.6 s now is 1.1 s, past the
  // move's 1 s and short of the scale's 2 s.
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(dino->transform()->position().x, 10.f);
  EXPECT_TRUE(g->IsPlaying()) << "the longer scale tween still runs";
  host.RunFor(1.0);
  EXPECT_FALSE(g->IsActive());
  EXPECT_FLOAT_EQ(dino->transform()->localScale().x, 2.f);
  g->Play();
  host.Step();
  EXPECT_FLOAT_EQ(dino->transform()->position().x, 10.f) << "finished tweens stay finished";
}

TEST_F(TweenGroupTest, RestartGoesBackToTheFirstPlayValues) {
  GameObject* cam = CreateObject("Camera");
  cam->transform()->SetPosition({1, 2, 3});
  TweenGroup* g = Group(cam);
  g->Play();
  host.RunFor(3.0);
  g->Restart();
  EXPECT_EQ(cam->transform()->position(), Vec3(1, 2, 3));
  EXPECT_EQ(cam->transform()->localScale(), Vec3(1.f));
  host.RunFor(0.5);
  // The move starts again from x = 1, so halfway to 10 is 1 + 9 * 0.5 = 5.5.
  EXPECT_NEAR(cam->transform()->position().x, 5.5f, 0.2f);
}

TEST_F(TweenGroupTest, AutoPlayStartsWithTheComponentAndKillStopsIt) {
  GameObject* dino = CreateObject("Dino");
  TweenGroup* g = Group(dino);
  // Set after AddComponent has returned and still honoured, because no frame has run yet.
  g->autoPlay = true;
  host.RunFor(0.5);
  EXPECT_GT(dino->transform()->position().x, 4.f);
  g->Kill();
  float x = dino->transform()->position().x;
  host.RunFor(1.0);
  EXPECT_EQ(dino->transform()->position().x, x);
}

TEST_F(TweenGroupTest, EntriesMayDriveAnotherTargetThatCanDie) {
  GameObject* holder = CreateObject("Holder");
  GameObject* roof = CreateObject("Roof");
  auto* g = holder->AddComponent<TweenGroup>();
  TweenEntry e;
  e.kind = TweenEntryKind::LocalMove;
  e.end = {0, 4, 0};
  e.loops = -1;
  e.loopType = LoopType::Yoyo;
  e.target = Ref<Transform>(roof->transform());
  g->entries = {e};
  g->Play();
  host.RunFor(0.5);
  EXPECT_GT(roof->transform()->localPosition().y, 0.f);
  EXPECT_EQ(holder->transform()->position(), Vec3(0.f));
  // Destroys the target while the holder lives on, so g can still be asked for its state.
  Destroy(roof);
  host.Step(2);
  EXPECT_FALSE(g->IsActive());
  g->Restart();  // the target is gone: nothing to play, no crash
  host.Step();
}

}  // namespace
}  // namespace cretacea::test
