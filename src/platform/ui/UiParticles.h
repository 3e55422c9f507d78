// A burst of short-lived sprites on the interface: each Play() throws `count` particles out of the
// widget's centre; they fly, slow down, grow or shrink and fade over their life, drawn with the widget
// tree (window and screenshots alike). Runs on unscaled time, so the game's speed does not change it.
// The spread of a burst is seeded per emitter and start: the same play draws the same picture.
#pragma once

#include "platform/math/Math.h"
#include "platform/random/Random.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cretacea {

class UiParticles : public Graphic {
 public:
  std::string sprite;        // a registered sprite; empty or unknown: a plain square of the colour
  int count = 10;            // particles per play
  float lifetime = 0.6f;     // seconds
  float speed = 400.f;       // canvas units per second at the start (the direction is random)
  float speedJitter = 0.4f;  // each particle's speed varies by up to this share
  float drag = 3.f;          // per second: how fast the flight slows
  float startSize = 40.f;    // canvas units
  float endSize = 8.f;
  float spin = 0.f;          // degrees per second (random sign)
  std::uint64_t seed = 1;

  struct Particle {
    Vec2 offset{0.f};    // from the widget's centre, canvas units
    Vec2 velocity{0.f};  // canvas units per second
    float age = 0.f;
    float angle = 0.f;   // degrees
    float spin = 0.f;
  };

  UiParticles() { raycastTarget = false; }

  // Starts a burst (the particles of an earlier one keep flying).
  void Play();
  // Drops every particle at once.
  void Stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  int playCount() const { return playCount_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the particles by `dt` seconds and drops those past their life.
  void Advance(float dt);

  void Update() override;
  void OnDisable() override;
  void Draw(UiDrawList& out, float groupAlpha) const override;

 private:
  std::vector<Particle> particles_;
  int playCount_ = 0;
  mutable bool warnedSprite_ = false;
};

}  // namespace cretacea
