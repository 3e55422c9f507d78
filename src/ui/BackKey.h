// The back key of the popups, run by the HUD once a frame.
#pragma once

namespace cretacea {

class BackKey {
 public:
  // Once a frame: the back key closes the popup opened last.
  static void Update();
};

}  // namespace cretacea
