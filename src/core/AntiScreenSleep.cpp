// The screen never sleeps during play.
#include "core/AntiScreenSleep.h"

#include "platform/camera/Screen.h"

namespace cretacea {

void AntiScreenSleep::Start() { Screen::SetSleepTimeout(Screen::kNeverSleep); }

}  // namespace cretacea
