// Screen size and sleep timeout, reset with the engine.
#include "platform/camera/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace cretacea {
namespace {

// Holds the size and sleep timeout in one object that is made on first use and never freed. The
// engine's reset callback assigns a fresh State over it, which brings all defaults back together.
struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  int sleepTimeout = Screen::kSystemSetting;
};
State& S() {
  static auto* s = new State();
  return *s;
}
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { S() = State{}; }), true);

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int width, int height) {
  // Camera divides by both dimensions, so neither may reach zero; a refused call leaves the old
  // pair whole.
  if (width < 1 || height < 1) {
    Log::Warning("Screen: refused size {}x{}", width, height);
    return;
  }
  S().width = width;
  S().height = height;
}

int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

}  // namespace cretacea
