/*
 * Checks a background that scrolls sideways and jumps back after a set length, with x computed
 * from the world clock. Each scenario builds its own world, steps it in quarter-second frames and
 * compares x at chosen times. Stopping, restarting and rejecting a bad length are covered as well.
 */
#include "game/effects/BackgroundInfinite.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

// Exact in binary, so the clock lands on the wrap points.
constexpr double kFrame = 0.25;

// Starts at x 3, y 2, z 5. Expected x values are offsets from 3, and the nonzero depth makes its
// reset to 0 visible.
eng::Object& Background(PlayWorld& w, Json fields = Json::object()) {
  fields["type"] = "BackgroundInfinite";
  return w.BuildNode({{"name", "Sky"}, {"position", {3, 2, 5}}, {"components", {fields}}});
}

// Runs frames until the clock reaches each time and checks the background's x there.
void ExpectX(PlayWorld& w, eng::Object& bg, const std::vector<std::pair<double, float>>& samples) {
  // Times are absolute clock readings, not durations, so samples must be in ascending order: for a
  // time already past, no frame runs and the current x is compared.
  for (auto [time, x] : samples) {
    while (w.world.Time() < time - 1e-9) w.world.Step(kFrame);
    EXPECT_FLOAT_EQ(bg.Position().x, x) << "at " << time << " s";
  }
}

TEST(BackgroundInfinite, ScrollsWithTheClockAndWrapsBackEveryLength) {
  struct Case {
    const char* name;
    double createdAt;
    Json fields;
    std::vector<std::pair<double, float>> xs;
  };
  // Moving left, x is 3 minus the distance travelled modulo the length. With speed 2 and length 5,
  // 2.25 s gives 4.5 and x -1.5; 2.5 s gives exactly 5, which wraps to 0 and x 3. Created at 10 s,
  // x at 10.25 s is 3 - 10.25 = -7.25.
  const Case cases[] = {
      {"defaults: 1 unit a second to the left, back by 21 after 21",
       0,
       Json::object(),
       {{0.25, 2.75f}, {20.75, -17.75f}, {21, 3}, {21.25, 2.75f}, {42.5, 2.5f}}},
      {"to the right", 0, {{"moveToLeft", false}}, {{0.25, 3.25f}, {20.75, 23.75f}, {21, 3}}},
      {"speed 2 over a length of 5", 0, {{"speed", 2}, {"length", 5}}, {{2.25, -1.5f}, {2.5, 3}, {2.75, 2.5f}}},
      {"created later: the phase still comes from the clock", 10, Json::object(), {{10.25, -7.25f}, {21, 3}}},
      {"not moving on wake stays put", 0, {{"moveOnWake", false}}, {{0.25, 3}, {30, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    while (w.world.Time() < c.createdAt - 1e-9) w.world.Step(kFrame);
    eng::Object& bg = Background(w, c.fields);
    ExpectX(w, bg, c.xs);
    // The fallback of true matches the component's default, as the cases without this field are
    // expected to scroll.
    const bool moving = c.fields.value("moveOnWake", true);
    EXPECT_EQ(bg.Position().y, 2);
    EXPECT_EQ(bg.Position().z, moving ? 0 : 5) << "the depth goes to 0 on every scrolling tick";
  }
}

TEST(BackgroundInfinite, StopMoveHoldsAndMoveRestartsFromTheStart) {
  {
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    eng::Object& bg = Background(w);
    BackgroundInfinite& scroll = *bg.GetComponent<BackgroundInfinite>();
    ExpectX(w, bg, {{2, 1}});
    scroll.StopMove();
    ExpectX(w, bg, {{3, 1}});
    scroll.Move();  // at 3 s: the phase now counts from here
    ExpectX(w, bg, {{3.25, 2.75f}, {23.75, -17.75f}, {24, 3}});
  }
  {
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    eng::Object& parked = Background(w, {{"moveOnWake", false}});
    ExpectX(w, parked, {{5, 3}});
    // Move() is called at 5 s, so at 5.5 s the offset is 0.5 and x is 2.5; a phase taken from the
    // clock would give -2.5.
    parked.GetComponent<BackgroundInfinite>()->Move();
    ExpectX(w, parked, {{5.5, 2.5f}});
  }
}

TEST(BackgroundInfinite, ALengthNotAboveZeroIsAContentError) {
  PlayWorld w(OwnFolder(AddTweenAndPhysics));
  for (double bad : {0.0, -21.0}) {
    try {
      // The error is expected while the node is being built, before any frame runs, and its
      // pointer must name the length field of the first component.
      Background(w, {{"length", bad}});
      ADD_FAILURE() << "length " << bad << " was accepted";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.pointer, "/components/0/length");
    }
  }
}

}  // namespace
}  // namespace scene_effects_test
