/*
 * Turns enum values into text and holds two lists of content names. The Name overloads share one
 * bounds-checked lookup into compile-time tables, one per enum, indexed by the enum value. The
 * lists are separate from those tables and spelled differently: layer 7 is "PROGRESS_BAR" for Name
 * but "ProgressBar" in listLayer.
 */
#include "game/const/Common.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Const {
namespace {

// Member names in value order; the sizes are checked against the last member so a missing or
// extra name fails to compile instead of shifting every later name.
constexpr auto kWaveStateNames = std::to_array<std::string_view>({"PASS", "FAIL"});
constexpr auto kPopupNames = std::to_array<std::string_view>({"COMPLETE", "GAME_OVER", "CONTINUE"});
constexpr auto kLayerNames = std::to_array<std::string_view>(
    {"DEFAULT", "BACKGROUND", "ITEM", "CHARACTER", "WALL", "LAND", "ANSWER", "PROGRESS_BAR", "POPUP"});
constexpr auto kAudioNames = std::to_array<std::string_view>({
    "AIRPLANE",
    "BREATHING",
    "DINO1",
    "DINO2",
    "DOOR",
    "DRAGON",
    "EARTHQUAKE",
    "ELECTRIC",
    "FAIL_CHOOSE1",
    "FAIL_CHOOSE2",
    "FLY",
    "GAME_OVER",
    "GORILLA",
    "IN_GAME_BACKGROUND",
    "KARATE",
    "LASER",
    "MOUNTAIN",
    "PASS",
    "ROBOT",
    "RUN1",
    "RUN2",
    "SCREAM",
    "TOUCH_UI1",
    "TRANSFIGURE",
    "UI_BACKGROUND",
    "WALK",
    "WALL_FALL",
    "WHALE",
    "WIND",
    "WIN_POPUP",
    "WIN_POPUP_ADDED",
});

// Derives the member count from the last member, which works because these enums start at 0 and
// have no gaps: WIN_POPUP_ADDED is 30, so 31 names are needed.
template <typename E>
constexpr std::size_t CountUpTo(E last) {
  return static_cast<std::size_t>(last) + 1;
}
// Each check names its enum's last member and must move to the new one when the enum grows at the
// end. Only counts are compared, so the order of the names has to be kept by hand.
static_assert(kWaveStateNames.size() == CountUpTo(Common::WAVE_STATE::FAIL));
static_assert(kPopupNames.size() == CountUpTo(Common::POPUP::CONTINUE));
static_assert(kLayerNames.size() == CountUpTo(Common::LAYER::POPUP));
static_assert(kAudioNames.size() == CountUpTo(Common::AUDIOS::WIN_POPUP_ADDED));

// An enum variable can hold a number that no member has, so the range is tested before indexing:
// AUDIOS value 31 equals N and throws. The returned view points at a string literal and stays
// valid after the call.
template <typename E, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value, std::string_view enumName) {
  const auto raw = static_cast<std::int32_t>(value);
  if (raw < 0 || static_cast<std::size_t>(raw) >= N) {
    throw std::out_of_range(std::string(enumName) + " has no member with value " + std::to_string(raw));
  }
  return names[static_cast<std::size_t>(raw)];
}

}  // namespace

const std::vector<std::string>& Common::listLayer() {
  static const std::vector<std::string> names{"Default", "Background", "Item",        "Character", "Wall",
                                              "Land",    "Answer",     "ProgressBar", "Popup"};
  return names;
}

const std::vector<std::string>& Common::audios() {
  // Built on the first call and shared by later ones. Positions match AUDIOS up to "Whale" at 27;
  // "WinPopup" then sits at 28 while WIN_POPUP is 29.
  static const std::vector<std::string> names{
      "Airplane", "Breathing",    "Dino1",       "Dino2",        "Door",     "Dragon",   "Earthquake",
      "Electric", "FailChoose1",  "FailChoose2", "Fly",          "GameOver", "Gorilla",  "InGameBackground",
      "Karate",   "Laser",        "Mountain",    "Pass",         "Robot",    "Run1",     "Run2",
      "Scream",   "TouchUI1",     "Transfigure", "UiBackground", "Walk",     "WallFall", "Whale",
      "WinPopup", "WinPopupAdded"};
  return names;
}

std::string_view Name(Common::WAVE_STATE value) { return NameIn(kWaveStateNames, value, "WAVE_STATE"); }
std::string_view Name(Common::POPUP value) { return NameIn(kPopupNames, value, "POPUP"); }
std::string_view Name(Common::LAYER value) { return NameIn(kLayerNames, value, "LAYER"); }
std::string_view Name(Common::AUDIOS value) { return NameIn(kAudioNames, value, "AUDIOS"); }

}  // namespace Const
