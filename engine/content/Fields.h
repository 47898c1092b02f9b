#pragma once
#include <algorithm>
#include <cctype>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/BindContext.h"
#include "engine/content/CopyMap.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace eng {

using Json = nlohmann::json;

// How a field type is read from JSON. Modules specialise it for their own value types.
template <class M, class = void>
struct FieldCodec;

template <class T>
class FieldList;

class FieldOwner;

// A class that declares its fields: static void Fields(FieldList<T>&), or members that declare
// themselves (a FieldOwner's Field members, engine/content/Field.h).
template <class T>
concept HasFields = requires(FieldList<T>& f) {
  T::Fields(f);
}
|| std::is_base_of_v<FieldOwner, T>;

// One field declared by its member: it names its own key and adds itself to its owner's list when
// it is constructed, so a class states each field once.
class DeclaredField {
 public:
  DeclaredField(FieldOwner& owner, std::string name, bool required);
  DeclaredField(const DeclaredField&) = delete;
  DeclaredField& operator=(const DeclaredField&) = delete;
  virtual ~DeclaredField() = default;

  const std::string& Name() const { return name_; }
  bool Required() const { return required_; }
  virtual void Read(const Json& j, BindContext& ctx) = 0;
  // Binds a field the content leaves out, where its type has a default (object references bind
  // to the object named like the field); false where it has none.
  virtual bool ReadDefault(BindContext& ctx) = 0;
  // Takes the value of the same field of an original (a field of the same class, same place).
  virtual void CopyFrom(const DeclaredField& original, const CopyMap& map) = 0;

 private:
  std::string name_;
  bool required_;
};

// The holder of DeclaredFields, in declaration order; instances of one class list the same fields.
class FieldOwner {
 public:
  FieldOwner() = default;
  FieldOwner(const FieldOwner&) = delete;
  FieldOwner& operator=(const FieldOwner&) = delete;
  const std::vector<DeclaredField*>& DeclaredFields() const { return fields_; }

 private:
  friend class DeclaredField;
  std::vector<DeclaredField*> fields_;
};

inline DeclaredField::DeclaredField(FieldOwner& owner, std::string name, bool required)
    : name_(std::move(name)), required_(required) {
  owner.fields_.push_back(this);
}

// Names of an enum's members in value order, for enums that content may spell by name.
template <class E>
struct EnumNames;

// The declared fields of T: one list serves binding, error reporting and copying.
template <class T>
class FieldList {
 public:
  using Reader = std::function<void(const Json&, T&, BindContext&)>;
  using Copier = std::function<void(const T&, T&, const CopyMap&)>;

  template <class M, class B>
  requires std::is_base_of_v<B, T>
  void Add(std::string name, M B::*member) {
    Entry e;
    e.name = std::move(name);
    e.read = [member](const Json& j, T& t, BindContext& ctx) {
      FieldCodec<M>::Read(j, static_cast<B&>(t).*member, ctx);
    };
    e.copy = [member](const T& from, T& to, const CopyMap& map) {
      FieldCopy<M>::Copy(static_cast<const B&>(from).*member, static_cast<B&>(to).*member, map);
    };
    if constexpr (requires { FieldCodec<M>::ReadDefault; }) {
      e.byDefault = [member](const std::string& field, bool required, T& t, BindContext& ctx) {
        FieldCodec<M>::ReadDefault(field, required, static_cast<B&>(t).*member, ctx);
      };
    }
    entries_.push_back(std::move(e));
  }

  // As Add, for a field the content must give and may not leave null (an object a script needs).
  template <class M, class B>
  requires std::is_base_of_v<B, T>
  void Require(std::string name, M B::*member) {
    Add(std::move(name), member);
    entries_.back().required = true;
  }

  // A rule across fields (an animation its rig must have), run once every key is read; it reports
  // with ctx.Fail. Object references are not resolved yet.
  void Check(std::function<void(const T&, BindContext&)> rule) { checks_.push_back(std::move(rule)); }

