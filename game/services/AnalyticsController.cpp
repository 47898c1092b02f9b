/*
 * Sends named events to the analytics service, each tagged with the level, wave and in-game
 * indices held in Data at that moment. The one-line methods differ only in the event name;
 * LogEvent adds the values and decides whether anything is sent.
 */
#include "game/services/AnalyticsController.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/Data.h"

void AnalyticsController::StartTheLevel() { LogEvent(START_THE_LEVEL_EVENT); }
void AnalyticsController::CompleteTheLevel() { LogEvent(COMPLETE_THE_LEVEL_EVENT); }
void AnalyticsController::FailTheLevel() { LogEvent(FAIL_THE_LEVEL_EVENT); }
void AnalyticsController::TapToX5Coin() { LogEvent(TAP_TO_X5_COIN_EVENT); }
void AnalyticsController::TapToContinue() { LogEvent(TAP_TO_CONTINUE_EVENT); }
void AnalyticsController::TapToClaim() { LogEvent(TAP_TO_CLAIM_EVENT); }

bool AnalyticsController::IsMobile() {
  eng::Platform platform = eng::World::Current().platform();
  return platform == eng::Platform::Android || platform == eng::Platform::IPhone;
}

void AnalyticsController::LogEvent(std::string_view name) {
  Data& data = Data::Require();
  // Away from Android and iPhone, events go out only when Data says beta.
  if (!IsMobile() && !data.IsBeta()) return;
  int level = data.IndexLevel();
  int wave = data.IndexWave();
  int ingame = data.IndexIngame();
  // Level and wave are sent counting from 1, so index 0 goes out as 1, while the in-game index is
  // sent unchanged.
  eng::World::Current().GetSystem<eng::AnalyticsService>().LogEvent(
      name, {{std::string(INDEX_LEVEL), eng::SaturatingAdd(level, 1)}, {std::string(INDEX_WAVE), eng::SaturatingAdd(wave, 1)}, {std::string(INDEX_INGAME), ingame}});
  spdlog::debug("{} {} {} {}", name, level, wave, ingame);
}
