#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Const {

// Shared constants of the game: key-value store keys, the result/popup/layer/sound enums and the
// two name lists that editor content is authored against.
class Common {
 public:
  Common() = delete;

  // Store keys are spelled like their constants so a stored file reads on its own.
  static constexpr std::string_view INDEX_MAP = "INDEX_MAP";
  static constexpr std::string_view INDEX_LEVEL = "INDEX_LEVEL";
  static constexpr std::string_view INDEX_WAVE = "INDEX_WAVE";
  static constexpr std::string_view INDEX_PASSED = "INDEX_PASSED";
  static constexpr std::string_view COIN = "COIN";
  static constexpr std::string_view INDEX_INGAME = "INDEX_INGAME";
  static constexpr std::string_view IS_MUTE_SOUND = "IS_MUTE_SOUND";
  static constexpr std::string_view IS_MUTE_SOUND_ALL = "IS_MUTE_SOUND_ALL";
  static constexpr std::string_view IS_REDUCED_MOTION = "IS_REDUCED_MOTION";

  enum class WAVE_STATE : std::int32_t { PASS = 0, FAIL = 1 };

  enum class POPUP : std::int32_t { COMPLETE = 0, GAME_OVER = 1, CONTINUE = 2 };

  // Each value indexes its sorting-layer name in listLayer().
  enum class LAYER : std::int32_t {
    DEFAULT = 0,
    BACKGROUND = 1,
    ITEM = 2,
    CHARACTER = 3,
    WALL = 4,
    LAND = 5,
    ANSWER = 6,
    PROGRESS_BAR = 7,
    POPUP = 8,
  };

  // Each value is the sound's position in the audio controller's clip list.
  enum class AUDIOS : std::int32_t {
    AIRPLANE = 0,
    BREATHING = 1,
    DINO1 = 2,
    DINO2 = 3,
    DOOR = 4,
    DRAGON = 5,
    EARTHQUAKE = 6,
    ELECTRIC = 7,
    FAIL_CHOOSE1 = 8,
    FAIL_CHOOSE2 = 9,
    FLY = 10,
    GAME_OVER = 11,
    GORILLA = 12,
    IN_GAME_BACKGROUND = 13,
    KARATE = 14,
    LASER = 15,
    MOUNTAIN = 16,
    PASS = 17,
    ROBOT = 18,
    RUN1 = 19,
    RUN2 = 20,
    SCREAM = 21,
    TOUCH_UI1 = 22,
    TRANSFIGURE = 23,
    UI_BACKGROUND = 24,
    WALK = 25,
    WALL_FALL = 26,
    WHALE = 27,
    WIND = 28,
    WIN_POPUP = 29,
    WIN_POPUP_ADDED = 30,
  };

  // Sorting-layer names, at the positions of their LAYER values.
  static const std::vector<std::string>& listLayer();

  // Sound clip names. WIND has no entry, so the last two names sit one position below their
  // AUDIOS values; nothing looks a clip up by position in this list.
  static const std::vector<std::string>& audios();
};

// Member names as written in the enums, for the trace. A value outside the enum throws
// std::out_of_range.
std::string_view Name(Common::WAVE_STATE value);
std::string_view Name(Common::POPUP value);
std::string_view Name(Common::LAYER value);
std::string_view Name(Common::AUDIOS value);

}  // namespace Const
