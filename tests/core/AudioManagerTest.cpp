// The park's audio: the music start with the stored switches, effects by screen distance, the first
// manager winning and handing over when its scene dies, the authored sound players and their fade.
#include "SceneServicesTestBase.h"

#include "core/AdjustVolumeWithCameraDistance.h"
#include "core/AudioManager.h"
#include "core/AudioPlayer.h"
#include "platform/invoke/MethodRegistry.h"

namespace cretacea::test {
namespace {

// Registers the clips the tests play and keeps a record of each play, so volume, position and kind
// can be checked without hearing anything.
class AudioManagerTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    AudioToolkit& audio = AudioToolkit::Current();
    // `LastPlay` reads these records, so recording must be on before a test plays its first sound.
    audio.SetRecordingPlays(true);
    // The only clip in the `Music` category. The others have none, so the category's volume
    // silences the music and leaves effects alone.
    audio.RegisterClip({"bg music", 90.f, "Music", true, ""});
    audio.RegisterClip({"coin fx 1", 0.5f, "", false, ""});
    audio.RegisterClip({"ui click", 0.2f, "", false, ""});
    audio.RegisterClip({"waterfall", 10.f, "", true, ""});
  }

  void TearDown() override {
    AudioToolkit::Current().SetRecordingPlays(false);
    SceneServicesTest::TearDown();
  }

  // The step after creation runs the manager's start, which is where the music begins and the
  // stored switches are applied.
  AudioManager* MakeManager() {
    auto* m = CreateObject("AudioManager")->AddComponent<AudioManager>();
    host.Step();
    return m;
  }

  // Needs at least one recorded play, since there is no last element in an empty list. Call it
  // anew after each play instead of keeping the reference.
  static const AudioPlayRecord& LastPlay() { return AudioToolkit::Current().plays().back(); }
};

TEST_F(AudioManagerTest, EffectVolumeFallsWithScreenDistanceFromTheCentre) {
  MakeTopDownCamera();  // one world unit is 100 pixels; the centre is (500, 500)
  AudioManager* audio = MakeManager();
  EXPECT_EQ(audio->centerOfScreen, Vec2(500.f, 500.f));
  struct Case {
    Vec3 position;
    float volume;
  };
  // Up to 50 pixels the volume is full; beyond that it is 50 divided by the distance: 50 / 100 =
  // 0.5, 50 / 200 = 0.25 and 50 / 500 = 0.1. Past 500 it drops straight to 0.
  const Case cases[] = {
      {{0.f, 0.f, 0.f}, 1.f},      // the very centre
      {{0.3f, 0.f, 0.4f}, 1.f},    // 50 pixels: still full
      {{1.f, 0.f, 0.f}, 0.5f},     // 100 pixels
      {{0.f, 0.f, -2.f}, 0.25f},   // 200 pixels
      {{5.f, 0.f, 0.f}, 0.1f},     // 500 pixels: the last audible
      {{5.01f, 0.f, 0.f}, 0.f},    // 501 pixels: silent
  };
  for (const Case& c : cases) {
    audio->PlayBuyTicketSound(c.position);
    EXPECT_EQ(LastPlay().clipId, "coin fx 1");
    ASSERT_TRUE(LastPlay().position.has_value());
    EXPECT_NEAR(LastPlay().volume, c.volume, 1e-4f) << c.position.x << "," << c.position.z;
  }
  // A sound played by name alone has no place in the park, so distance must not lower its volume.
  audio->PlayAudioSound("ui click");
  EXPECT_FALSE(LastPlay().position.has_value());
  EXPECT_FLOAT_EQ(LastPlay().volume, 1.f);
}

TEST_F(AudioManagerTest, MusicStartsOnceWithTheStoredSwitchesApplied) {
  struct Case {
    bool musicOn, soundOn;
  };
  for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    // A fresh engine for each pair of switches, so that a play count of 1 belongs to this manager.
    // The switches are stored after the reset and before the manager starts, because the start
    // reads them.
    Engine::Reset();
    GameDataManager::SetIsMusicOn(c.musicOn);
    GameDataManager::SetIsSoundOn(c.soundOn);
    MakeManager();
    AudioToolkit& audio = AudioToolkit::Current();
    // The music runs even when it is switched off: the switch sets the category volume to 0 and
    // does not stop the clip.
    EXPECT_TRUE(audio.IsPlaying("bg music"));
    EXPECT_EQ(audio.PlayCount("bg music"), 1);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Music"), c.musicOn ? 1.f : 0.f);
    EXPECT_EQ(audio.soundMuted(), !c.soundOn);
    // With the music off, effects are still heard unless sound is off too.
    AudioHandle click = audio.PlayEffect("ui click");
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(click), c.soundOn ? 1.f : 0.f);
  }
}

