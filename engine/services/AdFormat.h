#pragma once
#include <string_view>

namespace eng {

enum class AdFormat { Banner, Interstitial, Rewarded };

// The name the trace and the logs use.
constexpr std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "unknown";
}

}  // namespace eng
