/*
 * Pins down the shared constants of Common: the store keys, the numbers and printed names of its
 * enums, and the two name lists that are indexed by enum value. The expected values are written
 * out again here, so a reordered enum or an inserted member shows up as a failure instead of
 * silently shifting saved numbers or list positions. Small macros build the key and enum tables
 * from the identifiers, which ties the text of each entry to the constant it tests.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/const/Common.h"

namespace {

using Const::Common;

TEST(CommonKeys, EachStoreKeyIsSpelledLikeItsConstant) {
  struct Case {
    std::string_view key;
    std::string_view constant;
  };
// The # operator turns the identifier into text, so KEY(COIN) becomes Case{Common::COIN, "COIN"}
// and the two halves cannot drift apart through a typing slip. Renaming a constant along with its
// text still passes here, yet values saved under the old key would no longer be found.
#define KEY(k) \
  Case { Common::k, #k }
  const Case cases[] = {KEY(INDEX_MAP), KEY(INDEX_LEVEL),  KEY(INDEX_WAVE),    KEY(INDEX_PASSED),
                        KEY(COIN),      KEY(INDEX_INGAME), KEY(IS_MUTE_SOUND), KEY(IS_MUTE_SOUND_ALL)};
#undef KEY
  for (const Case& c : cases) EXPECT_EQ(c.key, c.constant);
}

// Values are a contract with stored progress and with the editor's clip list; names are what the
// trace prints.
struct EnumCase {
  std::int32_t value;
  std::string_view name;
  std::int32_t expectedValue;
  std::string_view expectedName;
};

// Name is not imported into this file; the compiler finds the right overload through the type of
// the argument, separately for each enum this is instantiated with.
template <typename E>
EnumCase Member(E member, std::int32_t expectedValue, std::string_view expectedName) {
  return {static_cast<std::int32_t>(member), Name(member), expectedValue, expectedName};
}

// MEMBER(LAYER, WALL, 4) expands to Member(Common::LAYER::WALL, 4, "WALL"), so the expected name
// is the identifier itself and just the number is typed by hand.
#define MEMBER(Enum, member, value) Member(Common::Enum::member, value, #member)

TEST(CommonEnums, MembersHaveTheirValuesAndNames) {
  const EnumCase cases[] = {
      MEMBER(WAVE_STATE, PASS, 0),
      MEMBER(WAVE_STATE, FAIL, 1),
      MEMBER(POPUP, COMPLETE, 0),
      MEMBER(POPUP, GAME_OVER, 1),
      MEMBER(POPUP, CONTINUE, 2),
      MEMBER(LAYER, DEFAULT, 0),
      MEMBER(LAYER, BACKGROUND, 1),
      MEMBER(LAYER, ITEM, 2),
      MEMBER(LAYER, CHARACTER, 3),
      MEMBER(LAYER, WALL, 4),
      MEMBER(LAYER, LAND, 5),
      MEMBER(LAYER, ANSWER, 6),
      MEMBER(LAYER, PROGRESS_BAR, 7),
      MEMBER(LAYER, POPUP, 8),
      MEMBER(AUDIOS, AIRPLANE, 0),
      MEMBER(AUDIOS, BREATHING, 1),
      MEMBER(AUDIOS, DINO1, 2),
      MEMBER(AUDIOS, DINO2, 3),
      MEMBER(AUDIOS, DOOR, 4),
      MEMBER(AUDIOS, DRAGON, 5),
      MEMBER(AUDIOS, EARTHQUAKE, 6),
      MEMBER(AUDIOS, ELECTRIC, 7),
      MEMBER(AUDIOS, FAIL_CHOOSE1, 8),
      MEMBER(AUDIOS, FAIL_CHOOSE2, 9),
      MEMBER(AUDIOS, FLY, 10),
      MEMBER(AUDIOS, GAME_OVER, 11),
      MEMBER(AUDIOS, GORILLA, 12),
      MEMBER(AUDIOS, IN_GAME_BACKGROUND, 13),
      MEMBER(AUDIOS, KARATE, 14),
      MEMBER(AUDIOS, LASER, 15),
      MEMBER(AUDIOS, MOUNTAIN, 16),
      MEMBER(AUDIOS, PASS, 17),
      MEMBER(AUDIOS, ROBOT, 18),
      MEMBER(AUDIOS, RUN1, 19),
      MEMBER(AUDIOS, RUN2, 20),
      MEMBER(AUDIOS, SCREAM, 21),
      MEMBER(AUDIOS, TOUCH_UI1, 22),
      MEMBER(AUDIOS, TRANSFIGURE, 23),
      MEMBER(AUDIOS, UI_BACKGROUND, 24),
      MEMBER(AUDIOS, WALK, 25),
      MEMBER(AUDIOS, WALL_FALL, 26),
      MEMBER(AUDIOS, WHALE, 27),
      MEMBER(AUDIOS, WIND, 28),
      MEMBER(AUDIOS, WIN_POPUP, 29),
      MEMBER(AUDIOS, WIN_POPUP_ADDED, 30),
  };
  for (const EnumCase& c : cases) {
    // The loop shares its two checks between all the entries, and a bare number mismatch would not
    // say which member is meant; the trace adds its name to the failure.
    SCOPED_TRACE(std::string(c.expectedName));
    EXPECT_EQ(c.value, c.expectedValue);
    EXPECT_EQ(c.name, c.expectedName);
  }
}

#undef MEMBER

TEST(CommonEnums, NameOfAValueOutsideTheEnumThrowsNamingTheEnum) {
  // It fails in two ways: Name returns, which reaches ADD_FAILURE, or the message lacks the enum's
  // name. An exception of another type is not caught here and fails the test through the
  // framework.
  const auto expectThrowNaming = [](auto value, const std::string& enumName) {
    try {
      (void)Name(value);
      ADD_FAILURE() << enumName << " value " << static_cast<std::int32_t>(value) << " got a name";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(enumName), std::string::npos) << e.what();
    }
  };
  // Each enum is tried one past its last member, for example 2 where WAVE_STATE ends at 1. AUDIOS
  // is also tried at -1, which a check of the upper bound alone would let through. Adding a member
  // means moving these numbers up.
  expectThrowNaming(static_cast<Common::WAVE_STATE>(2), "WAVE_STATE");
  expectThrowNaming(static_cast<Common::POPUP>(3), "POPUP");
  expectThrowNaming(static_cast<Common::LAYER>(9), "LAYER");
  expectThrowNaming(static_cast<Common::AUDIOS>(31), "AUDIOS");
  expectThrowNaming(static_cast<Common::AUDIOS>(-1), "AUDIOS");
}

TEST(CommonLists, EachSortingLayerNameSitsAtItsLayerValue) {
  const std::pair<Common::LAYER, std::string_view> cases[] = {
      {Common::LAYER::DEFAULT, "Default"}, {Common::LAYER::BACKGROUND, "Background"},
      {Common::LAYER::ITEM, "Item"},       {Common::LAYER::CHARACTER, "Character"},
      {Common::LAYER::WALL, "Wall"},       {Common::LAYER::LAND, "Land"},
      {Common::LAYER::ANSWER, "Answer"},   {Common::LAYER::PROGRESS_BAR, "ProgressBar"},
      {Common::LAYER::POPUP, "Popup"},
  };
  const std::vector<std::string>& layers = Common::listLayer();
  // This has to be an ASSERT: the loop below indexes without a bounds check, so a shorter list
  // must end the test first.
  ASSERT_EQ(layers.size(), std::size(cases));
  for (const auto& [layer, name] : cases) {
    EXPECT_EQ(layers[static_cast<std::size_t>(layer)], name) << Name(layer);
  }
}

// WIND has no clip name, so every sound after it sits one position below its value.
TEST(CommonLists, ClipNamesFollowTheSoundsWithAGapForWind) {
  using A = Common::AUDIOS;
  const std::pair<A, std::string_view> cases[] = {
      {A::AIRPLANE, "Airplane"},
      {A::BREATHING, "Breathing"},
      {A::DINO1, "Dino1"},
      {A::DINO2, "Dino2"},
      {A::DOOR, "Door"},
      {A::DRAGON, "Dragon"},
      {A::EARTHQUAKE, "Earthquake"},
      {A::ELECTRIC, "Electric"},
      {A::FAIL_CHOOSE1, "FailChoose1"},
      {A::FAIL_CHOOSE2, "FailChoose2"},
      {A::FLY, "Fly"},
      {A::GAME_OVER, "GameOver"},
      {A::GORILLA, "Gorilla"},
      {A::IN_GAME_BACKGROUND, "InGameBackground"},
      {A::KARATE, "Karate"},
      {A::LASER, "Laser"},
      {A::MOUNTAIN, "Mountain"},
      {A::PASS, "Pass"},
      {A::ROBOT, "Robot"},
      {A::RUN1, "Run1"},
      {A::RUN2, "Run2"},
      {A::SCREAM, "Scream"},
      {A::TOUCH_UI1, "TouchUI1"},
      {A::TRANSFIGURE, "Transfigure"},
      {A::UI_BACKGROUND, "UiBackground"},
      {A::WALK, "Walk"},
      {A::WALL_FALL, "WallFall"},
      {A::WHALE, "Whale"},
      {A::WIN_POPUP, "WinPopup"},
      {A::WIN_POPUP_ADDED, "WinPopupAdded"},
  };
  const std::vector<std::string>& clips = Common::audios();
  ASSERT_EQ(clips.size(), std::size(cases));
  for (const auto& [sound, name] : cases) {
    const auto value = static_cast<std::size_t>(sound);
    // WHALE, 27, lies before the gap and stays at 27; WIN_POPUP_ADDED, 30, moves to 29, the last
    // of the 30 names. WIND is left out of the table because this formula would give it 28, the
    // position of "WinPopup".
    const std::size_t position = sound > A::WIND ? value - 1 : value;
    EXPECT_EQ(clips[position], name) << Name(sound);
  }
  // States the shift once in plain numbers, independent of the formula above: value 29 belongs
  // with list position 28.
  EXPECT_EQ(clips[28], "WinPopup");
  EXPECT_EQ(static_cast<std::int32_t>(A::WIN_POPUP), 29);
}

}  // namespace
