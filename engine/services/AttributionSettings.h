#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace eng {

// The attribution stand-in's settings; the runner fills them from the settings asset, so the
// app token lives in that asset and nowhere in code.
struct AttributionSettings {
  std::string appToken;

  static constexpr size_t kTokenLength = 12;
  static bool WellFormedToken(std::string_view token) {
    return token.size() == kTokenLength &&
           std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c); });
  }

  static void Fields(FieldList<AttributionSettings>& f) {
    f.Add("appToken", &AttributionSettings::appToken);
    f.Check([](const AttributionSettings& s, BindContext& ctx) {
      if (WellFormedToken(s.appToken)) return;
      auto scope = ctx.At("appToken");
      ctx.Fail("the app token must be " + std::to_string(kTokenLength) + " letters or digits");
    });
  }
};

}  // namespace eng
