#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Fields.h"

namespace eng {

// How the ads stand-in behaves; the runner fills it from the settings asset. Unit ids are
// supplied by that asset only: an empty id loads nothing.
struct AdsSettings {
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  float fillRate = 1;             // share of loads that bring an advert, 0..1
  float loadSeconds = 1;          // simulated network time of one load, in game seconds
  float closableAfterSeconds = 5; // a full-screen advert offers its close control after this
  bool autoClose = false;         // headless runs: a full-screen advert closes itself once closable

  static void Fields(FieldList<AdsSettings>& f) {
    f.Add("bannerUnitId", &AdsSettings::bannerUnitId);
    f.Add("interstitialUnitId", &AdsSettings::interstitialUnitId);
    f.Add("rewardedUnitId", &AdsSettings::rewardedUnitId);
    f.Add("fillRate", &AdsSettings::fillRate);
    f.Add("loadSeconds", &AdsSettings::loadSeconds);
    f.Add("closableAfterSeconds", &AdsSettings::closableAfterSeconds);
    f.Add("autoClose", &AdsSettings::autoClose);
    f.Check([](const AdsSettings& s, BindContext& ctx) {
      if (auto [field, rule] = s.Fault(); !field.empty()) {
        auto scope = ctx.At(field);
        ctx.Fail("must " + std::string(rule));
      }
    });
  }

  // The first field outside its range and the rule it breaks; an empty field when all are in range.
  std::pair<std::string_view, std::string_view> Fault() const {
    if (!(fillRate >= 0 && fillRate <= 1)) return {"fillRate", "be from 0 to 1"};
    if (!(loadSeconds >= 0)) return {"loadSeconds", "not be negative"};
    if (!(closableAfterSeconds >= 0)) return {"closableAfterSeconds", "not be negative"};
    return {};
  }
};

}  // namespace eng
