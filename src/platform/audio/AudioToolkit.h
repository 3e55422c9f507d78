// The audio toolkit: sound effects, music and ambience played by clip id, unpositioned, attached to an
// object or at a world position, with volume, delay and start time; is-playing queries, category
// volumes and a mute of every sound but the music. Every play is recorded for tests; an output
// (the window host's) turns the decisions into sound.
//
// Sounds run in unscaled time: a time scale of 0 (a tutorial dialog) does not hold the music. A sound
// counts as playing from its play call (its delay included) until its clip has run out from the start
// time on; a looping clip plays until stopped. One music plays at a time: new music replaces the old.
#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cretacea {

class GameObject;

enum class AudioKind { Effect, Music, Ambience };

struct AudioClip {
  std::string id;
  float length = 0.f;    // seconds
  std::string category;  // e.g. "Music"; empty: no category
  bool loop = false;
  std::string file;      // for the output; empty headless
};

struct AudioPlayOptions {
  float volume = 1.f;
  float delay = 0.f;      // seconds before the sound starts
  float startTime = 0.f;  // seconds into the clip
  std::optional<Vec3> position;    // play at this world position
  GameObject* attachTo = nullptr;  // play on this object (follows it, ends with it); wins over position

  // Chainable setters: AudioPlayOptions().Volume(0.5f).At(position).
  AudioPlayOptions& Volume(float v) { volume = v; return *this; }
  AudioPlayOptions& Delay(float seconds) { delay = seconds; return *this; }
  AudioPlayOptions& StartTime(float seconds) { startTime = seconds; return *this; }
  AudioPlayOptions& At(const Vec3& worldPosition) { position = worldPosition; return *this; }
  AudioPlayOptions& On(GameObject* go) { attachTo = go; return *this; }
};

struct AudioHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioHandle&) const = default;
};

struct AudioPlayRecord {
  std::string clipId;
  AudioKind kind = AudioKind::Effect;
  bool known = false;  // the clip was registered (else nothing played)
  std::optional<Vec3> position;
  std::string attachedTo;  // name of the object it was attached to, empty when none
  float volume = 1.f;      // as asked
  float delay = 0.f;
  float startTime = 0.f;
  double time = 0.0;       // unscaled time of the call
  AudioHandle handle;
};

class AudioToolkit {
 public:
  static AudioToolkit& Current();

  // Clips are content, registered once for the process (like templates); an engine reset keeps them.
  void RegisterClip(AudioClip clip);
  bool HasClip(const std::string& id) const;
  void ClearClips();

  AudioHandle PlayEffect(const std::string& id, const AudioPlayOptions& options = {});
  AudioHandle PlayMusic(const std::string& id, const AudioPlayOptions& options = {});
  AudioHandle PlayAmbience(const std::string& id, const AudioPlayOptions& options = {});

  // Any sound of this clip is playing.
  bool IsPlaying(const std::string& clipId);
  bool IsPlaying(AudioHandle h);
  void Stop(AudioHandle h);
  void StopAll();
  // The sound's own volume (0..), before category and mute; ignored for a sound that has ended.
  void SetVolume(AudioHandle h, float volume);
  float Volume(AudioHandle h);
  // What is heard: own volume × category volume, 0 for a muted effect or ambience; 0 once ended.
  float EffectiveVolume(AudioHandle h);
  // Where the sound is: its object's position for an attached sound; none when unpositioned or ended.
  std::optional<Vec3> Position(AudioHandle h);

  // Category volumes are 1 until set; clamped to [0, 1].
  void SetCategoryVolume(const std::string& category, float volume);
  float CategoryVolume(const std::string& category) const;
  // Mutes every effect and ambience; music is governed by its category volume only.
  void SetSoundMuted(bool muted);
  bool soundMuted() const { return muted_; }

  // Every play is counted by clip; the full record of each play is kept only while recording is on
  // (tests that look at what was played ask for it; off at start), so a long game does not pile up
  // records.
  void SetRecordingPlays(bool on) { recording_ = on; }
  const std::vector<AudioPlayRecord>& plays() const { return records_; }
  int PlayCount(const std::string& clipId) const;
  void ClearRecords() {
    records_.clear();
    playCounts_.clear();
  }

  // The output stays across engine resets (it belongs to the host).
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // Ends sounds whose clip ran out or whose object is gone (telling the output). Queries do it too;
  // a host with an output calls it once per frame.
  void Tick();

  // Playback state back to a fresh start (engine reset): no sounds, categories at 1, not muted, no record
  // (whether plays are recorded stays: the test or host chose it).
  void ResetPlayback();

 private:
  struct Voice {
    AudioHandle handle;
    std::string clipId;
    AudioKind kind = AudioKind::Effect;
    std::string category;
    float volume = 1.f;
    double endsAt = 0.0;  // unscaled time; ignored when looping
    bool loop = false;
    bool attached = false;
    Ref<GameObject> attachTo;
    std::optional<Vec3> position;
    float lastEffective = -1.f;
  };
  AudioHandle Play(AudioKind kind, const std::string& id, const AudioPlayOptions& o);
  Voice* Find(AudioHandle h);
  float Effective(const Voice& v) const;
  void PushVolumes();
  void End(size_t index);
  void Record(AudioPlayRecord record);

  std::map<std::string, AudioClip> clips_;
  std::vector<Voice> voices_;
  std::map<std::string, float> categories_;
  std::set<std::string> warnedUnknown_;
  std::vector<AudioPlayRecord> records_;
  std::map<std::string, int, std::less<>> playCounts_;
  bool recording_ = false;
  std::unique_ptr<AudioOutput> output_;
  bool muted_ = false;
  uint64_t nextHandle_ = 1;
};

}  // namespace cretacea
