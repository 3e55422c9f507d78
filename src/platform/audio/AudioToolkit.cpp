// Audio toolkit: the clip table, the sounds that play, category volumes, mute and the play record.
#include "platform/audio/AudioToolkit.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace cretacea {
namespace {

// Decides which sounds count as playing by comparing unscaled time with an end time worked out
// when each one starts, and passes starts, volume changes and stops to an output if one is set. A
// play request is recorded, becomes a voice in a shared list, and leaves that list through one
// removal routine that also tells the output. Nothing here runs on its own: expired voices go only
// when a call ticks the list, so lookups tick before they search. The initializer below hooks
// playback reset into the engine's reset during static initialization.
[[maybe_unused]] const bool kResetRegistered =
    (Engine::OnReset([] { AudioToolkit::Current().ResetPlayback(); }), true);

double Now() { return Time::unscaledTimeAsDouble(); }

}  // namespace

AudioToolkit& AudioToolkit::Current() {
  // Never destroyed, so sounds stopped by objects torn down at exit still find it. A host with an
  // output removes it before it shuts its sound system down.
  static auto* toolkit = new AudioToolkit();
  return *toolkit;
}

void AudioToolkit::RegisterClip(AudioClip clip) {
  // Written as a negated comparison so that a NaN length is refused along with zero and negative
  // ones. An accepted clip replaces an earlier one with the same id.
  if (clip.id.empty() || !(clip.length > 0.f)) {
    Log::Warning("Audio: clip \"{}\" refused (length {})", clip.id, clip.length);
    return;
  }
  std::string id = clip.id;
  clips_[id] = std::move(clip);
}

bool AudioToolkit::HasClip(const std::string& id) const { return clips_.count(id) > 0; }
void AudioToolkit::ClearClips() { clips_.clear(); }

AudioHandle AudioToolkit::PlayEffect(const std::string& id, const AudioPlayOptions& o) {
  return Play(AudioKind::Effect, id, o);
}
AudioHandle AudioToolkit::PlayMusic(const std::string& id, const AudioPlayOptions& o) {
  return Play(AudioKind::Music, id, o);
}
AudioHandle AudioToolkit::PlayAmbience(const std::string& id, const AudioPlayOptions& o) {
  return Play(AudioKind::Ambience, id, o);
}

AudioHandle AudioToolkit::Play(AudioKind kind, const std::string& id, const AudioPlayOptions& o) {
  Tick();
  AudioPlayRecord rec;
  rec.clipId = id;
  rec.kind = kind;
  rec.position = o.attachTo ? std::optional<Vec3>(o.attachTo->transform()->position()) : o.position;
  rec.attachedTo = o.attachTo ? o.attachTo->name() : std::string();
  rec.volume = o.volume;
  rec.delay = o.delay;
  rec.startTime = o.startTime;
  rec.time = Now();

  auto it = clips_.find(id);
  if (it == clips_.end()) {
    // Content may lack a sound the code asks for: nothing plays, and the log says so once.
    if (warnedUnknown_.insert(id).second) Log::Warning("Audio: no clip \"{}\"", id);
    // An unknown clip still counts as a play and is recorded with known left false; the caller
    // gets the empty handle.
    Record(std::move(rec));
    return {};
  }
  const AudioClip& clip = it->second;
  rec.known = true;

  // Runs only once the clip is known, so asking for missing music leaves the current music
  // playing. It also comes before the new voice is added, which would otherwise end itself.
  if (kind == AudioKind::Music) {
    for (size_t i = voices_.size(); i-- > 0;)
      if (voices_[i].kind == AudioKind::Music) End(i);
  }

  Voice v;
  v.handle = AudioHandle{nextHandle_++};
  v.clipId = id;
  v.kind = kind;
  v.category = clip.category;
  v.volume = std::max(0.f, o.volume);
  v.loop = clip.loop;
  float delay = std::max(0.f, o.delay);
  float start = std::clamp(o.startTime, 0.f, clip.length);
  // A 10 s clip started at 4 s with a delay of 2 s, at time 100, ends at 100 + 2 + 6 = 108. The
  // clamped delay and start are used here, while the record keeps the values as asked.
  v.endsAt = Now() + delay + (clip.length - start);
  if (o.attachTo) {
    v.attached = true;
    v.attachTo = Ref<GameObject>(o.attachTo);
  } else {
    v.position = o.position;
  }
  // Remembers the volume the output is about to get, so PushVolumes sends nothing until it
  // changes.
  v.lastEffective = Effective(v);
  rec.handle = v.handle;
  Record(std::move(rec));

  // The caller gets a non-empty handle that matches no voice, so queries report it as ended. A
  // looping clip is let through, since it has no end to pass.
  if (!v.loop && start >= clip.length) return v.handle;  // started past its end: nothing to hear
  if (output_) {
    AudioVoice out;
    out.handle = v.handle.id;
    out.clipId = id;
    out.file = clip.file;
    out.volume = v.lastEffective;
    out.delay = delay;
    out.startTime = start;
    out.loop = v.loop;
    out.position = v.attached ? std::optional<Vec3>(o.attachTo->transform()->position()) : v.position;
    output_->Start(out);
  }
  voices_.push_back(std::move(v));
  return voices_.back().handle;
}

