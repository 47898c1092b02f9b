#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Fields.h"

namespace eng {

// The qualified name of T ("Map2::Level6::Wave1"), as the compiler spells it.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ") + 4;
  return f.substr(start, f.find_first_of(";]", start) - start);
}

// Builds components from content by type name (the "type" key of a component entry), and copies
// live components of every registered type.
class Factory {
 public:
  using Maker = std::function<Component&(Object&, const Json&, BindContext&)>;
  // Gives an object's first component of the type the fields in the JSON, over what it has;
  // false when the object has none.
  using Overrider = std::function<bool(Object&, const Json&, BindContext&)>;
  // Copying runs in two passes: every component of a subtree is made first, so that field
  // references into the subtree can then be redirected to the copies.
  struct Copier {
    std::function<Component&(Object& target)> make;
    std::function<void(const Component& original, Component& copy, const CopyMap&)> fields;
  };

  template <class T>
  void Register(std::string typeName) {
    overriders_[typeName] = [](Object& o, const Json& j, BindContext& ctx) {
      T* c = o.GetComponent<T>();
      if (!c) return false;
      if constexpr (HasFields<T>) {
        FieldsOf<T>().Override(j, *c, ctx);
      } else if (!j.is_object() || !j.empty()) {
        ctx.Fail("this component has no fields");
      }
      return true;
    };
    makers_[std::move(typeName)] = [](Object& o, const Json& j, BindContext& ctx) -> Component& {
      T* c = o.AddComponent<T>();
      if constexpr (HasFields<T>) {
        BindFields(j, *c, ctx, {"type"});
      } else if (j.size() > 1) {
        ctx.Fail("this component has no fields");
      }
      return *c;
    };
    copiers_[typeid(T)] =
        Copier{[](Object& target) -> Component& { return *target.AddComponent<T>(); },
               [](const Component& original, Component& copy, const CopyMap& map) {
                 if constexpr (HasFields<T>)
                   FieldsOf<T>().Copy(static_cast<const T&>(original), static_cast<T&>(copy), map);
               }};
  }
  // Registers each type under its qualified name, so content spells it as the code does.
  template <class... T>
  void Register() {
    (Register<T>(std::string(TypeName<T>())), ...);
  }
  // Every type listed by a Registered object, wherever it stands.
  void RegisterListed();
  const Maker* Find(const std::string& typeName) const {
    auto it = makers_.find(typeName);
    return it == makers_.end() ? nullptr : &it->second;
  }
  const Overrider* FindOverrider(const std::string& typeName) const {
    auto it = overriders_.find(typeName);
    return it == overriders_.end() ? nullptr : &it->second;
  }
  // nullptr for a type that was never registered.
  const Copier* FindCopier(const Component& c) const {
    auto it = copiers_.find(typeid(c));
    return it == copiers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Maker, std::less<>> makers_;
  std::map<std::string, Overrider, std::less<>> overriders_;
  std::unordered_map<std::type_index, Copier> copiers_;
};

// The registrations that Registered objects list at start-up.
inline std::vector<void (*)(Factory&)>& ListedRegistrations() {
  static std::vector<void (*)(Factory&)> list;
  return list;
}

inline void Factory::RegisterListed() {
  for (auto registration : ListedRegistrations()) registration(*this);
}

// A registration beside the code of the types it names, under their qualified names: a
// namespace-scope `const eng::Registered<Wave1> registered;` in the type's own source file. That
// file must be linked whole (a library of such files is linked as a whole archive).
template <class... T>
struct Registered {
  Registered() {
    ListedRegistrations().push_back([](Factory& f) { f.Register<T...>(); });
  }
};

}  // namespace eng
