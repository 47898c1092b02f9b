#pragma once
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/services/AttributionSettings.h"

namespace eng {

class World;

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

struct AttributionOptions {
  bool allowSuppressLogLevel = false;  // the Suppress level is refused without it
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
};

// Stand-in for an install-attribution SDK: configured with an app token, then started once.
// The token is checked and kept but never written to a log or the trace; starting writes the
// trace event "attribution" {op: "start", environment, sendInBackground}.
class AttributionService : public System {
 public:
  AttributionService(World& world, AttributionSettings settings);

  // The settings the runner supplied (the app token among them).
  const AttributionSettings& settings() const { return settings_; }

  // std::invalid_argument unless the token is 12 letters or digits (the message does not show
  // the token), or for the Suppress level without allowSuppressLogLevel; the previous
  // configuration is kept then.
  void Configure(std::string appToken, AttributionEnvironment environment, AttributionOptions options = {});
  // std::logic_error when not configured; a second start is ignored with a warning.
  void Start();

  bool IsConfigured() const { return !token_.empty(); }
  bool IsStarted() const { return started_; }
  AttributionEnvironment Environment() const { return environment_; }
  const AttributionOptions& Options() const { return options_; }

 private:
  bool Logs(AttributionLogLevel level) const;

  World& world_;
  AttributionSettings settings_;
  std::string token_;
  AttributionEnvironment environment_ = AttributionEnvironment::Sandbox;
  AttributionOptions options_;
  bool started_ = false;
};

std::string_view AttributionEnvironmentName(AttributionEnvironment environment);

}  // namespace eng
