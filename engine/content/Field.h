#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/Fields.h"

namespace eng {

// Whether content must give a field (and may not leave it null).
enum class FieldNeed { Optional, Required };

// A member that is its own field declaration: `Field<float> speed{this, "speed", 2};` binds the
// key "speed" of its owner's content entry and is copied with its owner. Class values (a
// reference, a list) are the member itself; numbers, flags and enums convert to and from it.
template <class M, bool = std::is_class_v<M>>
class Field;

template <class M>
class Field<M, true> : public M, public DeclaredField {
 public:
  Field(FieldOwner* owner, std::string name, FieldNeed need = FieldNeed::Optional, M initial = M())
      : M(std::move(initial)), DeclaredField(*owner, std::move(name), need == FieldNeed::Required) {}
  using M::operator=;
  M& Value() { return *this; }
  const M& Value() const { return *this; }

  void Read(const Json& j, BindContext& ctx) override { FieldCodec<M>::Read(j, Value(), ctx); }
  bool ReadDefault(BindContext& ctx) override {
    if constexpr (requires { FieldCodec<M>::ReadDefault; }) {
      FieldCodec<M>::ReadDefault(Name(), Required(), Value(), ctx);
      return true;
    }
    return false;
  }
  void CopyFrom(const DeclaredField& original, const CopyMap& map) override {
    FieldCopy<M>::Copy(static_cast<const Field&>(original).Value(), Value(), map);
  }
};

template <class M>
class Field<M, false> : public DeclaredField {
 public:
  Field(FieldOwner* owner, std::string name, M initial = M())
      : DeclaredField(*owner, std::move(name), false), value_(initial) {}
  Field& operator=(M value) {
    value_ = value;
    return *this;
  }
  operator M() const { return value_; }  // NOLINT: reads as the value it holds
  M Value() const { return value_; }

  void Read(const Json& j, BindContext& ctx) override { FieldCodec<M>::Read(j, value_, ctx); }
  bool ReadDefault(BindContext&) override { return false; }
  void CopyFrom(const DeclaredField& original, const CopyMap&) override {
    value_ = static_cast<const Field&>(original).value_;
  }

 private:
  M value_;
};

// An object reference the content must give, bound by the member's own name when left out.
class RequiredObject : public Field<Ref<Object>> {
 public:
  RequiredObject(FieldOwner* owner, std::string name) : Field(owner, std::move(name), FieldNeed::Required) {}
};

}  // namespace eng

// Declares required object references named as their members: `ENG_OBJECTS(boy, cat);` is
// `eng::RequiredObject boy{this, "boy"}; eng::RequiredObject cat{this, "cat"};`.
#define ENG_OBJECT_(name) eng::RequiredObject name{this, #name};
#define ENG_FOR_EACH_1_(m, a) m(a)
#define ENG_FOR_EACH_2_(m, a, ...) m(a) ENG_FOR_EACH_1_(m, __VA_ARGS__)
#define ENG_FOR_EACH_3_(m, a, ...) m(a) ENG_FOR_EACH_2_(m, __VA_ARGS__)
#define ENG_FOR_EACH_4_(m, a, ...) m(a) ENG_FOR_EACH_3_(m, __VA_ARGS__)
#define ENG_FOR_EACH_5_(m, a, ...) m(a) ENG_FOR_EACH_4_(m, __VA_ARGS__)
#define ENG_FOR_EACH_6_(m, a, ...) m(a) ENG_FOR_EACH_5_(m, __VA_ARGS__)
#define ENG_FOR_EACH_7_(m, a, ...) m(a) ENG_FOR_EACH_6_(m, __VA_ARGS__)
#define ENG_FOR_EACH_8_(m, a, ...) m(a) ENG_FOR_EACH_7_(m, __VA_ARGS__)
#define ENG_FOR_EACH_9_(m, a, ...) m(a) ENG_FOR_EACH_8_(m, __VA_ARGS__)
#define ENG_FOR_EACH_10_(m, a, ...) m(a) ENG_FOR_EACH_9_(m, __VA_ARGS__)
#define ENG_FOR_EACH_11_(m, a, ...) m(a) ENG_FOR_EACH_10_(m, __VA_ARGS__)
#define ENG_FOR_EACH_12_(m, a, ...) m(a) ENG_FOR_EACH_11_(m, __VA_ARGS__)
#define ENG_FOR_EACH_13_(m, a, ...) m(a) ENG_FOR_EACH_12_(m, __VA_ARGS__)
#define ENG_FOR_EACH_14_(m, a, ...) m(a) ENG_FOR_EACH_13_(m, __VA_ARGS__)
#define ENG_FOR_EACH_15_(m, a, ...) m(a) ENG_FOR_EACH_14_(m, __VA_ARGS__)
#define ENG_FOR_EACH_16_(m, a, ...) m(a) ENG_FOR_EACH_15_(m, __VA_ARGS__)
#define ENG_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, name, ...) name
#define ENG_FOR_EACH_(m, ...)                                                                       \
  ENG_PICK_(__VA_ARGS__, ENG_FOR_EACH_16_, ENG_FOR_EACH_15_, ENG_FOR_EACH_14_, ENG_FOR_EACH_13_,    \
            ENG_FOR_EACH_12_, ENG_FOR_EACH_11_, ENG_FOR_EACH_10_, ENG_FOR_EACH_9_, ENG_FOR_EACH_8_, \
            ENG_FOR_EACH_7_, ENG_FOR_EACH_6_, ENG_FOR_EACH_5_, ENG_FOR_EACH_4_, ENG_FOR_EACH_3_,    \
            ENG_FOR_EACH_2_, ENG_FOR_EACH_1_)                                                       \
  (m, __VA_ARGS__)
// At most sixteen names a line.
#define ENG_OBJECTS(...) ENG_FOR_EACH_(ENG_OBJECT_, __VA_ARGS__)
