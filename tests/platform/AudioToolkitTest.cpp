// Audio toolkit: is-playing by clip length in unscaled time, delay and start time, category volume,
// the mute that spares music, one music at a time, attached sounds, unknown clips and the output.
#include "EngineTestBase.h"

#include "platform/audio/AudioToolkit.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace cretacea::test {
namespace {

// Drives the audio toolkit by handles and clip names while the host advances time, and checks what
// counts as playing, how loud it is and what is recorded. The toolkit is one shared object that
// outlives a single test, so the fixture registers its own clips and clears them again. Where the
// calls to the sound device matter, a recording output writes them as text into an OutputLog,
// which the test compares as a whole.
struct OutputLog {
  std::vector<std::string> lines;
};

// Turns each call into one line of text. The toolkit takes ownership of the output, so the lines
// go to a log held by the test, which can still read them. Voice ids are left out, which keeps the
// expected lines independent of numbering.
class RecordingOutput : public AudioOutput {
 public:
  explicit RecordingOutput(OutputLog* log) : log_(log) {}
  void Start(const AudioVoice& v) override {
    log_->lines.push_back(fmt::format("start {} {:.2f}", v.clipId, v.volume));
  }
  void SetVolume(uint64_t, float e) override { log_->lines.push_back(fmt::format("volume {:.2f}", e)); }
  void Stop(uint64_t) override { log_->lines.push_back("stop"); }

 private:
  OutputLog* log_;
};

class AudioToolkitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio.SetRecordingPlays(true);
    // Clips survive an engine reset, so any left from elsewhere are removed before the three known
    // ones are added.
    audio.ClearClips();
    // The values used below are the name, the length in seconds, the category and whether the clip
    // loops.
    audio.RegisterClip({"coin fx 1", 1.f, "", false, ""});
    audio.RegisterClip({"bg music", 30.f, "Music", true, ""});
    audio.RegisterClip({"waves", 4.f, "Ambience", false, ""});
  }
  void TearDown() override {
    audio.SetRecordingPlays(false);
    // The output is taken away before the base tear-down, so that sounds ended there are not
    // written to a log that went with its test.
    audio.SetOutput(nullptr);
    audio.ClearClips();
    EngineTest::TearDown();
  }
  AudioToolkit& audio = AudioToolkit::Current();
};

TEST_F(AudioToolkitTest, AnEffectPlaysForItsClipLengthInUnscaledTime) {
  AudioHandle h = audio.PlayEffect("coin fx 1");
  Time::SetTimeScale(0.f);  // a tutorial dialog stops the game, not the sound
  host.RunFor(0.5);
  EXPECT_TRUE(audio.IsPlaying("coin fx 1"));
  EXPECT_TRUE(audio.IsPlaying(h));
  // This brings the time to exactly the clip length of 1 s, at which the sound already counts as
  // ended.
  host.RunFor(0.5);
  EXPECT_FALSE(audio.IsPlaying("coin fx 1"));
  EXPECT_FALSE(audio.IsPlaying(h));
  EXPECT_EQ(audio.EffectiveVolume(h), 0.f) << "an ended sound is silent";
}

TEST_F(AudioToolkitTest, DelayLengthensAndStartTimeShortensThePlay) {
  audio.PlayEffect("coin fx 1", AudioPlayOptions().Delay(0.5f));
  audio.PlayEffect("waves", AudioPlayOptions().StartTime(3.f));
  // After 1 s the coin has 0.5 s left of its 1.5 s, while the waves had only 4 - 3 = 1 s to play.
  host.RunFor(1.0);
  EXPECT_TRUE(audio.IsPlaying("coin fx 1")) << "0.5 s delay + 1 s clip";
  EXPECT_FALSE(audio.IsPlaying("waves")) << "started 3 s into a 4 s clip";
  host.RunFor(0.5);
  EXPECT_FALSE(audio.IsPlaying("coin fx 1"));
  AudioHandle past = audio.PlayEffect("waves", AudioPlayOptions().StartTime(9.f));
  EXPECT_FALSE(audio.IsPlaying(past)) << "a start past the end plays nothing";
}

TEST_F(AudioToolkitTest, CategoryVolumeAndMuteShapeWhatIsHeard) {
  AudioHandle music = audio.PlayMusic("bg music");
  AudioHandle coin = audio.PlayEffect("coin fx 1", AudioPlayOptions().Volume(0.5f));
  AudioHandle waves = audio.PlayAmbience("waves");
  // The heard volume is the sound's own volume scaled by its category, so 0 for Music silences the
  // music and leaves the coin at its 0.5.
  audio.SetCategoryVolume("Music", 0.f);
  EXPECT_EQ(audio.EffectiveVolume(music), 0.f);
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(coin), 0.5f) << "effects stay audible with the music off";
  EXPECT_TRUE(audio.IsPlaying("bg music")) << "a silent music still plays";
  // The category goes back to 1 first; otherwise a silent music would say nothing about the mute.
  audio.SetCategoryVolume("Music", 1.f);
  audio.SetSoundMuted(true);
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), 1.f) << "the mute spares the music";
  EXPECT_EQ(audio.EffectiveVolume(coin), 0.f);
  EXPECT_EQ(audio.EffectiveVolume(waves), 0.f);
  // The mute changes only what is heard. The sound keeps its own volume of 1, and that is what
  // comes back when the mute ends.
  AudioHandle later = audio.PlayEffect("coin fx 1");
  EXPECT_EQ(audio.EffectiveVolume(later), 0.f) << "a muted effect starts silent";
  EXPECT_FLOAT_EQ(audio.Volume(later), 1.f);
  audio.SetSoundMuted(false);
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(later), 1.f);
  audio.SetVolume(coin, 0.25f);
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(coin), 0.25f);
}

