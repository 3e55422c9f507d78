// Buttons: click listeners, run by a tap or a programmatic click.
#include "platform/ui/Button.h"

namespace cretacea {

void Button::Click() {
  if (!IsInteractable()) return;
  // Listeners may add or remove listeners, or switch this button off: run the ones there were.
  listeners_.Invoke();
}

}  // namespace cretacea
