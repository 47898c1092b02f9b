#pragma once
#include "engine/content/Content.h"

// One wave of a level, as authored.
class WaveData {
 public:
  eng::TemplateRef option;  // the wave's answer cards; may be absent
  bool hideOptionOnLoad = false;

  static void Fields(eng::FieldList<WaveData>& f) {
    f.Add("option", &WaveData::option);
    f.Add("hideOptionOnLoad", &WaveData::hideOptionOnLoad);
  }
};