TEST_F(AudioToolkitTest, LoopingMusicPlaysUntilReplacedOrStopped) {
  AudioHandle first = audio.PlayMusic("bg music");
  // 100 s is more than three times the 30 s clip, so only looping can keep it playing.
  host.RunFor(100.0);
  EXPECT_TRUE(audio.IsPlaying(first));
  audio.RegisterClip({"other music", 10.f, "Music", true, ""});
  AudioHandle second = audio.PlayMusic("other music");
  EXPECT_FALSE(audio.IsPlaying(first)) << "one music at a time";
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.Stop(second);
  EXPECT_FALSE(audio.IsPlaying("other music"));
}

TEST_F(AudioToolkitTest, AttachedSoundFollowsItsObjectAndEndsWithIt) {
  GameObject* creature = CreateObject("Mosasaurus");
  creature->transform()->SetPosition({5, 0, 0});
  audio.RegisterClip({"roar", 10.f, "", false, ""});
  AudioHandle h = audio.PlayEffect("roar", AudioPlayOptions().On(creature));
  // The handle asks the object for its position each time, so a move after the start shows up.
  creature->transform()->SetPosition({7, 1, 0});
  ASSERT_TRUE(audio.Position(h).has_value());
  EXPECT_EQ(*audio.Position(h), Vec3(7, 1, 0));
  AudioHandle at = audio.PlayEffect("roar", AudioPlayOptions().At({1, 2, 3}));
  EXPECT_EQ(*audio.Position(at), Vec3(1, 2, 3));
  Destroy(creature);
  // Destruction takes effect in the step. It ends the attached roar, while the one placed at a
  // fixed point has no object to lose and goes on.
  host.Step();
  EXPECT_FALSE(audio.IsPlaying(h));
  EXPECT_TRUE(audio.IsPlaying(at));
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].attachedTo, "Mosasaurus");
  // The record keeps the place where the sound started, (5, 0, 0), not the later (7, 1, 0), and it
  // holds the object's name after the object is gone.
  EXPECT_EQ(*audio.plays()[0].position, Vec3(5, 0, 0));
}

TEST_F(AudioToolkitTest, EveryPlayIsRecordedAndAnUnknownClipPlaysNothing) {
  LogCapture cap;
  // Time is moved on first, so that the recorded start of 2.0 s cannot be mistaken for an unset
  // zero.
  host.RunFor(2.0);
  audio.PlayEffect("coin fx 1", AudioPlayOptions().Volume(0.3f).At({1, 0, 0}));
  AudioHandle none = audio.PlayEffect("missing");
  audio.PlayEffect("missing");
  EXPECT_FALSE(none);
  EXPECT_FALSE(audio.IsPlaying("missing"));
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no clip \"missing\""), 1) << "said once";
  // Plays of an unknown clip are recorded too, marked as not known: one coin and two missing make
  // three, although the warning came once.
  ASSERT_EQ(audio.plays().size(), 3u);
  const AudioPlayRecord& r = audio.plays()[0];
  EXPECT_EQ(r.clipId, "coin fx 1");
  EXPECT_EQ(r.kind, AudioKind::Effect);
  EXPECT_TRUE(r.known);
  EXPECT_FLOAT_EQ(r.volume, 0.3f);
  EXPECT_NEAR(r.time, 2.0, 1e-9);
  EXPECT_FALSE(audio.plays()[1].known);
  EXPECT_EQ(audio.PlayCount("missing"), 2);
}

TEST_F(AudioToolkitTest, OutputHearsStartsVolumeChangesAndEnds) {
  OutputLog log;
  audio.SetOutput(std::make_unique<RecordingOutput>(&log));
  audio.PlayMusic("bg music");
  audio.PlayEffect("coin fx 1");
  // Only the music is in this category, so the output hears one volume change and none for the
  // coin.
  audio.SetCategoryVolume("Music", 0.f);
  host.RunFor(1.0);
  audio.Tick();
  // The single stop is the coin reaching its 1 s; the looping music is still playing.
  std::vector<std::string> expected = {"start bg music 1.00", "start coin fx 1 1.00", "volume 0.00", "stop"};
  EXPECT_EQ(log.lines, expected);
}

TEST_F(AudioToolkitTest, EngineResetStopsSoundsButKeepsClips) {
  audio.PlayMusic("bg music");
  audio.SetCategoryVolume("Music", 0.f);
  audio.SetSoundMuted(true);
  // Volumes, mute, running sounds and the play record go back to their starting state, but the
  // registered clips stay.
  Engine::Reset();
  EXPECT_FALSE(audio.IsPlaying("bg music"));
  EXPECT_FLOAT_EQ(audio.CategoryVolume("Music"), 1.f);
  EXPECT_FALSE(audio.soundMuted());
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_TRUE(audio.HasClip("bg music"));
}

}  // namespace
}  // namespace cretacea::test
