// The current preference store.
#include "platform/prefs/PrefsService.h"

#include "platform/prefs/MemoryPrefs.h"

namespace cretacea {
namespace {
// Hands out the store set last, held by a pointer that owns nothing, or else a fallback.
Prefs*& Slot() {
  static Prefs* current = nullptr;
  return current;
}
}  // namespace

Prefs& PrefsService::Current() {
  if (Prefs* p = Slot()) return *p;
  // Built on first use and then kept, so its values are still there after another store is unset.
  static MemoryPrefs fallback;
  return fallback;
}

void PrefsService::SetCurrent(Prefs* prefs) { Slot() = prefs; }

}  // namespace cretacea
