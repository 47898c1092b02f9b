#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

// Base of every component that exists once. Instance() keeps the component it found until that
// component is destroyed (a scene load destroys the per-scene controllers), then looks again, so
// the controllers of a freshly opened scene are found without any registration.
template <class T>
class Singleton : public eng::Component {
 public:
  // The cached component, or the first active one of type T in the running world; nullptr when
  // there is none.
  static T* Instance() {
    if (!instance) instance = eng::Ref<T>(eng::World::Current().FindFirst<T>());
    return instance.get();
  }

  // Instance() for callers that cannot go on without it: std::logic_error naming T when absent.
  static T& Require() {
    if (T* t = Instance()) return *t;
    throw std::logic_error("no active " + TypeName() + " in the scene");
  }

 private:
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(T).name();
  }

  static inline eng::Ref<T> instance;
};
