// Callables made from a component and the name of one of its registered methods, made once and kept
// per object (by its stable identity) and name.
#pragma once

#include "platform/invoke/MethodRegistry.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace cretacea {

class DelegateCache {
 public:
  using ObjectCache = std::map<std::string, std::any, std::less<>>;

  // The callable of kind Fn bound to the instance's method: made on the first request, the cached one
  // afterwards; empty when the cached callable is of another kind or no such method is registered.
  // A callable whose component has died does nothing.
  template <class Fn = void()>
  static std::function<Fn> GetDelegate(Component* instance, const std::string& methodName) {
    if (!instance) return {};
    ObjectCache& cache = GetObjectCache(instance);
    if (auto it = cache.find(methodName); it != cache.end()) {
      if (auto* fn = std::any_cast<std::function<Fn>>(&it->second)) return *fn;
      return {};
    }
    if constexpr (std::is_same_v<Fn, void()>) {
      if (!MethodRegistry::Has(*instance, methodName)) return {};
      Ref<Component> target(instance);
      std::function<void()> fn = [target, methodName] {
        if (Component* c = target.Get()) MethodRegistry::Call(*c, methodName);
      };
      cache.emplace(methodName, fn);
      return fn;
    } else {
      return {};
    }
  }

  // The per-object dictionary, created empty on first use. Entries are never removed.
  static ObjectCache& GetObjectCache(const Object* instance);

  static void ResetProcessState();
};

}  // namespace cretacea
