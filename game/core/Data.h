#pragma once
#include <memory>
#include <string_view>

#include "engine/content/Content.h"
#include "game/core/GameData.h"
#include "game/core/Singleton.h"

namespace eng {
class KeyValueStore;
}

// The one accessor of the player's progress and of the current level's, wave's and popup's
// templates. With gameData.useKeyValueStore set (store mode) progress lives in the world's
// key-value store; with it clear (asset mode) most of it lives in the loaded assets' fields.
// IndexPassed and the IndexMap setter use the store in both modes.
//
// Reads of the Current* chain follow the indices afresh on every call: an index out of its list
// gives nullptr (absent), never an error. Every property needs gameData (std::logic_error
// without it).
class Data : public Singleton<Data> {
 public:
  static void Fields(eng::FieldList<Data>& f) { f.Add("gameData", &Data::gameData); }

  // Highest level index the player has been moved to; only SetIndexLevel raises it.
  int IndexPassed() const;
  void SetIndexPassed(int value);

  int IndexMap() const;
  // Always the store, unchecked; in asset mode this does not change what IndexMap() reads.
  void SetIndexMap(int value);
  MapData* CurrentMapData() const;

  int IndexLevel() const;
  // Out of the current map's range stores 0 (one past the last level wraps to the first). In
  // store mode raises IndexPassed to the stored value.
  void SetIndexLevel(int value);
  LevelData* CurrentLevelData() const;
  eng::TemplateRef CurrentLevel() const;
  eng::TemplateRef CurrentProgressBar() const;

  int IndexWave() const;
  // Out of the current level's range stores 0, which the game manager takes as the level's end.
  // The range is the level selected now: set IndexLevel first when changing both.
  void SetIndexWave(int value);
  WaveData* CurrentWaveData() const;
  eng::TemplateRef CurrentOption() const;

  // Store mode reads a negative stored balance as 0; writes are never clamped.
  int Coin() const;
  void SetCoin(int value);

  // Play counter: the number of level loads so far.
  int IndexIngame() const;
  void SetIndexIngame(int value);

  bool IsBeta() const;

  // Store mode: muted exactly when the stored value is 1.
  bool IsMuteSound() const;
  void SetIsMuteSound(bool value);
  bool IsMuteSoundAll() const;
  void SetIsMuteSoundAll(bool value);
  // Camera shakes held still and no flashing, for players whom motion or flashes trouble.
  // Store mode: on exactly when the stored value is 1; off by default.
  bool IsReducedMotion() const;
  void SetIsReducedMotion(bool value);
  // Whether a Data exists and says reduced motion: the effects also run outside the game.
  static bool ReducedMotion();

  eng::TemplateRef Smoke() const;

 protected:
  // Keeps one Data for the whole run.
  void Awake() override;

 private:
  GameData& Game() const;
  bool UseStore() const { return Game().useKeyValueStore; }
  eng::KeyValueStore& Store() const;
  // A value kept under `key` in store mode and in the asset's `field` in asset mode.
  int ReadInt(std::string_view key, int GameData::*field) const;
  // The index stored under `key`, read inside a list of `count` entries (as is when it is empty).
  int StoredIndex(std::string_view key, size_t count) const;
  void WriteInt(std::string_view key, int GameData::*field, int value);
  bool ReadSwitch(std::string_view key, bool GameData::*field) const;
  void WriteSwitch(std::string_view key, bool GameData::*field, bool value);

  std::shared_ptr<GameData> gameData;
  mutable std::map<std::string, int, std::less<>> warnedIndices_;  // the last value warned of, per key
};
