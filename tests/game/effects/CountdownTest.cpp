#include "game/effects/Countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiText.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

// Level 0 has two waves, so moving on from its first wave stays in the level.
struct CountdownRun {
  GameFixture f{GameJson(true, {2, 1})};
  eng::UiText* text = nullptr;

  explicit CountdownRun(float time) {
    f.StartGame(0, 0);
    f.ClearEvents();
    eng::Object& o = f.world.CreateObject("Countdown");
    text = o.AddComponent<eng::UiText>();
    Countdown* countdown = o.AddComponent<Countdown>();
    eng::BindContext ctx(nullptr, "countdown.json");
    eng::BindFields(Json{{"time", time}}, *countdown, ctx);
  }
};

TEST(Countdown, CountsDownOnceASecondThenMovesTheGameOnOnce) {
  struct Case {
    float time;
    std::vector<std::pair<int, std::string>> shown;  // (second, text) at each change
    int movesOnAt;                                   // second
  };
  const Case cases[] = {
      {5, {{1, "5"}, {2, "4"}, {3, "3"}, {4, "2"}, {5, "1"}, {6, "0"}}, 7},
      {2.5f, {{1, "2.5"}, {2, "1.5"}, {3, "0.5"}}, 4},
      {0, {{1, "0"}}, 2},
      {-1, {}, 1},  // shows nothing
  };
  constexpr int kPerSecond = 60;  // GameFixture's frame is 1/60 s
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    CountdownRun run(c.time);
    std::vector<std::pair<int, std::string>> shown;
    int movedAtFrame = -1;
    std::string last;
    // Frame 0 starts the countdown; its seconds count from there.
    for (int frame = 0; frame <= 10 * kPerSecond; ++frame) {
      run.f.Step();
      if (run.text->Text() != last) {
        last = run.text->Text();
        EXPECT_EQ(frame % kPerSecond, 0) << "text '" << last << "' between seconds";
        shown.emplace_back(frame / kPerSecond, last);
      }
      if (movedAtFrame < 0 && !run.f.Events("nextwave").empty()) movedAtFrame = frame;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(movedAtFrame, c.movesOnAt * kPerSecond);
    // Once: the next wave's cards, then one more level load, and the timer is gone.
    ASSERT_EQ(run.f.Events("nextwave").size(), 1u);
    EXPECT_EQ(run.f.Events("nextwave")[0]["wave"], 1);
    EXPECT_EQ(Data::Require().IndexWave(), 1);
    const auto loads = run.f.Events("level");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["wave"], 1);
    EXPECT_EQ(Data::Require().IndexIngame(), 2);
  }
}

}  // namespace
}  // namespace game_test
