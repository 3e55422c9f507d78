// The process-wide cache of callables, keyed by each object's never-reused identity.
#include "core/DelegateCache.h"

#include "platform/engine/Engine.h"

#include <unordered_map>

namespace cretacea {
namespace {

std::unordered_map<uint64_t, DelegateCache::ObjectCache>& Caches() {
  static std::unordered_map<uint64_t, DelegateCache::ObjectCache> caches;
  return caches;
}

const bool kResetRegistered = [] {
  Engine::OnReset(&DelegateCache::ResetProcessState);
  return true;
}();

}  // namespace

DelegateCache::ObjectCache& DelegateCache::GetObjectCache(const Object* instance) {
  if (!instance) {
    // No object, no callables: an empty dictionary that keeps nothing.
    static ObjectCache none;
    none.clear();
    return none;
  }
  return Caches()[instance->InstanceKey()];
}

void DelegateCache::ResetProcessState() { Caches().clear(); }

}  // namespace cretacea
