// Methods of component types that can be called by name (named invocations, scene-bound actions).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cretacea {

class Component;

class MethodRegistry {
 public:
  // The caller returns false when the component is not of the type the method belongs to.
  using Caller = std::function<bool(Component&)>;
  static void Register(std::string_view method, Caller caller);
  // Calls the named method on the component; false (and an error line) when it has none.
  static bool Call(Component& c, std::string_view method);
  static bool Has(Component& c, std::string_view method);

  template <typename T>
  static void Add(std::string_view method, void (T::*fn)()) {
    Register(method, [fn](Component& c) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*fn)();
      return true;
    });
  }
};

// Registers T::Method for calls by name, once per process: REGISTER_METHOD(Type, Method);
#define CRETACEA_CAT2(a, b) a##b
#define CRETACEA_CAT(a, b) CRETACEA_CAT2(a, b)
#define REGISTER_METHOD(Type, Method)                                                \
  static const bool CRETACEA_CAT(kRegistered_##Type##_##Method, __LINE__) = [] {     \
    ::cretacea::MethodRegistry::Add<Type>(#Method, &Type::Method);                   \
    return true;                                                                     \
  }()

}  // namespace cretacea