  // Binds every key of `obj` except those in `skip`; unknown keys are errors, so typos show, and
  // so are required fields left out or null. A component's object reference that is left out
  // binds to the object named like the field (see FieldCodec<Ref<T>>::ReadDefault).
  void Bind(const Json& obj, T& target, BindContext& ctx,
            std::initializer_list<std::string_view> skip = {}) const {
    if (!obj.is_object()) ctx.Fail("expected an object");
    for (const Entry& e : entries_) {
      const bool byDefault = e.byDefault && std::is_base_of_v<Component, T>;
      if (!byDefault && !e.required) continue;  // nothing to do whether it is there or not
      auto it = obj.find(e.name);
      if (it == obj.end()) {
        if (byDefault)
          e.byDefault(e.name, e.required, target, ctx);
        else if (e.required)
          ctx.Fail("missing required field '" + e.name + "'");
      } else if (e.required && it->is_null()) {
        auto scope = ctx.At(e.name);
        ctx.Fail("required, may not be null");
      }
    }
    if constexpr (std::is_base_of_v<FieldOwner, T>) {
      for (DeclaredField* d : target.DeclaredFields()) {
        auto it = obj.find(d->Name());
        if (it == obj.end()) {
          if (!d->ReadDefault(ctx) && d->Required()) ctx.Fail("missing required field '" + d->Name() + "'");
        } else if (d->Required() && it->is_null()) {
          auto scope = ctx.At(d->Name());
          ctx.Fail("required, may not be null");
        }
      }
    }
    for (auto& [key, value] : obj.items()) {
      if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
      auto scope = ctx.At(key);
      ReadKey(key, value, target, ctx);
    }
    for (const auto& rule : checks_) rule(target, ctx);
  }

  // Binds the keys of `obj` alone over a target bound already: what an instance gives anew for a
  // component of its template. Unknown keys are errors, and so is null for a required field; the
  // rules run again.
  void Override(const Json& obj, T& target, BindContext& ctx) const {
    if (!obj.is_object()) ctx.Fail("expected an object of fields");
    for (auto& [key, value] : obj.items()) {
      auto scope = ctx.At(key);
      ReadKey(key, value, target, ctx);
    }
    for (const auto& rule : checks_) rule(target, ctx);
  }

  // Gives `to` the current value of every declared field of `from`.
  void Copy(const T& from, T& to, const CopyMap& map) const {
    for (const Entry& e : entries_) e.copy(from, to, map);
    if constexpr (std::is_base_of_v<FieldOwner, T>) {
      const auto& original = from.DeclaredFields();
      const auto& copy = to.DeclaredFields();
      for (size_t i = 0; i < original.size() && i < copy.size(); ++i) copy[i]->CopyFrom(*original[i], map);
    }
  }

 private:
  // Reads one key at the context's pointer, where it stands in the JSON.
  void ReadKey(const std::string& name, const Json& value, T& target, BindContext& ctx) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end()) {
      if (it->required && value.is_null()) ctx.Fail("required, may not be null");
      it->read(value, target, ctx);
      return;
    }
    if constexpr (std::is_base_of_v<FieldOwner, T>) {
      const auto& declared = target.DeclaredFields();
      auto d = std::find_if(declared.begin(), declared.end(), [&](const DeclaredField* f) { return f->Name() == name; });
      if (d != declared.end()) {
        if ((*d)->Required() && value.is_null()) ctx.Fail("required, may not be null");
        (*d)->Read(value, ctx);
        return;
      }
    }
    ctx.Fail("unknown field");
  }

  struct Entry {
    std::string name;
    Reader read;
    Copier copy;
    bool required = false;
    // Set for object references: binds the field when content leaves it out.
    std::function<void(const std::string&, bool, T&, BindContext&)> byDefault;
  };
  std::vector<Entry> entries_;
  std::vector<std::function<void(const T&, BindContext&)>> checks_;
};

template <HasFields T>
const FieldList<T>& FieldsOf() {
  static const FieldList<T> list = [] {
    FieldList<T> f;
    if constexpr (requires { T::Fields(f); }) T::Fields(f);
    return f;
  }();
  return list;
}

template <HasFields T>
void BindFields(const Json& obj, T& target, BindContext& ctx,
                std::initializer_list<std::string_view> skip = {}) {
  FieldsOf<T>().Bind(obj, target, ctx, skip);
}

// ---- codecs of the common types

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& out, BindContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    out = j.get<bool>();
  }
};

template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) struct FieldCodec<N> {
  static void Read(const Json& j, N& out, BindContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    using Limits = std::numeric_limits<N>;
    if constexpr (std::is_integral_v<N>) {
      if (!j.is_number_integer()) ctx.Fail("expected a whole number");
      // Checked before the conversion, which would wrap (4294967296 into an int is 0).
      bool fits = false;
      if (j.is_number_unsigned())
        fits = j.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
      else if constexpr (std::is_unsigned_v<N>)
        fits = j.get<int64_t>() >= 0 && static_cast<uint64_t>(j.get<int64_t>()) <= Limits::max();
      else
        fits = j.get<int64_t>() >= Limits::min() && j.get<int64_t>() <= Limits::max();
      if (!fits)
        ctx.Fail("expected a whole number from " + std::to_string(Limits::min()) + " to " +
                 std::to_string(Limits::max()));
    } else {
      if (std::abs(j.get<double>()) > static_cast<double>(Limits::max())) ctx.Fail("number out of range");
    }
    out = j.get<N>();
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, BindContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    out = j.get<std::string>();
  }
};

