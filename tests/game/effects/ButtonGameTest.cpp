/*
 * Checks that a click on a control holding both a Button and a ButtonGame plays the TOUCH_UI1
 * clip, and how the stored sound switches affect it. Each case builds a new world and sets up its
 * UI system, data, switches and audio before instantiating the menu. Clicks go through the UI
 * system, a world step follows, and the outcome is read from the trace, the audio source and a
 * listener on the button.
 */
#include "game/effects/ButtonGame.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/const/Common.h"
#include "tests/game/PlayWorld.h"

namespace scene_effects_test {
namespace {

using AUDIOS = Const::Common::AUDIOS;
using eng::Json;

TEST(ButtonGame, AClickOnItsControlPlaysTheClickThroughTheSoundSwitches) {
  struct Case {
    const char* name;
    bool muteSound, muteAll;
    // Follows muteAll alone: the second case sets muteSound and still expects an audible click.
    bool clickMuted;
  };
  const Case cases[] = {
      {"no switch", false, false, false},
      {"the sound switch leaves the click audible", true, false, false},
      {"the all-sound switch silences it", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_test::PlayWorld g(game_test::OwnFolder());
    auto& ui = g.world.AddSystem<eng::UiSystem>();
    g.AddData();
    g.store().SetInt(Const::Common::IS_MUTE_SOUND, c.muteSound ? 1 : 0);
    g.store().SetInt(Const::Common::IS_MUTE_SOUND_ALL, c.muteAll ? 1 : 0);
    AudioController& audio = g.AddAudio();
    g.dir.Write("templates/menu.json",
                Json{{"name", "Menu"},
                     {"components", {{{"type", "Canvas"}}}},
                     {"children",
                      {{{"name", "Play"},
                        {"position", {540, 960}},
                        {"components",
                         {{{"type", "UiRect"}, {"size", {200, 100}}, {"raycastTarget", true}},
                          {{"type", "Button"}},
                          {{"type", "ButtonGame"}}}}}}}}
                    .dump());
    eng::Object& menu = g.content->Instantiate(g.world, g.content->GetTemplate("menu"));
    int actions = 0;
    menu.FindChild("Play")->GetComponent<eng::Button>()->AddListener([&] { ++actions; });

    ui.Click({100, 100});  // beside the control
    g.world.Step(0.02);
    // An empty trace here also means the set-up wrote no audio line, so the exact list compared
    // below holds the second click's line alone.
    EXPECT_TRUE(g.EventFields("audio").empty());

    ui.Click({540, 960});
    g.world.Step(0.02);
    // A silenced click is still played: the third case expects the same play line at volume 1,
    // with only the muted flag changed.
    EXPECT_EQ(g.EventFields("audio"),
              (std::vector<eng::Trace::Fields>{{{"op", "play"}, {"clip", "TOUCH_UI1"}, {"loop", false}, {"volume", 1}, {"muted", c.clickMuted}}}));
    const eng::AudioSource& click = audio.Source(AUDIOS::TOUCH_UI1);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(click.Mute(), c.clickMuted);
    EXPECT_EQ(actions, 1) << "the control's own action still runs";
  }
}

}  // namespace
}  // namespace scene_effects_test
