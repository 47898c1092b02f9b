#pragma once
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace eng {

// How a Rigidbody2D moves: under forces and gravity, only by its velocity, or not at all.
enum class BodyType { Dynamic, Kinematic, Static };

template <>
struct EnumNames<BodyType> {
  static constexpr std::string_view names[] = {"dynamic", "kinematic", "static"};
};

// By name only: a bare number would let an out-of-range value through to the simulation.
template <>
struct FieldCodec<BodyType> {
  static void Read(const Json& j, BodyType& out, BindContext& ctx) {
    const auto& names = EnumNames<BodyType>::names;
    if (j.is_string()) {
      for (size_t i = 0; i < std::size(names); ++i)
        if (names[i] == j.get<std::string>()) {
          out = static_cast<BodyType>(i);
          return;
        }
    }
    ctx.Fail("expected \"dynamic\", \"kinematic\" or \"static\"");
  }
};

}  // namespace eng
