#pragma once
#include <string>

#include "engine/content/Fields.h"

namespace eng {

// The attribution stand-in's settings; the runner fills them from the settings asset, so the
// app token lives in that asset and nowhere in code.
struct AttributionSettings {
  std::string appToken;

  static void Fields(FieldList<AttributionSettings>& f) { f.Add("appToken", &AttributionSettings::appToken); }
};

}  // namespace eng
