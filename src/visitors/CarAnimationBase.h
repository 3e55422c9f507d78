// The moving part on top of some cars (a roof or shed): it opens around the take-down of the visitors
// and closes when the driver is back.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"

namespace cretacea {

class CarAnimationBase : public Component {
 public:
  // Opens: at once with no message, else only when the message is about this part's car.
  virtual void DoAnimation(const Message* message) = 0;
  // Closes again.
  virtual void PlayBackAnimation() = 0;
};

}  // namespace cretacea
