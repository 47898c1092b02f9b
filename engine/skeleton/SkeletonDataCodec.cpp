#include "engine/skeleton/SkeletonDataCodec.h"

#include "engine/content/Content.h"

namespace eng {

void FieldCodec<std::shared_ptr<const SkeletonData>>::Read(const Json& j,
                                                           std::shared_ptr<const SkeletonData>& out,
                                                           BindContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) ctx.Fail("expected the name of a skeleton");
  const std::string name = j.get<std::string>();
  try {
    out = ctx.content().Asset<const SkeletonData>(
        "skeletons", name, [](const Json& file, BindContext& fileCtx) {
          return std::make_shared<const SkeletonData>(SkeletonData::FromJson(file, fileCtx));
        });
  } catch (const MissingContentFile&) {
    // A missing file is this field's fault; an error inside the file names that file instead.
    ctx.Fail("no skeleton '" + name + "'");
  }
}

}  // namespace eng
