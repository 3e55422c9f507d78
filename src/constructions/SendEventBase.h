// The end hook of a scenery scene: the scene's object carries one kind, which posts the reward message
// the HUD pays out.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class SendEventBase : public Component {
 public:
  virtual void SendEvent() = 0;
};

}  // namespace cretacea