void AudioToolkit::Tick() {
  double now = Now();
  // Walks backwards because End erases by index: the voices that shift down have already been
  // checked. The small tolerance keeps rounding from holding a finished sound until a later tick.
  for (size_t i = voices_.size(); i-- > 0;) {
    const Voice& v = voices_[i];
    if ((v.attached && !v.attachTo.Alive()) || (!v.loop && now >= v.endsAt - 1e-9)) End(i);
  }
}

void AudioToolkit::End(size_t index) {
  // The id is copied out first, since the erase destroys the voice it is read from.
  uint64_t id = voices_[index].handle.id;
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
  if (output_) output_->Stop(id);
}

// The returned pointer is good only until the voice list next changes, so callers use it at once
// and don't keep it.
AudioToolkit::Voice* AudioToolkit::Find(AudioHandle h) {
  Tick();
  for (auto& v : voices_)
    if (v.handle == h) return &v;
  return nullptr;
}

bool AudioToolkit::IsPlaying(const std::string& clipId) {
  Tick();
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clipId == clipId; });
}

bool AudioToolkit::IsPlaying(AudioHandle h) { return h && Find(h) != nullptr; }

void AudioToolkit::Stop(AudioHandle h) {
  // Handles are never reused, so at most one voice matches; a stale or empty handle matches none
  // and the call does nothing.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].handle == h) {
      End(i);
      return;
    }
}

void AudioToolkit::StopAll() {
  while (!voices_.empty()) End(voices_.size() - 1);
}

void AudioToolkit::SetVolume(AudioHandle h, float volume) {
  if (Voice* v = Find(h)) {
    v->volume = std::max(0.f, volume);
    PushVolumes();
  }
}

float AudioToolkit::Volume(AudioHandle h) {
  Voice* v = Find(h);
  return v ? v->volume : 0.f;
}

float AudioToolkit::EffectiveVolume(AudioHandle h) {
  Voice* v = Find(h);
  return v ? Effective(*v) : 0.f;
}

std::optional<Vec3> AudioToolkit::Position(AudioHandle h) {
  Voice* v = Find(h);
  if (!v) return std::nullopt;
  // Find has just dropped voices whose object is gone, so the object can be dereferenced here.
  if (v->attached) return v->attachTo->transform()->position();
  return v->position;
}

float AudioToolkit::Effective(const Voice& v) const {
  // With own volume 0.8 and category volume 0.5 the result is 0.4; muting turns that into 0 unless
  // the voice is music.
  if (muted_ && v.kind != AudioKind::Music) return 0.f;
  return v.volume * CategoryVolume(v.category);
}

void AudioToolkit::PushVolumes() {
  for (auto& v : voices_) {
    float e = Effective(v);
    // Only voices whose result changed reach the output, so setting one category leaves the others
    // untouched.
    if (e == v.lastEffective) continue;
    v.lastEffective = e;
    if (output_) output_->SetVolume(v.handle.id, e);
  }
}

void AudioToolkit::SetCategoryVolume(const std::string& category, float volume) {
  categories_[category] = std::clamp(volume, 0.f, 1.f);
  Tick();
  PushVolumes();
}

float AudioToolkit::CategoryVolume(const std::string& category) const {
  if (category.empty()) return 1.f;
  auto it = categories_.find(category);
  return it == categories_.end() ? 1.f : it->second;
}

void AudioToolkit::SetSoundMuted(bool muted) {
  muted_ = muted;
  Tick();
  PushVolumes();
}

int AudioToolkit::PlayCount(const std::string& clipId) const {
  auto it = playCounts_.find(clipId);
  return it != playCounts_.end() ? it->second : 0;
}

void AudioToolkit::Record(AudioPlayRecord record) {
  ++playCounts_[record.clipId];
  if (recording_) records_.push_back(std::move(record));
}

void AudioToolkit::SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

void AudioToolkit::ResetPlayback() {
  // Goes through End for each voice, so the output hears about the stops. Clips, the output and
  // the handle counter are kept, and an old handle therefore cannot match a sound started after
  // the reset.
  StopAll();
  categories_.clear();
  warnedUnknown_.clear();
  ClearRecords();
  muted_ = false;
}

}  // namespace cretacea
