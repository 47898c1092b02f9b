#pragma once
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "game/waves/Level.h"
#include "game/waves/WaveMap.h"

// A level made of waves: the answer goes to the wave at the stored wave index.
class LevelMap : public Level {
 public:
  // Templated so that a class derived from it binds these too.
  template <class T>
  static void Fields(eng::FieldList<T>& f) {
    f.Add("isBreathingWave1", &LevelMap::isBreathingWave1);
    f.Add("isBreathingWave2", &LevelMap::isBreathingWave2);
    f.Add("isBreathingWave3", &LevelMap::isBreathingWave3);
    f.Add("listWave", &LevelMap::listWave);
    f.Check([](const LevelMap& level, eng::BindContext& ctx) {
      if (!level.listWave.empty()) return;
      auto scope = ctx.At("listWave");
      ctx.Fail("a level needs at least one wave");
    });
  }

  // std::out_of_range when listWave has no live entry at the stored wave index.
  void OnPass() override;
  void OnFail() override;
  // Position of `wave` in listWave; -1 when it is not listed.
  int IndexOf(const WaveMap& wave) const;
  int WaveCount() const { return static_cast<int>(listWave.size()); }
  // Set when a wave asks for the result popup: from then on no wave of this level shows its
  // cards again, whatever move arrives late.
  void MarkResultShown() { resultShown = true; }
  bool ResultShown() const { return resultShown; }

 protected:
  // Starts the breathing loop when the entry wave's flag asks for it.
  void Start() override;
  // The level's own loops end with it.
  void OnDestroy() override;

 private:
  WaveMap& CurrentWave() const;

  bool isBreathingWave1 = true;
  bool isBreathingWave2 = true;
  bool isBreathingWave3 = true;
  std::vector<eng::Ref<WaveMap>> listWave;
  bool resultShown = false;
};
