// The per-frame probe log.
#include "ui/dev/PropertyHolder.h"

#include "platform/log/Log.h"

namespace cretacea::dev {

void PropertyHolder::Update() { Log::Error("controllable: {}", controllable ? "True" : "False"); }

}  // namespace cretacea::dev
