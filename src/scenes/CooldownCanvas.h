// The radial ride and check-in timers as the park scene places them: a small canvas in the park above a
// ride or a booth, holding the timer and its backdrop, tinted while the ride-speed boost runs.
#pragma once

#include "platform/math/Math.h"

#include <string>

namespace cretacea {

class CooldownUI;
class Transform;

// The timer's look: its fill in the normal and the boosted look, and its backdrop.
inline constexpr Vec4 kCooldownNormalColor{0.85f, 1.f, 0.75f, 1.f};
inline constexpr Vec4 kCooldownBoostColor{1.f, 0.6f, 0.15f, 1.f};
inline constexpr Vec4 kCooldownBackgroundColor{0.08f, 0.1f, 0.12f, 1.f};
// The canvas's size in canvas units.
inline constexpr float kCooldownCanvasSize = 72.f;

// A world canvas named `name` under `parent` at `localPosition`, holding a cooldown widget with its
// images (the "circle" sprite, tinted); the widget starts hidden.
CooldownUI* BuildCooldownCanvas(Transform* parent, const std::string& name, const Vec3& localPosition);

}  // namespace cretacea
