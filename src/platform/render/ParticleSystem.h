// A particle effect as a record: whether it plays and how often it was started. With playOnAwake it
// starts whenever its object becomes active (pooled effects show on spawn).
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class ParticleSystem final : public Component {
 public:
  bool playOnAwake = false;

  // Starts (or restarts) the effect; counts every start.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace cretacea
