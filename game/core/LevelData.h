#pragma once
#include <optional>
#include <string>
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
    // Reads the level's template, so only the whole content check asks it (templates are read on
    // first use otherwise).
    f.Check([](const LevelData& d, eng::BindContext& ctx) {
      if (!ctx.content().CheckingAll()) return;
      const auto built = d.level ? WavesOf(*d.level.get()) : std::nullopt;
      if (!built || *built >= d.listWave.size()) return;
      auto scope = ctx.At("listWave");
      ctx.Fail("lists " + std::to_string(d.listWave.size()) + " waves; its level " + d.level.get()->name + " has " +
               std::to_string(*built));
    });
  }

 private:
  // The length of the wave list on the level template's root, if it has one.
  static std::optional<size_t> WavesOf(const eng::Template& level) {
    if (!level.root.is_object() || !level.root.contains("components") || !level.root["components"].is_array())
      return std::nullopt;
    for (const auto& c : level.root["components"])
      if (c.is_object() && c.contains("listWave") && c["listWave"].is_array()) return c["listWave"].size();
    return std::nullopt;
  }
};
