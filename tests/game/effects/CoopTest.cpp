/*
 * Checks that a Coop component shows two child objects in turn, and that StopInvoke hides both for
 * good. The Lasers fixture builds the parent and its two children from JSON and reduces their
 * active flags to one word. The tests step the world in small fixed frames and compare that word
 * at chosen times.
 */
#include "game/effects/Coop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

constexpr double kFrame = 0.01;

struct Lasers {
  PlayWorld w{OwnFolder(AddTweenAndPhysics)};
  eng::Object* root = nullptr;
  // Takes the fields by value, so adding the type and the laser names leaves the caller's case
  // unchanged.
  explicit Lasers(Json fields = Json::object()) {
    fields["type"] = "Coop";
    fields["laser1"] = "Laser1";
    fields["laser2"] = "Laser2";
    root = &w.BuildNode({{"name", "Coop"},
                     {"components", {fields}},
                     {"children", {{{"name", "Laser1"}}, {{"name", "Laser2"}}}}});
  }
  Coop& coop() const { return *root->GetComponent<Coop>(); }
  // "1", "2", "both" or "none".
  std::string Shown() const {
    const bool one = root->FindChild("Laser1")->ActiveSelf();
    const bool two = root->FindChild("Laser2")->ActiveSelf();
    return one && two ? "both" : one ? "1" : two ? "2" : "none";
  }
};

TEST(Coop, SwapsTheLasersEveryTenthOfASecondFromTheFirstFrame) {
  struct Case {
    const char* name;
    Json fields;
    std::vector<std::string> shown;  // after the first frame, then half-way through each tenth
  };
  const Case cases[] = {
      {"laser2 first", Json::object(), {"2", "2", "1", "2", "1", "2"}},
      {"isLaser1 clear: laser1 first", {{"isLaser1", false}}, {"1", "1", "2", "1", "2", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lasers l(c.fields);
    EXPECT_EQ(l.Shown(), "both") << "nothing before the first frame";
    std::vector<std::string> shown;
    l.w.Frames(1, kFrame);
    shown.push_back(l.Shown());
    l.w.Frames(5, kFrame);  // 0.06 s, the swaps fall near 0.01 + k * 0.1
    // Samples fall at 0.06, 0.16, 0.26, 0.36 and 0.46 s, about 0.05 s from the nearest swap, so
    // rounding in the summed frame times cannot change a reading. By default they read 2, 1, 2, 1,
    // 2.
    for (int k = 0; k < 5; ++k) {
      shown.push_back(l.Shown());
      l.w.Frames(10, kFrame);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(Coop, StopInvokeHidesBothAndEndsTheSwapsEvenTwice) {
  for (int calls : {1, 2}) {
    SCOPED_TRACE(calls);
    Lasers l;
    // Sixteen frames end at 0.16 s, after the swap near 0.11 s, so the stop comes while the swaps
    // are under way.
    l.w.Frames(16, kFrame);
    ASSERT_EQ(l.Shown(), "1");
    for (int i = 0; i < calls; ++i) l.coop().StopInvoke();
    EXPECT_EQ(l.Shown(), "none");
    // One second more spans about ten swap periods.
    l.w.Frames(100, kFrame);
    EXPECT_EQ(l.Shown(), "none") << "no swap shows a laser again";
  }
}

}  // namespace
}  // namespace scene_effects_test
