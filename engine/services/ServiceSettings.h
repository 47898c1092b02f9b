#pragma once
#include "engine/content/Fields.h"
#include "engine/services/AdsSettings.h"
#include "engine/services/AttributionSettings.h"

namespace eng {

// The outside services' part of the settings asset: {"ads": {...}, "attribution": {...}}.
struct ServiceSettings {
  AdsSettings ads;
  AttributionSettings attribution;

  static void Fields(FieldList<ServiceSettings>& f) {
    f.Add("ads", &ServiceSettings::ads);
    f.Add("attribution", &ServiceSettings::attribution);
  }
};

}  // namespace eng
