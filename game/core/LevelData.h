#pragma once
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "game/const/CompleteType.h"
#include "game/core/WaveData.h"

template <>
struct eng::EnumNames<Const::COMPLETE_TYPE> {
  static constexpr std::string_view names[] = {"DOG", "DOG_FOOT", "BOY2", "GIRL3"};
};

// One level of a map, as authored. IndexWave is the current wave in asset mode.
class LevelData {
 public:
  Const::COMPLETE_TYPE type = Const::COMPLETE_TYPE::DOG;
  eng::TemplateRef level;
  eng::TemplateRef progressBar;  // may be absent
  int IndexWave = 0;
  std::vector<WaveData> listWave;

  static void Fields(eng::FieldList<LevelData>& f) {
    f.Add("type", &LevelData::type);
    f.Add("level", &LevelData::level);
    f.Add("progressBar", &LevelData::progressBar);
    f.Add("IndexWave", &LevelData::IndexWave);
    f.Add("listWave", &LevelData::listWave);
  }
};
