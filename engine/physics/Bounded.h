#pragma once
#include "engine/content/Fields.h"
#include "engine/math/Vec.h"

namespace eng {

// The least a physical quantity may be: a mass or a box's extent must be above zero, a damping
// may be zero.
enum class Floor { AboveZero, ZeroOrMore };

// A number, or both components of a 2D vector, that content must give at or above its floor;
// anything else is an error at its field, so a bad value never reaches the simulation.
template <class T, Floor F>
struct Bounded {
  T value{};

  static bool Accepts(float v) { return F == Floor::AboveZero ? v > 0 : v >= 0; }
  static bool Accepts(Vec2 v) { return Accepts(v.x) && Accepts(v.y); }
};

template <class T, Floor F>
struct FieldCodec<Bounded<T, F>> {
  static void Read(const Json& j, Bounded<T, F>& out, BindContext& ctx) {
    T v{};
    FieldCodec<T>::Read(j, v, ctx);
    if (!Bounded<T, F>::Accepts(v))
      ctx.Fail(F == Floor::AboveZero ? "must be above 0" : "must not be negative");
    out.value = v;
  }
};

}  // namespace eng