float ReadComponent(const Json& j, size_t i, BindContext& ctx);

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& out, BindContext& ctx) {
    if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
    out = {ReadComponent(j, 0, ctx), ReadComponent(j, 1, ctx)};
  }
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& out, BindContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail("expected [x, y] or [x, y, z]");
    out = {ReadComponent(j, 0, ctx), ReadComponent(j, 1, ctx),
           j.size() == 3 ? ReadComponent(j, 2, ctx) : 0.0f};
  }
};

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& out, BindContext& ctx);
};

// Rotations are Euler angles in degrees: [x, y, z], or one number for z.
template <>
struct FieldCodec<Quat> {
  static void Read(const Json& j, Quat& out, BindContext& ctx);
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(const Json& j, E& out, BindContext& ctx) {
    if (j.is_number_integer()) {
      int value = 0;
      FieldCodec<int>::Read(j, value, ctx);
      if constexpr (requires { EnumNames<E>::names; }) {
        if (value < 0 || static_cast<size_t>(value) >= std::size(EnumNames<E>::names))
          ctx.Fail("expected a value from 0 to " + std::to_string(std::size(EnumNames<E>::names) - 1));
      }
      out = static_cast<E>(value);
      return;
    }
    if constexpr (requires { EnumNames<E>::names; }) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < std::size(names); ++i)
          if (names[i] == j.get<std::string>()) {
            out = static_cast<E>(i);
            return;
          }
        ctx.Fail("unknown name '" + j.get<std::string>() + "'");
      }
    }
    ctx.Fail("expected an enum value");
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void Read(const Json& j, std::vector<E>& out, BindContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      auto scope = ctx.At(i);
      FieldCodec<E>::Read(j[i], out[i], ctx);
    }
  }
};

// A reference to an object of the same template or scene, by path from its root or by a bare
// name (the carrier's descendants first, then the whole instance); null for none. Component
// references name the object and take its first component of that type.
template <class T>
requires(std::is_same_v<T, Object> || std::is_base_of_v<Component, T>) struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& out, BindContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string() || j.get_ref<const std::string&>().empty())
      ctx.Fail("expected the path of an object (\".\" for the root)");
    std::string path = j.get<std::string>();
    Ref<T>* slot = &out;
    Object* carrier = ctx.Carrier();
    ctx.Defer([slot, path, carrier, &ctx] {
      Object* o = ctx.Resolve(path, carrier);
      if (!o) ctx.Fail("no object '" + path + "' in this file");
      Take(*o, path, *slot, ctx);
    });
  }

  // A field left out binds to the object named like the field with its first letter upper-cased
  // ("flagStopBoyRun": "FlagStopBoyRun"), or exactly like it; none leaves it empty, unless the
  // field is required.
  static void ReadDefault(const std::string& field, bool required, Ref<T>& out, BindContext& ctx) {
    Ref<T>* slot = &out;
    Object* carrier = ctx.Carrier();
    ctx.Defer([slot, field, required, carrier, &ctx] {
      std::string name = field;
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      Object* o = nullptr;
      {
        auto scope = ctx.At(field);
        o = ctx.FindByName({name, field}, carrier);
      }
      if (!o) {
        if (required) ctx.Fail("missing required field '" + field + "' (no object named '" + name + "')");
        return;
      }
      auto scope = ctx.At(field);
      Take(*o, o->Name(), *slot, ctx);
    });
  }

 private:
  static void Take(Object& o, const std::string& name, Ref<T>& slot, BindContext& ctx) {
    if constexpr (std::is_same_v<T, Object>) {
      slot = Ref<Object>(&o);
    } else {
      T* c = o.GetComponent<T>();
      if (!c) ctx.Fail("object '" + name + "' has no component of the field's type");
      slot = Ref<T>(c);
    }
  }
};

// A plain data class with declared fields, written inline as an object.
template <HasFields T>
requires(!std::is_base_of_v<Component, T>) struct FieldCodec<T> {
  static void Read(const Json& j, T& out, BindContext& ctx) { BindFields(j, out, ctx); }
};

// ... and copied field by field, so references inside it are redirected too.
template <HasFields T>
requires(!std::is_base_of_v<Component, T>) struct FieldCopy<T> {
  static void Copy(const T& from, T& to, const CopyMap& map) { FieldsOf<T>().Copy(from, to, map); }
};

}  // namespace eng
