/*
 * Reads a sorting layer from content by name or number, and at start ties the object's canvas to
 * the main camera and to that layer. The number doubles as an index into the layer list, both when
 * reading and when binding.
 */
#include "game/effects/MainCamera.h"

#include <cstdint>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using Const::Common;

void eng::FieldCodec<Common::LAYER>::Read(const eng::Json& j, Common::LAYER& out, eng::BindContext& ctx) {
  const auto count = static_cast<std::int64_t>(Common::listLayer().size());
  if (j.is_number_integer()) {
    const auto value = j.get<std::int64_t>();
    if (value < 0 || value >= count)
      ctx.Fail("layer " + std::to_string(value) + " is outside 0.." + std::to_string(count - 1));
    out = static_cast<Common::LAYER>(value);
    return;
  }
  if (j.is_string()) {
    const auto& name = j.get_ref<const std::string&>();
    // Relies on the LAYER values running from 0 without gaps in list order, since each index is
    // cast to a LAYER to get its name.
    for (std::int64_t i = 0; i < count; ++i)
      if (Const::Name(static_cast<Common::LAYER>(i)) == name) {
        out = static_cast<Common::LAYER>(i);
        return;
      }
    ctx.Fail("unknown layer '" + name + "'");
  }
  ctx.Fail("expected a LAYER name or number");
}

void MainCamera::Start() {
  auto* canvas = object().GetComponent<eng::Canvas>();
  if (!canvas) {
    spdlog::warn("MainCamera on '{}' has no canvas to bind", object().Name());
    return;
  }
  eng::Camera* camera = eng::Camera::Main(world());
  // A missing camera is only logged: the null is still passed to the canvas and the sorting layer
  // is still set.
  if (!camera) spdlog::warn("MainCamera on '{}': there is no active camera", object().Name());
  canvas->SetCamera(camera);
  canvas->SetSortingLayer(Common::listLayer().at(static_cast<size_t>(layer)));
}
