/*
 * Exercises the game's progress record in its two storage modes, where values live either in the
 * key-value store or in the loaded configuration asset. StoreMode and AssetMode each boot a
 * private world over one map of 20 levels with three waves, then hand the test the live Data
 * component. Tests write through Data's setters or seed raw store keys, then compare the getters
 * with what the store or asset holds. The last test leaves progress aside and binds asset files
 * directly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/content/ContentError.h"
#include "game/core/Data.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

using Const::Common;

// The fixture owns the world and `data` only points into it, so the pointer must not outlive `f`.
// Boot() has to run before Require(), because it spawns the persistent template that carries the
// Data component.
struct StoreMode {
  GameFixture f{GameJson(true, std::vector<int>(20, 3))};
  Data* data = nullptr;
  StoreMode() {
    f.Boot();
    data = &Data::Require();
  }
};

struct AssetMode {
  GameFixture f;
  Data* data = nullptr;
  explicit AssetMode(Json extra = Json::object()) : f(Game(std::move(extra))) {
    f.Boot();
    data = &Data::Require();
  }
  static Json Game(Json extra) {
    Json game = GameJson(false, std::vector<int>(20, 3));
    // The merge is shallow: a key in `extra` replaces the whole top-level value. Adding "coin" is
    // harmless, while passing "listMap" would throw away all 20 levels.
    game.update(extra);
    return game;
  }
};

TEST(Data, FreshInstallInStoreModeReadsZerosAndUnmuted) {
  StoreMode m;
  const Data& d = *m.data;
  struct Case {
    const char* name;
    int value;
  };
  for (Case c :
       {Case{"IndexMap", d.IndexMap()}, Case{"IndexLevel", d.IndexLevel()}, Case{"IndexWave", d.IndexWave()},
        Case{"IndexPassed", d.IndexPassed()}, Case{"Coin", d.Coin()}, Case{"IndexIngame", d.IndexIngame()}})
    EXPECT_EQ(c.value, 0) << c.name;
  EXPECT_FALSE(d.IsMuteSound());
  EXPECT_FALSE(d.IsMuteSoundAll());
}

TEST(Data, StoreModeIndexLevelWrapsAndOnlyRaisesIndexPassed) {
  StoreMode m;
  struct Case {
    int passedBefore, set, level, passed;
  };
  const Case cases[] = {
      {0, 20, 0, 0},  // one past the last of 20 levels wraps to the first
      {3, 5, 5, 5},   // raises the highest level reached
      {5, 2, 2, 5},   // never lowers it
      {4, -1, 0, 4}, {0, 19, 19, 19},
  };
  for (const Case& c : cases) {
    // Seeding the mark in every round keeps the cases independent. Without it, the 5 left by the
    // second case would still be there when the fourth expects 4.
    m.f.store->SetInt(Common::INDEX_PASSED, c.passedBefore);
    m.data->SetIndexLevel(c.set);
    EXPECT_EQ(m.f.store->GetInt(Common::INDEX_LEVEL), c.level) << c.set;
    EXPECT_EQ(m.data->IndexLevel(), c.level) << c.set;
    EXPECT_EQ(m.data->IndexPassed(), c.passed) << c.set;
  }
}

// The level index is kept in the map's own data here. The pass mark is seeded with 2 and must stay
// there although levels 5 and 7 are above it, whereas store mode would raise it.
TEST(Data, AssetModeIndexLevelGoesToTheMapAndLeavesIndexPassedAlone) {
  AssetMode m;
  m.f.store->SetInt(Common::INDEX_PASSED, 2);
  for (auto [set, level] : {std::pair{5, 5}, std::pair{20, 0}, std::pair{7, 7}}) {
    m.data->SetIndexLevel(set);
    EXPECT_EQ(m.data->IndexLevel(), level) << set;
    EXPECT_EQ(m.data->CurrentMapData()->indexLevel, level) << set;
  }
  EXPECT_EQ(m.data->IndexPassed(), 2);  // read from the store in both modes
  EXPECT_FALSE(m.f.store->HasKey(Common::INDEX_LEVEL));
}

TEST(Data, IndexWaveOutsideTheCurrentLevelStoresZeroInBothModes) {
  struct Case {
    int set, stored;
  };
  // An index outside the level falls back to 0 and isn't clamped: 3 is one past the last wave and
  // stores 0, not 2.
  const Case cases[] = {{-1, 0}, {3, 0}, {2, 2}, {1, 1}};  // levels of 3 waves
  {
    StoreMode m;
    m.data->SetIndexLevel(4);
    for (const Case& c : cases) {
      m.data->SetIndexWave(c.set);
      // The default of -9 tells a stored zero from a key that was not written. With a default of
      // 0, the first case would pass even if SetIndexWave did nothing.
      EXPECT_EQ(m.f.store->GetInt(Common::INDEX_WAVE, -9), c.stored) << c.set;
      EXPECT_EQ(m.data->IndexWave(), c.stored) << c.set;
    }
  }
  {
    AssetMode m;
    m.data->SetIndexLevel(4);
    for (const Case& c : cases) {
      m.data->SetIndexWave(c.set);
      EXPECT_EQ(m.data->CurrentLevelData()->IndexWave, c.stored) << c.set;
      EXPECT_EQ(m.data->IndexWave(), c.stored) << c.set;
    }
    EXPECT_FALSE(m.f.store->HasKey(Common::INDEX_WAVE));
  }
}

TEST(Data, StoreReadsAreUncheckedExceptCoinAndMuteComparesWithOne) {
  StoreMode m;
  Data& d = *m.data;
  eng::KeyValueStore& s = *m.f.store;
  // A negative coin count is hidden on reading, not on writing: the stored -50 reads as 0, yet
  // SetCoin(-7) leaves -7 in the store.
  s.SetInt(Common::COIN, -50);
  EXPECT_EQ(d.Coin(), 0);
  d.SetCoin(-7);  // written unchanged
  EXPECT_EQ(s.GetInt(Common::COIN), -7);
  struct Mute {
    int stored;
    bool muted;
  };
  // The values 2 and -1 rule out a plain nonzero test, since only a stored 1 counts as muted.
  for (Mute c : {Mute{0, false}, Mute{1, true}, Mute{2, false}, Mute{-1, false}}) {
    s.SetInt(Common::IS_MUTE_SOUND, c.stored);
    s.SetInt(Common::IS_MUTE_SOUND_ALL, c.stored);
    EXPECT_EQ(d.IsMuteSound(), c.muted) << c.stored;
    EXPECT_EQ(d.IsMuteSoundAll(), c.muted) << c.stored;
  }
  d.SetIsMuteSound(true);
  d.SetIsMuteSoundAll(false);
  EXPECT_EQ(s.GetInt(Common::IS_MUTE_SOUND), 1);
  EXPECT_EQ(s.GetInt(Common::IS_MUTE_SOUND_ALL), 0);
}

// A stored index outside the map would leave nothing to open: it reads as the nearest one the map
// has, and the store keeps what it holds until the game writes over it.
TEST(Data, StoredIndicesOutsideTheMapReadInsideIt) {
  StoreMode m;
  Data& d = *m.data;
  eng::KeyValueStore& s = *m.f.store;
  struct Case {
    std::string_view key;
    int stored, read;
  };
  // Reading clamps where SetIndexLevel wraps: a stored 20 reads as 19, while setting 20 gives 0.
  // The INT_MIN and INT_MAX rows cover the extremes of the stored type.
  const Case cases[] = {
      {Common::INDEX_LEVEL, -1, 0}, {Common::INDEX_LEVEL, 20, 19}, {Common::INDEX_LEVEL, INT_MAX, 19},
      {Common::INDEX_LEVEL, INT_MIN, 0}, {Common::INDEX_LEVEL, 7, 7}, {Common::INDEX_MAP, 1, 0},
      {Common::INDEX_MAP, -3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    // Both keys return to 0 first so that only the key under test is out of range; otherwise the
    // level 7 of an earlier case would leak into the map cases.
    s.SetInt(Common::INDEX_MAP, 0);
    s.SetInt(Common::INDEX_LEVEL, 0);
    s.SetInt(c.key, c.stored);
    EXPECT_EQ(c.key == Common::INDEX_MAP ? d.IndexMap() : d.IndexLevel(), c.read);
    ASSERT_NE(d.CurrentMapData(), nullptr);
    ASSERT_TRUE(d.CurrentLevel());
    // Comparing addresses shows that the result is the map's own element and not a copy, and that
    // it is picked with the same clamped index that IndexLevel() reports.
    EXPECT_EQ(d.CurrentLevelData(), &d.CurrentMapData()->listLevel[static_cast<size_t>(d.IndexLevel())]);
    EXPECT_EQ(s.GetInt(c.key), c.stored) << "kept until written";
  }
}

TEST(Data, AssetModeKeepsProgressInTheAssetButIndexMapWritesTheStore) {
  AssetMode m({{"coin", -50}, {"isMuteSound", true}, {"indexIngame", 4}, {"isBeta", true}});
  Data& d = *m.data;
  EXPECT_EQ(d.Coin(), -50);  // unclamped
  EXPECT_TRUE(d.IsMuteSound());
  EXPECT_FALSE(d.IsMuteSoundAll());
  EXPECT_EQ(d.IndexIngame(), 4);
  EXPECT_TRUE(d.IsBeta());
  // In this mode the setter and getter of the map index use different places: the 3 lands in the
  // store, while IndexMap() goes on reading the asset.
  d.SetIndexMap(3);
  EXPECT_EQ(m.f.store->GetInt(Common::INDEX_MAP), 3);
  EXPECT_EQ(d.IndexMap(), 0);  // still the asset's
  d.SetIndexIngame(5);
  d.SetCoin(12);
  d.SetIsMuteSoundAll(true);
  EXPECT_EQ(d.IndexIngame(), 5);
  EXPECT_EQ(d.Coin(), 12);
  EXPECT_TRUE(d.IsMuteSoundAll());
  for (auto key : {Common::INDEX_INGAME, Common::COIN, Common::IS_MUTE_SOUND_ALL})
    EXPECT_FALSE(m.f.store->HasKey(key));
}

TEST(Data, CurrentChainFollowsTheIndices) {
  StoreMode m;
  Data& d = *m.data;
  d.SetIndexLevel(2);
  d.SetIndexWave(1);
  ASSERT_TRUE(d.CurrentLevel());
  EXPECT_EQ(d.CurrentLevel().get()->name, "level/2");
  // The fixture names bars by wave count, not by level, so level 2 with its three waves gets
  // "bar/3".
  EXPECT_EQ(d.CurrentProgressBar().get()->name, "bar/3");
  EXPECT_EQ(d.CurrentOption().get()->name, "cards");
  EXPECT_EQ(d.Smoke().get()->name, "smoke");
}

TEST(Data, AMissingMapMakesLevelZero) {
  // The asset's map index isn't clamped, unlike a stored one: 1 is past the only map, so there is
  // no map data and no level. SetIndexLevel(3) then has no map to write to, and the level reads as
  // 0.
  AssetMode asset(Json{{"indexMap", 1}});  // there is one map
  Data& a = *asset.data;
  EXPECT_EQ(a.CurrentMapData(), nullptr);
  EXPECT_FALSE(a.CurrentLevel());
  a.SetIndexLevel(3);
  EXPECT_EQ(a.IndexLevel(), 0);
}

TEST(Data, NeedsItsGameDataAndSurvivesSceneLoads) {
  StoreMode m;
  // This component is added without a template and so has no game data. Adding it succeeds; the
  // exception comes with the first read.
  Data& bare = *m.f.world.CreateObject("bare").AddComponent<Data>();
  EXPECT_THROW(bare.IndexLevel(), std::logic_error);
  m.f.world.LoadSceneNow("Other");
  EXPECT_EQ(Data::Instance(), m.data);
  EXPECT_EQ(OptionController::Instance(), nullptr);  // the scene's controllers went with it
}

TEST(Data, AssetBindsEnumNamesAndReportsWhereABadFieldIs) {
  StoreMode m;
  m.f.Write("assets/named.json",
            {{"listMap", {{{"listLevel", {{{"type", "BOY2"}}}}}}}, {"listPopup", {{{"type", "CONTINUE"}}}}});
  // The misspelt key has to raise an error and not be skipped, or a typing slip in content would
  // leave the level field silently unset.
  m.f.Write("assets/typo.json", {{"listMap", {{{"listLevel", {{{"levle", "level/0"}}}}}}}});
  eng::BindContext ctx(m.f.content, "test");
  std::shared_ptr<GameData> game;
  eng::FieldCodec<std::shared_ptr<GameData>>::Read("named", game, ctx);
  EXPECT_EQ(game->listMap[0].listLevel[0].type, Const::COMPLETE_TYPE::BOY2);
  EXPECT_EQ(game->listPopup[0].type, Common::POPUP::CONTINUE);
  try {
    eng::FieldCodec<std::shared_ptr<GameData>>::Read("typo", game, ctx);
    // Needed because the checks sit in the catch block: if nothing were thrown, they would be
    // skipped and the test would pass.
    ADD_FAILURE() << "bound a misspelt field";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(e.pointer, "/listMap/0/listLevel/0/levle");
    EXPECT_NE(std::string(e.what()).find("typo.json"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game_test
