/*
 * Runs the starter in a fresh world for each of three tokens. The token reaches the attribution
 * service through its settings, the starter is built after the service, and the service's state
 * then shows whether that token let it start.
 */
#include <gtest/gtest.h>

#include "engine/services/AttributionService.h"
#include "game/services/AttributionStarter.h"
#include "tests/game/PlayWorld.h"

namespace {

using game_test::OwnFolder;
using game_test::PlayWorld;

TEST(AttributionStarter, StartsInProductionWithTheSettingsTokenOrStaysOffWithoutOne) {
  struct Case {
    const char* token;
    bool started;
  };
  const Case cases[] = {{"abc123def456", true}, {"", false}, {"short", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    PlayWorld g(OwnFolder());
    auto& attribution = g.world.AddSystem<eng::AttributionService>(g.world, eng::AttributionSettings{c.token});
    auto& starter = g.Build<AttributionStarter>("Attribution");
    EXPECT_TRUE(g.world.IsPersistent(starter.object()));
    EXPECT_EQ(attribution.IsStarted(), c.started);
    // The empty token and "short" end their pass here, so environment and options are compared
    // only for the 12-character token.
    if (!c.started) continue;
    EXPECT_EQ(attribution.Environment(), eng::AttributionEnvironment::Production);
    EXPECT_TRUE(attribution.Options().sendInBackground);
    EXPECT_TRUE(attribution.Options().allowSuppressLogLevel);
    EXPECT_EQ(attribution.Options().logLevel, eng::AttributionLogLevel::Info);
  }
}

}  // namespace
