#pragma once
#include <string_view>

// The six level events, each with the level and wave as the player sees them and the play
// counter. Sent only on a phone, or anywhere when the game data's tester flag is set.
class AnalyticsController {
 public:
  AnalyticsController() = delete;

  static constexpr std::string_view START_THE_LEVEL_EVENT = "start_the_level";
  static constexpr std::string_view COMPLETE_THE_LEVEL_EVENT = "complete_the_level";
  static constexpr std::string_view FAIL_THE_LEVEL_EVENT = "fail_the_level";
  static constexpr std::string_view TAP_TO_X5_COIN_EVENT = "tap_to_x5_coin";
  static constexpr std::string_view TAP_TO_CONTINUE_EVENT = "tap_to_continue";
  static constexpr std::string_view TAP_TO_CLAIM_EVENT = "tap_to_claim";
  static constexpr std::string_view INDEX_LEVEL = "index_level";
  static constexpr std::string_view INDEX_WAVE = "index_wave";
  static constexpr std::string_view INDEX_INGAME = "index_ingame";

  static void StartTheLevel();
  static void CompleteTheLevel();
  static void FailTheLevel();
  static void TapToX5Coin();
  static void TapToContinue();
  static void TapToClaim();

  // True on Android and iPhone.
  static bool IsMobile();

 private:
  // Needs Data, and the world's AnalyticsService once an event is to be sent (std::logic_error).
  static void LogEvent(std::string_view name);
};
