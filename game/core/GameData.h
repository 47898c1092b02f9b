#pragma once
#include <vector>

#include "engine/content/Content.h"
#include "game/core/MapData.h"
#include "game/core/PopupData.h"

// The game's configuration asset. The int and bool progress fields are the progress itself when
// useKeyValueStore is clear (asset mode); they are never saved back.
class GameData {
 public:
  int indexMap = 0;
  std::vector<MapData> listMap;
  std::vector<PopupData> listPopup;
  eng::TemplateRef smoke;
  int coin = 0;
  bool isMuteSoundAll = false;
  bool isMuteSound = false;
  bool isReducedMotion = false;
  bool isBeta = false;  // read in both modes
  int indexIngame = 0;
  bool useKeyValueStore = false;

  static void Fields(eng::FieldList<GameData>& f) {
    f.Add("indexMap", &GameData::indexMap);
    f.Add("listMap", &GameData::listMap);
    f.Add("listPopup", &GameData::listPopup);
    f.Add("smoke", &GameData::smoke);
    f.Add("coin", &GameData::coin);
    f.Add("isMuteSoundAll", &GameData::isMuteSoundAll);
    f.Add("isMuteSound", &GameData::isMuteSound);
    f.Add("isReducedMotion", &GameData::isReducedMotion);
    f.Add("isBeta", &GameData::isBeta);
    f.Add("indexIngame", &GameData::indexIngame);
    f.Add("useKeyValueStore", &GameData::useKeyValueStore);
  }
};
