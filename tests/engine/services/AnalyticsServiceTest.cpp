/*
 * Tests how LogEvent sends an accepted event two ways: as an "analytics" line on the world's trace
 * and as a JSON line in a log file under the service's data folder. The fixture gathers the trace
 * through a sink and Lines reads the file back, so both can be compared as exact text. A rejected
 * event must leave neither output, and a log that can't be written must not hold back the trace
 * line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/AnalyticsService.h"
#include "tests/engine/content/TempDir.h"

namespace eng {
namespace {

using testing_support::TempDir;

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Member order matters: dir and world must exist before the initialiser of analytics uses them,
// and traced outlives the world whose sink writes to it. The sink holds this, so a Fixture must
// stay where it was built.
struct Fixture {
  TempDir dir;
  std::vector<std::string> traced;
  World world;
  AnalyticsService& analytics = world.AddSystem<AnalyticsService>(world, dir.path() / "data");
  Fixture() {
    world.trace().AddSink([this](const Trace::Fields& line) {
      if (line["ev"] == "analytics") traced.push_back(line.dump());
    });
  }
};

TEST(AnalyticsService, EventGoesToTheTraceAndTheLocalLogInParameterOrder) {
  Fixture f;
  f.world.Step(0.25);
  // zeta before alpha shows that parameters aren't sorted, and 4000000000 doesn't fit a signed
  // 32-bit int.
  f.analytics.LogEvent("level_up", {{"zeta", 3}, {"alpha", 4000000000LL}});
  f.analytics.LogEvent("menu_open", {});
  ASSERT_EQ(f.traced.size(), 2u);
  EXPECT_EQ(f.traced[0], R"({"t":0.25,"f":1,"ev":"analytics","name":"level_up","zeta":3,"alpha":4000000000})");
  EXPECT_EQ(Lines(f.dir.path() / "data" / AnalyticsService::kLogFileName),
            (std::vector<std::string>{R"({"t":0.25,"name":"level_up","params":{"zeta":3,"alpha":4000000000}})",
                                      R"({"t":0.25,"name":"menu_open","params":{}})"}));
}

TEST(AnalyticsService, BadNamesAreRejectedAndNothingIsSent) {
  AnalyticsService::Params tooMany;
  // p0 to p25 are distinct, well-formed names, so only their number can cause the rejection.
  for (int i = 0; i < 26; ++i) tooMany.emplace_back("p" + std::to_string(i), i);
  struct Case {
    const char* why;
    std::string name;
    AnalyticsService::Params params;
  };
  const Case cases[] = {{"empty name", "", {}},
                        {"leading digit", "1st_level", {}},
                        {"space", "start level", {}},
                        {"41 characters", std::string(41, 'a'), {}},
                        {"bad parameter", "start", {{"index-level", 1}}},
                        {"duplicate parameter", "start", {{"index", 1}, {"index", 2}}},
                        {"parameter called name", "start", {{"name", 1}}},
                        {"26 parameters", "start", tooMany}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new fixture per case means that a log file or trace line found below can only come from
    // this case.
    Fixture f;
    EXPECT_THROW(f.analytics.LogEvent(c.name, c.params), std::invalid_argument);
    EXPECT_TRUE(f.traced.empty());
    EXPECT_FALSE(std::filesystem::exists(f.analytics.LogFile()));
  }
}

TEST(AnalyticsService, AnUnwritableLogStillSendsTheEvent) {
  TempDir dir;
  // A plain file takes the folder's path, so no log can be created beneath it.
  dir.Write("blocked", "a file where the data folder should be");
  World world;
  int traced = 0;
  world.trace().AddSink([&](const Trace::Fields& line) { traced += line["ev"] == "analytics"; });
  AnalyticsService& analytics = world.AddSystem<AnalyticsService>(world, dir.path() / "blocked");
  EXPECT_NO_THROW(analytics.LogEvent("start", {{"index", 1}}));
  EXPECT_EQ(traced, 1);
}

}  // namespace
}  // namespace eng