TEST_F(AudioManagerTest, ALaterParkSceneLeavesThePlayingMusicAndTheSwitchesAlone) {
  AudioManager* first = MakeManager();
  // Leaves the music playing at volume 0. The next manager must neither start the clip a second
  // time nor raise the volume.
  first->TurnOffMusic();
  Destroy(first->gameObject());
  // Lets the removal take effect before the instance is read.
  host.Step();
  EXPECT_EQ(AudioManager::Instance(), nullptr) << "the manager that died with its scene is no longer the instance";

  AudioManager* second = MakeManager();
  EXPECT_EQ(AudioManager::Instance(), second) << "the next scene's copy takes over";
  EXPECT_EQ(AudioToolkit::Current().PlayCount("bg music"), 1);
  EXPECT_FLOAT_EQ(AudioToolkit::Current().CategoryVolume("Music"), 0.f);
}

TEST_F(AudioManagerTest, ASecondCopyInTheSameSceneRemovesItsObject) {
  AudioManager* first = MakeManager();
  GameObject* copy = CreateObject("AudioManager");
  copy->AddComponent<AudioManager>();
  host.Step();
  EXPECT_EQ(AudioManager::Instance(), first);
  // The whole object of the later copy is removed, not just its component, and the first manager
  // stays the instance.
  EXPECT_EQ(World::Current().FindAll("AudioManager").size(), 1u);
}

// Its own suite name for the scene-placed players; setup, clips and helpers are those of the
// manager's tests.
class AudioPlayerTest : public AudioManagerTest {};

TEST_F(AudioPlayerTest, PlaysItsSoundGloballyAttachedOrAtItsPositionAsAskedByName) {
  GameObject* go = CreateObject("Waterfall");
  go->transform()->SetPosition({3.f, 0.f, 4.f});
  auto* player = go->AddComponent<AudioPlayer>();
  player->audioID = "waterfall";
  player->volume = 0.7f;
  player->delay = 1.5f;
  player->startTime = 2.f;

  player->position = AudioPlayer::PlayPosition::Global;
  // The call goes by method name and reports whether it succeeded. A failed call must stop the
  // test here, as the checks below would read an older record or none.
  ASSERT_TRUE(MethodRegistry::Call(*player, "_Play"));
  EXPECT_EQ(LastPlay().kind, AudioKind::Effect);
  EXPECT_FALSE(LastPlay().position.has_value());
  EXPECT_TRUE(LastPlay().attachedTo.empty());
  EXPECT_FLOAT_EQ(LastPlay().volume, 0.7f);
  EXPECT_FLOAT_EQ(LastPlay().delay, 1.5f);
  EXPECT_FLOAT_EQ(LastPlay().startTime, 2.f);
  // The player keeps the handle of its latest play, and later changes of volume go through it.
  EXPECT_EQ(player->AudioObject, LastPlay().handle);

  player->position = AudioPlayer::PlayPosition::ObjectPosition;
  ASSERT_TRUE(MethodRegistry::Call(*player, "_PlayAmbienceSound"));
  EXPECT_EQ(LastPlay().kind, AudioKind::Ambience);
  // The place is taken from the player's own object, which stands at (3, 0, 4).
  EXPECT_EQ(LastPlay().position, std::optional<Vec3>(Vec3(3.f, 0.f, 4.f)));

  player->position = AudioPlayer::PlayPosition::ChildObject;
  ASSERT_TRUE(MethodRegistry::Call(*player, "_PlayMusic"));
  EXPECT_EQ(LastPlay().kind, AudioKind::Music);
  // Played on the child setting, the sound is tied to the player's object and recorded under that
  // object's name.
  EXPECT_EQ(LastPlay().attachedTo, "Waterfall");
}

TEST_F(AudioPlayerTest, AmbientSoundFadesByScreenDistanceAndFallsSilentBeyond400Pixels) {
  MakeTopDownCamera();
  GameObject* go = CreateObject("Birds");
  auto* player = go->AddComponent<AudioPlayer>();
  player->audioID = "waterfall";
  auto* fade = go->AddComponent<AdjustVolumeWithCameraDistance>();
  host.Step();
  EXPECT_EQ(fade->centerPos, Vec2(500.f, 500.f));
  // Started before the object is moved, because the fade adjusts a playing sound and needs its
  // handle.
  player->_PlayAmbienceSound();
  struct Case {
    Vec3 position;
    float volume;
  };
  // This fade is full up to 100 pixels, then 100 divided by the distance: 50 pixels give 1, 200
  // give 0.5 and 400 give 0.25. At 401 the sound is silent.
  for (const Case& c : {Case{{0.f, 0.f, 0.f}, 1.f}, Case{{0.5f, 0.f, 0.f}, 1.f}, Case{{2.f, 0.f, 0.f}, 0.5f},
                        Case{{0.f, 0.f, 4.f}, 0.25f}, Case{{4.01f, 0.f, 0.f}, 0.f}}) {
    go->transform()->SetPosition(c.position);
    // The volume follows the object frame by frame, so each new position needs a step before it is
    // read.
    host.Step();
    EXPECT_NEAR(AudioToolkit::Current().Volume(player->AudioObject), c.volume, 1e-4f) << c.position.x;
  }
}

}  // namespace
}  // namespace cretacea::test
