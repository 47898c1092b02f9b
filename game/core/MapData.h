#pragma once
#include <vector>

#include "engine/content/Fields.h"
#include "game/core/LevelData.h"

// One map: its levels in order (position 0 is Level 1). indexLevel is the current level in asset
// mode.
class MapData {
 public:
  int indexLevel = 0;
  std::vector<LevelData> listLevel;

  static void Fields(eng::FieldList<MapData>& f) {
    f.Add("indexLevel", &MapData::indexLevel);
    f.Add("listLevel", &MapData::listLevel);
  }
};
