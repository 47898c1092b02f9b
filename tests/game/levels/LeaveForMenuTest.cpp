#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/Data.h"
#include "game/core/MapData.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// A player who leaves for the menu while a wave's sequence is still playing (the pause panel's
// MENU) hears and sees nothing more of the level: every wave and answer, left at several moments
// after the tap and from inside the continue popup.
namespace levels_test {
namespace {

struct LeaveCase {
  int level;  // 1-based
  int wave;   // 1-based, the level entered at it
  bool pass;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << "L" << c.level << "_W" << c.wave << (c.pass ? "_pass" : "_fail"); }

std::vector<LeaveCase> AllAnswers() {
  PlayWorld g;
  std::vector<LeaveCase> cases;
  const std::vector<LevelData>& levels = Data::Require().CurrentMapData()->listLevel;
  for (int level = 1; level <= static_cast<int>(levels.size()); ++level)
    for (int wave = 1; wave <= static_cast<int>(levels[static_cast<size_t>(level - 1)].listWave.size()); ++wave)
      for (bool pass : {true, false}) cases.push_back({level, wave, pass});
  return cases;
}

// Seconds after the tap; kInContinuePopup leaves half a second after the continue popup is up.
constexpr double kLeaveAfter[] = {0.1, 0.3, 1.2, 3};
constexpr double kInContinuePopup = -1;
// Long enough for the longest wait of any sequence to come due in the menu.
constexpr double kWatchMenu = 12;

// What the menu writes of its own: its scene, adverts, store and taps, its music; stopping a sound
// is no sound (the fail sound's stop stays due a second after the reveal, wherever the player is).
bool MenusOwn(const Fields& line) {
  const std::string ev = line["ev"];
  if (ev == "scene" || ev == "ads" || ev == "store" || ev == "tap" || ev == "analytics") return true;
  if (ev != "audio") return false;
  const std::string clip = line["clip"];
  return line["op"] != "play" || clip == "UI_BACKGROUND" || clip == "IN_GAME_BACKGROUND" || clip == "TOUCH_UI1";
}

class LeaveForMenu : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveForMenu, NothingOfTheLevelActsInTheMenu) {
  const LeaveCase& c = GetParam();
  std::vector<double> moments(std::begin(kLeaveAfter), std::end(kLeaveAfter));
  if (!c.pass && c.wave > 1) moments.push_back(kInContinuePopup);
  for (double leave : moments) {
    SCOPED_TRACE(leave == kInContinuePopup ? std::string("from the continue popup") : std::to_string(leave) + " s after the tap");
    PlayWorld g;
    Data::Require().SetIndexLevel(c.level - 1);
    Data::Require().SetIndexWave(c.wave - 1);
    g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 60, "cards");
    g.Play(0.5);
    g.Tap(c.pass);
    g.Play(PlayWorld::kFrame);
    ASSERT_LT(FindLine(g, "cards", "tap"), g.lines.size());
    if (leave == kInContinuePopup) {
      g.RunUntil([&] { return g.First("popup", "type", "CONTINUE") != nullptr; }, 30, "the continue popup");
      g.Play(0.5);
    } else {
      g.Play(leave);
    }
    g.world.LoadScene("Menu");  // as the pause panel's MENU does
    const size_t before = g.lines.size();
    g.RunUntil([&] { return FindLine(g, "scene", "", before) < g.lines.size(); }, 1, "the menu");
    const size_t menu = FindLine(g, "scene", "", before);
    ASSERT_EQ(g.lines[menu]["name"], "Menu");
    g.Play(kWatchMenu);
    std::vector<std::string> stale;
    for (size_t i = menu + 1; i < g.lines.size(); ++i)
      if (!MenusOwn(g.lines[i])) stale.push_back(g.lines[i].dump());
    EXPECT_EQ(stale, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Map, LeaveForMenu, testing::ValuesIn(AllAnswers()), [](const testing::TestParamInfo<LeaveCase>& info) {
  std::ostringstream name;
  PrintTo(info.param, &name);
  return name.str();
});

}  // namespace
}  // namespace levels_test
