#pragma once
#include <memory>

#include "engine/content/Fields.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// A skeleton field names its rig: content/skeletons/<name>.json, loaded once per run and shared by
// every animator that names it; null leaves the field empty.
template <>
struct FieldCodec<std::shared_ptr<const SkeletonData>> {
  static void Read(const Json& j, std::shared_ptr<const SkeletonData>& out, BindContext& ctx);
};

}  // namespace eng
