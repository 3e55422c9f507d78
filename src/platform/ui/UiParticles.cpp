// The interface's particle bursts: spawning, flight and drawing.
#include "platform/ui/UiParticles.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace cretacea {

void UiParticles::Play() {
  ++playCount_;
  if (count <= 0 || !(lifetime > 0.f)) return;
  // Each start of each emitter has its own fixed sequence; the game's shared random numbers are untouched.
  Random random(seed * 1000003u + static_cast<std::uint64_t>(playCount_));
  const float jitter = std::clamp(speedJitter, 0.f, 1.f);
  for (int i = 0; i < count; ++i) {
    // Spread evenly round the circle, each a little off its slot, so a burst never clumps to one side.
    const float slot = 360.f / static_cast<float>(count);
    const float degrees = slot * (static_cast<float>(i) + random.Range(0.f, 0.8f));
    const float radians = glm::radians(degrees);
    const float v = speed * (1.f + random.Range(-jitter, jitter));
    Particle p;
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * v;
    p.angle = random.Range(0.f, 360.f);
    p.spin = spin * (random.Value() < 0.5f ? -1.f : 1.f);
    particles_.push_back(p);
  }
}

void UiParticles::Advance(float dt) {
  if (particles_.empty() || !(dt > 0.f)) return;
  const float slow = std::exp(-std::max(drag, 0.f) * dt);
  for (Particle& p : particles_) {
    p.offset += p.velocity * dt;
    p.velocity *= slow;
    p.angle += p.spin * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void UiParticles::Update() { Advance(Time::unscaledDeltaTime()); }

// A hidden effect stops: when its popup shows again it starts clean.
void UiParticles::OnDisable() {
  particles_.clear();
  Graphic::OnDisable();
}

void UiParticles::Draw(UiDrawList& out, float groupAlpha) const {
  if (particles_.empty()) return;
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Sprite* s = sprite.empty() ? nullptr : Sprites::Find(sprite);
  if (!s && !sprite.empty() && !warnedSprite_) {
    Log::Warning("Particles on \"{}\": no sprite \"{}\"; they draw as plain squares", name(), sprite);
    warnedSprite_ = true;
  }
  const Vec2 uvMin = s ? s->uvMin : Vec2(0.f);
  const Vec2 uvMax = s ? s->uvMax : Vec2(1.f);
  const Vec2 uvs[4] = {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
  const Vec2 scale = rt->pixelScale();
  const Vec2 centre = ToListPoint(rt->screenRect().center());
  out.UseTexture(s ? s->texture : kWhiteTexture);
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / lifetime, 0.f, 1.f);
    // Full strength for the first third of the life, then a fade to nothing.
    const float fade = t < 0.33f ? 1.f : 1.f - (t - 0.33f) / 0.67f;
    const Rgba8 c = DrawColor(groupAlpha * fade);
    if (c.a == 0) continue;
    const float half = 0.5f * (startSize + (endSize - startSize) * t);
    if (!(half > 0.f)) continue;
    // Canvas y runs up, the list's y runs down.
    const Vec2 at = centre + Vec2(p.offset.x * scale.x, -p.offset.y * scale.y);
    const float r = glm::radians(p.angle);
    const Vec2 ax = Vec2(std::cos(r), std::sin(r)) * half * scale.x;
    const Vec2 ay = Vec2(-std::sin(r), std::cos(r)) * half * scale.y;
    const Vec2 corners[4] = {at - ax - ay, at + ax - ay, at + ax + ay, at - ax + ay};
    out.AddQuad(corners, uvs, c);
  }
}

}  // namespace cretacea
