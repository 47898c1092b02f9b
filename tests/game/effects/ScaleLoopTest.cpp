#include "game/effects/ScaleLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentError.h"
#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

// Exact in binary, so each tween ends exactly on a whole second and lands on its target.
constexpr double kFrame = 0.25;

void ExpectScales(const std::vector<float>& seen, const std::vector<float>& expected, double every) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << "at " << (i + 1) * every << " s";
}

Json Pulser(Json fields = Json::object()) {
  fields["type"] = "ScaleLoop";
  return {{"name", "Card"}, {"components", {fields}}};
}

TEST(ScaleLoop, PulsesOnAcrossAShortDisableAndEndsForGoodAfterALongOne) {
  struct Case {
    const char* name;
    int disableAfter;  // frame counts; -1 for never
    int enableAfter;
    std::vector<float> scales;  // at every half second from 0.5 s to 4 s
  };
  // From 1 up to 2 and down to 0.5, eased out: half-way through a leg is 3/4 of the way there.
  const std::vector<float> pulsing{1.75f, 2, 0.875f, 0.5f, 1.625f, 2, 0.875f, 0.5f};
  const Case cases[] = {
      {"never disabled", -1, -1, pulsing},
      {"disabled at 0.5 s and enabled at 0.75 s, inside the first wait", 2, 3, pulsing},
      {"enabled at 1 s, just before the first wait ends at 1.25 s", 2, 4, pulsing},
      // The grow under way still ends (tweens run on inactive objects); nothing follows it.
      {"still disabled when the first wait ends", 2, 6, {1.75f, 2, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    eng::Object& card = w.BuildNode(Pulser({{"minScale", 0.5}, {"maxScale", 2}}));
    std::vector<float> seen;
    for (int frame = 1; frame <= 16; ++frame) {
      w.world.Step(kFrame);
      if (frame == c.disableAfter) card.SetActive(false);
      if (frame == c.enableAfter) card.SetActive(true);
      if (frame % 2 == 0) {
        const eng::Vec3 s = card.LocalScale();
        EXPECT_TRUE(s.x == s.y && s.y == s.z) << "uniform at frame " << frame;
        seen.push_back(s.x);
      }
    }
    ExpectScales(seen, c.scales, 0.5);
  }
}

TEST(ScaleLoop, DurationSetsEachLegAndMustBeAboveZero) {
  PlayWorld w(OwnFolder(AddTweenAndPhysics));
  eng::Object& card = w.BuildNode(Pulser({{"duration", 0.5}}));  // default bounds 1 and 1.1
  std::vector<float> seen;
  for (int frame = 1; frame <= 4; ++frame) {
    w.world.Step(kFrame);
    seen.push_back(card.LocalScale().x);
  }
  ExpectScales(seen, {1.075f, 1.1f, 1.025f, 1.0f}, kFrame);

  for (double bad : {0.0, -1.0}) {
    try {
      w.BuildNode(Pulser({{"duration", bad}}));
      ADD_FAILURE() << "duration " << bad << " was accepted";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.pointer, "/components/0/duration");
    }
  }
}

}  // namespace
}  // namespace scene_effects_test
