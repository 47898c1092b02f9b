/*
 * Checks when analytics events are sent and what they carry. The platform comes from the world's
 * configuration and the beta flag from the game data, and together they decide whether an event
 * goes out. A sent event shows up both as a trace line and as a line in the service's log file.
 * The values in it are read from the store at the moment of sending, so the tests set the store
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/AnalyticsService.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/PlayWorld.h"

namespace {

using game_test::OwnFolder;
using game_test::PlayWorld;

struct AnalyticsWorld : PlayWorld {
  AnalyticsWorld(eng::Platform platform, bool beta) : PlayWorld(OwnFolder([](eng::World&) {}, eng::WorldConfig{1, platform})) {
    analytics = &world.AddSystem<eng::AnalyticsService>(world, dir.path());
    AddData({{"isBeta", beta}});
  }
  // Counts one line per event. When the file cannot be opened the first read fails and the count
  // is 0, which suits the case where nothing was sent.
  int LoggedLines() const {
    std::ifstream in(analytics->LogFile());
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  eng::AnalyticsService* analytics;
};

TEST(AnalyticsController, SendsOnlyOnAPhoneOrInATesterBuild) {
  struct Case {
    eng::Platform platform;
    bool beta;
    bool sent;
  };
  const Case cases[] = {{eng::Platform::Android, false, true},
                        {eng::Platform::IPhone, false, true},
                        {eng::Platform::Desktop, true, true},
                        {eng::Platform::Desktop, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << eng::PlatformName(c.platform) << " beta " << c.beta);
    AnalyticsWorld g(c.platform, c.beta);
    // This depends on the platform alone: a desktop tester build sends its events but still does
    // not count as mobile.
    EXPECT_EQ(AnalyticsController::IsMobile(), c.platform != eng::Platform::Desktop);
    AnalyticsController::StartTheLevel();
    EXPECT_EQ(g.EventFields("analytics").size(), c.sent ? 1u : 0u);
    EXPECT_EQ(g.LoggedLines(), c.sent ? 1 : 0);
  }
}

TEST(AnalyticsController, EveryEventCarriesLevelAndWaveFromOneAndThePlayCounter) {
  struct Case {
    // The senders are static, so a plain function pointer is enough and no controller has to be
    // built.
    void (*send)();
    const char* name;
  };
  const Case cases[] = {{AnalyticsController::StartTheLevel, "start_the_level"},
                        {AnalyticsController::CompleteTheLevel, "complete_the_level"},
                        {AnalyticsController::FailTheLevel, "fail_the_level"},
                        {AnalyticsController::TapToX5Coin, "tap_to_x5_coin"},
                        {AnalyticsController::TapToContinue, "tap_to_continue"},
                        {AnalyticsController::TapToClaim, "tap_to_claim"}};
  AnalyticsWorld g(eng::Platform::Android, false);
  // Level and wave are stored from 0, so 4 and 2 are reported as 5 and 3; the play counter 7 is
  // reported as it is.
  g.store().SetInt(Const::Common::INDEX_LEVEL, 4);
  g.store().SetInt(Const::Common::INDEX_WAVE, 2);
  g.store().SetInt(Const::Common::INDEX_INGAME, 7);
  for (const Case& c : cases) c.send();
  auto events = g.EventFields("analytics");
  // Events come in the order of the table, so entry i belongs to case i; stopping here on a wrong
  // count keeps the index below in range.
  ASSERT_EQ(events.size(), std::size(cases));
  // Comparing the dumped text also checks the order of the fields.
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(events[i].dump(), eng::Trace::Fields({{"name", cases[i].name},
                                                    {"index_level", 5},
                                                    {"index_wave", 3},
                                                    {"index_ingame", 7}})
                                    .dump());
}

TEST(AnalyticsController, FirstStartOfLevelOneReportsOneOneOne) {
  AnalyticsWorld g(eng::Platform::Android, false);
  // Level and wave stay unset and count as 0, reported as 1. The counter gets no such addition, so
  // it must already be 1 here.
  g.store().SetInt(Const::Common::INDEX_INGAME, 1);  // the game manager counts the play first
  AnalyticsController::StartTheLevel();
  ASSERT_EQ(g.EventFields("analytics").size(), 1u);
  EXPECT_EQ(g.EventFields("analytics")[0].dump(),
            R"({"name":"start_the_level","index_level":1,"index_wave":1,"index_ingame":1})");
}

}  // namespace
