/*
 * Tests the order of calls AttributionService demands and what it lets out. Configure has to
 * succeed before Start, a repeated Start adds nothing, and a refused Configure leaves the earlier
 * settings in force. LogCapture collects the text of spdlog's default logger, while a trace sink
 * collects the structured lines, so the tests can check both what is reported and that the app
 * token is not.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/AttributionService.h"

namespace eng {
namespace {

constexpr const char* kToken = "q1w2e3r4t5y6";

// Everything spdlog's default logger writes while it lives.
class LogCapture {
 public:
  // The sink keeps a reference to out_, so out_ has to be declared, and so built, first. level_
  // reads the current level before the body changes it. The sink is added to those already there,
  // so normal output goes on.
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)), level_(spdlog::get_level()) {
    spdlog::default_logger()->sinks().push_back(sink_);
    spdlog::set_level(spdlog::level::trace);
  }
  // The logger shares ownership of the sink, so without the erase it would go on writing to out_
  // after that stream is gone. The saved level is put back for the tests that follow.
  ~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    spdlog::set_level(level_);
  }
  std::string Text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
  spdlog::level::level_enum level_;
};

TEST(AttributionService, StartsOnceAndNeverWritesTheToken) {
  LogCapture log;
  std::vector<std::string> traced;
  World world;
  world.trace().AddSink([&](const Trace::Fields& line) { traced.push_back(line.dump()); });
  AttributionService& attribution = world.AddSystem<AttributionService>(world, AttributionSettings{kToken});
  // Passing the token in the settings does not configure the service; an explicit Configure call
  // is still needed.
  EXPECT_THROW(attribution.Start(), std::logic_error) << "start before configure";
  AttributionOptions options;
  options.sendInBackground = true;
  attribution.Configure(attribution.settings().appToken, AttributionEnvironment::Production, options);
  attribution.Start();
  // The second Start must be silent: exactly one trace line is expected below, which also shows
  // that the failed Start before Configure traced nothing.
  attribution.Start();
  EXPECT_TRUE(attribution.IsStarted());
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_EQ(traced[0], R"({"t":0.0,"f":0,"ev":"attribution","op":"start","environment":"production","sendInBackground":true})");
  EXPECT_NE(log.Text().find("attribution: started (production)"), std::string::npos);
  EXPECT_EQ(log.Text().find(kToken), std::string::npos);
}

TEST(AttributionService, MalformedTokenIsRejectedWithoutShowingItAndKeepsTheConfiguration) {
  World world;
  AttributionService& attribution = world.AddSystem<AttributionService>(world, AttributionSettings{});
  attribution.Configure(kToken, AttributionEnvironment::Sandbox);
  // One token is empty, one has 11 characters, one has 13, and the last has the right 12 but ends
  // in punctuation.
  for (std::string bad : {"", "q1w2e3r4t5y", "q1w2e3r4t5y6u", "q1w2e3r4t5y!"}) {
    SCOPED_TRACE(bad);
    try {
      attribution.Configure(bad, AttributionEnvironment::Production);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // Searching for an empty string succeeds at position 0 in any text, so the check would fail
      // for the empty token whatever the message says.
      if (!bad.empty()) {
        EXPECT_EQ(std::string(e.what()).find(bad), std::string::npos);
      }
    }
    // The refused call asked for Production, so still seeing Sandbox shows that nothing of it was
    // applied.
    EXPECT_EQ(attribution.Environment(), AttributionEnvironment::Sandbox);
  }
}

TEST(AttributionService, LogLevelDecidesWhatIsLoggedAndSuppressMustBeAllowed) {
  struct Case {
    AttributionLogLevel level;
    bool allowSuppress;
    bool accepted;
    bool logsStart;
  };
  const Case cases[] = {{AttributionLogLevel::Info, false, true, true},
                        {AttributionLogLevel::Warn, false, true, false},
                        {AttributionLogLevel::Suppress, true, true, false},
                        {AttributionLogLevel::Suppress, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(c.level) << " allow " << c.allowSuppress);
    // A capture per case keeps the start line of one case out of the text searched in the next.
    LogCapture log;
    World world;
    AttributionService& attribution = world.AddSystem<AttributionService>(world, AttributionSettings{});
    AttributionOptions options;
    options.allowSuppressLogLevel = c.allowSuppress;
    options.logLevel = c.level;
    // Suppress without permission is refused in Configure itself, so this case ends here: with no
    // configuration there is nothing to start.
    if (!c.accepted) {
      EXPECT_THROW(attribution.Configure(kToken, AttributionEnvironment::Production, options), std::invalid_argument);
      EXPECT_FALSE(attribution.IsConfigured());
      continue;
    }
    attribution.Configure(kToken, AttributionEnvironment::Production, options);
    attribution.Start();
    EXPECT_EQ(log.Text().find("attribution: started") != std::string::npos, c.logsStart);
  }
}

}  // namespace
}  // namespace eng
