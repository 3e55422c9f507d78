// Base of every ride mechanism on an attraction's model: it seats the riders it is handed, runs the
// ride and calls the attraction back; when the model is retired it lets its riders go.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class CooldownUI;

class SubConstructionBase : public Component {
 public:
  // The ride timer of the current ride (may be absent).
  Ref<CooldownUI> _cooldownUi;

  // Lets the riders go from their seats.
  virtual void DetachChildren() = 0;
  // Puts the riders at the far position.
  virtual void MoveGuestFarAway() = 0;
  // The seats ready to take riders; 0 until the mechanism has made them.
  virtual int ReadySeats() const = 0;

  CooldownUI* cooldownUi() const;
};

}  // namespace cretacea
