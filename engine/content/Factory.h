/*
 * Maps type names to functions that add a component to an object and fill it from JSON. Register
 * stores such a function for a class, and Find hands it to the code building the object.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/content/Fields.h"

namespace eng {

// Builds components from content by type name (the "type" key of a component entry).
class Factory {
 public:
  using Maker = std::function<Component&(Object&, const Json&, BindContext&)>;

  template <class T>
  void Register(std::string typeName) {
    // Registering a name again replaces its earlier maker.
    makers_[std::move(typeName)] = [](Object& o, const Json& j, BindContext& ctx) -> Component& {
      // A class without declared fields accepts an entry with one key, the "type" itself; a second
      // key is an error.
      T* c = o.AddComponent<T>();
      if constexpr (HasFields<T>) {
        BindFields(j, *c, ctx, {"type"});
      } else if (j.size() > 1) {
        ctx.Fail("this component has no fields");
      }
      return *c;
    };
  }
  const Maker* Find(const std::string& typeName) const {
    auto it = makers_.find(typeName);
    return it == makers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace eng
