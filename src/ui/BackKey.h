// The phone's back key closes the popup opened last, as a tap on its close button would. The HUD runs
// it every frame.
#pragma once

namespace cretacea {

class BackKey {
 public:
  // Only on Android, in a frame in which the back key was released, with close buttons on the stack and
  // no egg-machine draw under way. Buttons of popups that are gone or hidden are dropped from the top
  // of the stack first; the last one left is clicked.
  static void Update();
};

}  // namespace cretacea
