/*
 * Configures the world's attribution service and then starts it, on an object that outlives scene
 * changes.
 */
#include "game/services/AttributionStarter.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/AttributionService.h"

void AttributionStarter::Awake() {
  world().DontDestroyOnLoad(object());
  auto& attribution = world().GetSystem<eng::AttributionService>();
  eng::AttributionOptions options;
  options.allowSuppressLogLevel = true;
  options.logLevel = eng::AttributionLogLevel::Info;
  options.sendInBackground = true;
  // Only std::invalid_argument is handled here, and it skips Start, so the service is never
  // started unconfigured; any other exception leaves Awake.
  try {
    attribution.Configure(attribution.settings().appToken, eng::AttributionEnvironment::Production, options);
  } catch (const std::invalid_argument& e) {
    spdlog::error("attribution not started: {}", e.what());
    return;
  }
  attribution.Start();
}
