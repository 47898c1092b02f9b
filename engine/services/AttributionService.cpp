/*
 * Keeps a checked attribution configuration and marks the service as started, once. Configure must
 * succeed before Start, and a non-empty token is what counts as configured. Start writes one trace
 * event and logs through spdlog only where the configured level lets the message pass.
 */
#include "engine/services/AttributionService.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/World.h"

namespace eng {

std::string_view AttributionEnvironmentName(AttributionEnvironment environment) {
  return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

// The settings are only stored; the token in them takes effect when a caller passes it to
// Configure.
AttributionService::AttributionService(World& world, AttributionSettings settings)
    : world_(world), settings_(std::move(settings)) {}

void AttributionService::Configure(std::string appToken, AttributionEnvironment environment,
                                   AttributionOptions options) {
  // Both checks come before the first assignment, so a refused call leaves token, environment and
  // options as they were. The message gives only the token's length.
  if (!AttributionSettings::WellFormedToken(appToken))
    throw std::invalid_argument("attribution: the app token must be 12 letters or digits (it has " +
                                std::to_string(appToken.size()) + " characters)");
  if (options.logLevel == AttributionLogLevel::Suppress && !options.allowSuppressLogLevel)
    throw std::invalid_argument("attribution: the Suppress log level needs allowSuppressLogLevel");
  token_ = std::move(appToken);
  environment_ = environment;
  options_ = options;
}

void AttributionService::Start() {
  if (!IsConfigured()) throw std::logic_error("attribution: start before Configure");
  if (started_) {
    // At the default Info level this warning passes, since Warn ranks higher; at Error the
    // repeated start is ignored silently.
    if (Logs(AttributionLogLevel::Warn)) spdlog::warn("attribution: already started");
    return;
  }
  started_ = true;
  if (Logs(AttributionLogLevel::Info))
    spdlog::info("attribution: started ({})", AttributionEnvironmentName(environment_));
  world_.trace().Write("attribution", {{"op", "start"},
                                       {"environment", AttributionEnvironmentName(environment_)},
                                       {"sendInBackground", options_.sendInBackground}});
}

// Suppress ranks above every message, so it silences them all.
bool AttributionService::Logs(AttributionLogLevel level) const { return level >= options_.logLevel; }

}  // namespace eng
