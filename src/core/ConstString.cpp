// The one mutable field of the names class, reset with the rest of the process state.
#include "core/ConstString.h"

#include "platform/engine/Engine.h"

namespace cretacea {

::cretacea::AdsType ConstString::AdsType = ::cretacea::AdsType::NONE;

void ConstString::ResetProcessState() { AdsType = ::cretacea::AdsType::NONE; }

namespace {
const bool kResetRegistered = [] {
  Engine::OnReset(&ConstString::ResetProcessState);
  return true;
}();
}  // namespace

}  // namespace cretacea
