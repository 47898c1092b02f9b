#include "game/effects/Shaking.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

TEST(Shaking, TurnsByItsSpeedEachFrameAndFlipsEverySecond) {
  // Four frames a second: the first frame turns one way, then the sense flips at once and again
  // one second later, after that frame's turn.
  const std::vector<float> swing{10, 0, -10, -20, -30, -20, -10, 0, 10};
  auto scaled = [&](float k) {
    std::vector<float> out;
    for (float a : swing) out.push_back(a * k);
    return out;
  };
  struct Case {
    const char* name;
    Json fields;
    std::vector<float> angles;  // degrees about the view axis past the start, after each frame
  };
  const Case cases[] = {
      {"speed 10", {{"speed", 10}}, swing},
      {"speed 0 does not move", {{"speed", 0}}, scaled(0)},
      {"a negative speed mirrors the swing", {{"speed", -10}}, scaled(-1)},
      {"starting the other way mirrors it too", {{"speed", 10}, {"direction", -1}}, scaled(-1)},
      {"the default speed is a tenth of a degree", Json::object(), scaled(0.01f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    Json fields = c.fields;
    fields["type"] = "Shaking";
    eng::Object& prop = w.BuildNode({{"name", "Prop"}, {"rotation", 30}, {"components", {fields}}});
    for (size_t i = 0; i < c.angles.size(); ++i) {
      w.world.Step(0.25);
      const eng::Quat q = prop.LocalRotation();
      EXPECT_NEAR(q.ZDegrees(), 30 + c.angles[i], 1e-3) << "after frame " << i + 1;
      EXPECT_NEAR(q.x * q.x + q.y * q.y, 0, 1e-12) << "only about the view axis";
    }
  }
}

}  // namespace
}  // namespace scene_effects_test
