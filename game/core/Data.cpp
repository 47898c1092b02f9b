/*
 * Reads and writes most of the player's progress in one of two places, chosen on each call by the
 * asset's useKeyValueStore flag: the world's key-value store or the loaded asset's own fields. The
 * current map, level and wave form a chain in which each index is looked up inside the entry
 * picked by the one before it. No lookup is cached, so a changed outer index at once changes what
 * the inner ones mean and which range their setters check against. Change several in the order
 * map, level, wave.
 */
#include "game/core/Data.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/World.h"
#include "engine/store/StoreSystem.h"
#include "game/const/Common.h"

namespace {

using Const::Common;

// The entry at `index`, or nullptr when the index is outside the list.
template <class E>
E* EntryAt(std::vector<E>& list, int index) {
  // The pointer leads into the asset's own list, so a write through it changes the asset, and it
  // is valid only until that list is resized.
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// A null list counts as empty. With five entries 4 stays 4, while 5 and -1 both become 0.
template <class E>
int InRangeOrZero(const std::vector<E>* list, int value) {
  return list && value >= 0 && static_cast<size_t>(value) < list->size() ? value : 0;
}

}  // namespace

void Data::Awake() { world().DontDestroyOnLoad(object()); }

// The reference is writable although the method is const, which is how const lookups such as
// CurrentMapData hand out entries that the setters can change.
GameData& Data::Game() const {
  if (!gameData) throw std::logic_error("Data has no gameData");
  return *gameData;
}

eng::KeyValueStore& Data::Store() const { return world().GetSystem<eng::StoreSystem>().store(); }

int Data::IndexPassed() const { return Store().GetInt(Common::INDEX_PASSED, 0); }

void Data::SetIndexPassed(int value) { Store().SetInt(Common::INDEX_PASSED, value); }

int Data::IndexMap() const {
  if (UseStore()) return StoredIndex(Common::INDEX_MAP, Game().listMap.size());
  return Game().indexMap;
}

// A stored index outside the map (a stale or hand-edited save) would open an empty game screen or
// level grid: it reads as the nearest index the map has, with a warning once per value. The
// stored value stays until the game writes a new one.
int Data::StoredIndex(std::string_view key, size_t count) const {
  const int stored = Store().GetInt(key, 0);
  // An empty list would make the upper bound below -1, under the lower bound of 0, which
  // std::clamp does not allow.
  if (count == 0) return stored;
  const int index = std::clamp(stored, 0, static_cast<int>(count) - 1);
  if (index != stored) {
    // try_emplace leaves an existing entry alone, so the second test finds a changed bad value.
    // Only the last one is remembered: reading 7, 7, 9, 7 from a list of three warns three times.
    auto [it, fresh] = warnedIndices_.try_emplace(std::string(key), stored);
    if (fresh || it->second != stored) {
      it->second = stored;
      spdlog::warn("stored {} {} is outside the {} the map has; reading it as {}", key, stored, count, index);
    }
  }
  return index;
}

void Data::SetIndexMap(int value) { Store().SetInt(Common::INDEX_MAP, value); }

MapData* Data::CurrentMapData() const { return EntryAt(Game().listMap, IndexMap()); }

// Without a map, store mode gives the stored number unchecked and asset mode gives 0.
int Data::IndexLevel() const {
  MapData* map = CurrentMapData();
  if (UseStore()) return StoredIndex(Common::INDEX_LEVEL, map ? map->listLevel.size() : 0);
  return map ? map->indexLevel : 0;
}

void Data::SetIndexLevel(int value) {
  MapData* map = CurrentMapData();
  int level = InRangeOrZero(map ? &map->listLevel : nullptr, value);
  if (UseStore()) {
    Store().SetInt(Common::INDEX_LEVEL, level);
    // The mark only rises here. In a map of ten levels, setting 10 wraps to 0 and leaves a mark of
    // 9 untouched.
    if (IndexPassed() < level) SetIndexPassed(level);
  } else if (map) {
    map->indexLevel = level;
  }
}

LevelData* Data::CurrentLevelData() const {
  MapData* map = CurrentMapData();
  return map ? EntryAt(map->listLevel, IndexLevel()) : nullptr;
}

eng::TemplateRef Data::CurrentLevel() const {
  LevelData* level = CurrentLevelData();
  return level ? level->level : eng::TemplateRef{};
}

eng::TemplateRef Data::CurrentProgressBar() const {
  LevelData* level = CurrentLevelData();
  return level ? level->progressBar : eng::TemplateRef{};
}

// Unlike the map and level indices, a stored wave is not pulled into range, so one past the list
// makes CurrentWaveData give nullptr.
int Data::IndexWave() const {
  if (UseStore()) return Store().GetInt(Common::INDEX_WAVE, 0);
  LevelData* level = CurrentLevelData();
  return level ? level->IndexWave : 0;
}

void Data::SetIndexWave(int value) {
  LevelData* level = CurrentLevelData();
  int wave = InRangeOrZero(level ? &level->listWave : nullptr, value);
  if (UseStore())
    Store().SetInt(Common::INDEX_WAVE, wave);
  else if (level)
    level->IndexWave = wave;
}

WaveData* Data::CurrentWaveData() const {
  LevelData* level = CurrentLevelData();
  return level ? EntryAt(level->listWave, IndexWave()) : nullptr;
}

eng::TemplateRef Data::CurrentOption() const {
  WaveData* wave = CurrentWaveData();
  return wave ? wave->option : eng::TemplateRef{};
}

// The key and the field must stand for the same value, since a call touches only one of them; what
// is written in one mode is not seen in the other.
int Data::ReadInt(std::string_view key, int GameData::*field) const {
  return UseStore() ? Store().GetInt(key, 0) : Game().*field;
}

void Data::WriteInt(std::string_view key, int GameData::*field, int value) {
  if (UseStore())
    Store().SetInt(key, value);
  else
    Game().*field = value;
}

bool Data::ReadSwitch(std::string_view key, bool GameData::*field) const {
  return UseStore() ? Store().GetInt(key, 0) == 1 : Game().*field;
}

void Data::WriteSwitch(std::string_view key, bool GameData::*field, bool value) {
  if (UseStore())
    Store().SetInt(key, value ? 1 : 0);
  else
    Game().*field = value;
}

int Data::Coin() const { return UseStore() ? std::max(0, Store().GetInt(Common::COIN, 0)) : Game().coin; }

void Data::SetCoin(int value) { WriteInt(Common::COIN, &GameData::coin, value); }

int Data::IndexIngame() const { return ReadInt(Common::INDEX_INGAME, &GameData::indexIngame); }

void Data::SetIndexIngame(int value) { WriteInt(Common::INDEX_INGAME, &GameData::indexIngame, value); }

bool Data::IsBeta() const { return Game().isBeta; }

bool Data::IsMuteSound() const { return ReadSwitch(Common::IS_MUTE_SOUND, &GameData::isMuteSound); }

void Data::SetIsMuteSound(bool value) { WriteSwitch(Common::IS_MUTE_SOUND, &GameData::isMuteSound, value); }

bool Data::IsMuteSoundAll() const { return ReadSwitch(Common::IS_MUTE_SOUND_ALL, &GameData::isMuteSoundAll); }

void Data::SetIsMuteSoundAll(bool value) {
  WriteSwitch(Common::IS_MUTE_SOUND_ALL, &GameData::isMuteSoundAll, value);
}

bool Data::IsReducedMotion() const { return ReadSwitch(Common::IS_REDUCED_MOTION, &GameData::isReducedMotion); }

void Data::SetIsReducedMotion(bool value) {
  WriteSwitch(Common::IS_REDUCED_MOTION, &GameData::isReducedMotion, value);
}

bool Data::ReducedMotion() {
  // Both pointers are tested first because IsReducedMotion goes through Game(), which throws
  // without gameData. If either is absent the answer is false and effects play in full.
  const Data* data = Instance();
  return data && data->gameData && data->IsReducedMotion();
}

eng::TemplateRef Data::Smoke() const { return Game().smoke; }
