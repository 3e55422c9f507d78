// The preference store the game uses: the one the host set, so tests can put an in-memory store in.
#pragma once

#include "platform/prefs/Prefs.h"

namespace cretacea {

class PrefsService {
 public:
  // The store set last; a process-wide in-memory store until a host or test sets one.
  static Prefs& Current();
  // `prefs` must outlive its use; nullptr goes back to the in-memory store.
  static void SetCurrent(Prefs* prefs);
};

}  // namespace cretacea
