#pragma once
#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"

namespace eng {

// A playback volume from 0 (silent) to 1 (full), as content writes it; anything outside that range
// is a content error at the field.
struct VolumeValue {
  float value = 1;
};

template <>
struct FieldCodec<VolumeValue> {
  static void Read(const Json& j, VolumeValue& out, BindContext& ctx) {
    float v = 0;
    FieldCodec<float>::Read(j, v, ctx);
    if (!Mixer::IsVolume(v)) ctx.Fail("volume must be from 0 to 1");
    out.value = v;
  }
};

}  // namespace eng
