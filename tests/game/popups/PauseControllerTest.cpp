#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/AppEvents.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/popups/PauseController.h"
#include "game/services/AdsController.h"
#include "game/levels/level01/Wave1.h"
#include "tests/game/PlayWorld.h"

namespace {

using game_test::PlayWorld;
using Map2::Level1::Wave1;
using AUDIOS = Const::Common::AUDIOS;

// What the game did, without the frame numbers and without the pause itself: the taps on the
// pause panel, its click sounds and the pause lines.
std::vector<std::string> GameLines(const PlayWorld& g) {
  std::vector<std::string> out;
  for (auto line : g.lines) {
    const std::string ev = line["ev"];
    if (ev == "tap" || ev == "pause" || (ev == "audio" && line["clip"] == "TOUCH_UI1")) continue;
    line.erase("f");
    out.push_back(line.dump());
  }
  return out;
}

void TapObject(PlayWorld& g, const std::string& path) {
  eng::Object* o = g.world.Find(path);
  ASSERT_NE(o, nullptr) << path;
  g.ui->Click({o->Position().x, o->Position().y});
  g.world.Step(PlayWorld::kFrame);
}

// Level 1 paused by its control at 20 s, while the boy walks, the mosquito flies and the music
// plays, and left paused for two seconds of frames: nothing moves, sounds hold their place, the
// clock stands still. After RESUME the run goes on exactly as a run never paused.
TEST(PauseController, HoldsTheClockMovesAndSoundsAndResumesExactlyWhereItStood) {
  std::vector<std::string> straightLines;
  eng::Vec3 straightBoy;
  {
    PlayWorld straight;
    straight.Play(20);
    straight.world.Step(PlayWorld::kFrame);  // as the frame of the pause tap
    straight.Play(15);
    straightLines = GameLines(straight);
    straightBoy = straight.Level<Wave1>("Boy").Position();
  }
  PlayWorld paused;
  paused.Play(20);
  TapObject(paused, "Pause/PauseButton");
  ASSERT_TRUE(paused.world.Paused());
  EXPECT_TRUE(paused.world.Find("Pause/Panel")->ActiveInHierarchy());
  const double at = paused.world.Time();
  const eng::Vec3 boy = paused.Level<Wave1>("Boy").Position(), mosquito = paused.Level<Wave1>("Mosquito").Position();
  const eng::AudioSource& music = AudioController::Require().Source(AUDIOS::IN_GAME_BACKGROUND);
  const float heard = music.Time();
  EXPECT_TRUE(music.IsPaused());
  const size_t lines = GameLines(paused).size();
  for (int i = 0; i < 120; ++i) paused.world.Step(PlayWorld::kFrame);
  EXPECT_EQ(paused.world.Time(), at);
  EXPECT_EQ(paused.Level<Wave1>("Boy").Position(), boy);
  EXPECT_EQ(paused.Level<Wave1>("Mosquito").Position(), mosquito);
  EXPECT_EQ(music.Time(), heard);
  EXPECT_EQ(GameLines(paused).size(), lines) << "no sequence, timed call or sound moved on";

  TapObject(paused, "Pause/Panel/ResumeButton");  // a frame that stands, as the clock does
  EXPECT_FALSE(paused.world.Paused());
  EXPECT_FALSE(paused.world.Find("Pause/Panel")->ActiveInHierarchy());
  EXPECT_TRUE(music.IsPlaying());
  paused.Play(15);
  EXPECT_EQ(GameLines(paused), straightLines);
  EXPECT_EQ(paused.Level<Wave1>("Boy").Position(), straightBoy);
}

// The back key pauses and resumes; losing the window's focus pauses the same way; the menu
// control leaves the level with the clock running again.
TEST(PauseController, TheBackKeyAndLosingFocusPauseAndTheMenuControlLeaves) {
  PlayWorld g;
  const app::Setup setup = app::DefaultSetup();
  g.Play(3);
  EXPECT_TRUE(setup.back(g.world));
  EXPECT_TRUE(g.world.Paused());
  EXPECT_TRUE(setup.back(g.world));
  EXPECT_FALSE(g.world.Paused());
  ASSERT_TRUE(AdsController::Require().ShowRewardedAd());
  g.world.GetSystem<eng::AppEvents>().NotifyFocusLost();
  EXPECT_FALSE(PauseController::Require().IsPaused()) << "the advert holds the game already, not the panel";
  g.Play(4);  // the advert closes itself, as headless adverts do
  ASSERT_FALSE(AdsController::Require().AdvertOnScreen());
  g.world.GetSystem<eng::AppEvents>().NotifyFocusLost();
  EXPECT_TRUE(g.world.Paused());
  g.world.Step(PlayWorld::kFrame);
  TapObject(g, "Pause/Panel/MenuButton");
  EXPECT_FALSE(g.world.Paused());
  EXPECT_EQ(g.world.SceneName(), "Menu");
  std::vector<std::string> reasons;
  for (const auto& line : g.Events("pause")) reasons.push_back(line["op"].get<std::string>() + " " + line["reason"].get<std::string>());
  EXPECT_EQ(reasons, (std::vector<std::string>{"pause back", "resume resume", "pause advert", "resume advert", "pause focus",
                                               "resume resume"}));
  g.world.GetSystem<eng::AppEvents>().NotifyFocusLost();
  EXPECT_FALSE(g.world.Paused()) << "the menu has no pause";
}

// The panel's two sound switches are the settings' own: they flip the stored switches.
TEST(PauseController, ThePanelsSoundSwitchesFlipTheStoredSwitches) {
  PlayWorld g;
  g.Play(1);
  TapObject(g, "Pause/PauseButton");
  TapObject(g, "Pause/Panel/Switches/SoundButton");
  EXPECT_TRUE(Data::Require().IsMuteSound());
  EXPECT_TRUE(g.world.Find("Pause/Panel/Switches/SoundButton/MuteSound")->ActiveSelf());
  TapObject(g, "Pause/Panel/Switches/SoundAllButton");
  EXPECT_TRUE(Data::Require().IsMuteSoundAll());
  EXPECT_TRUE(g.world.Paused());
}

}  // namespace
