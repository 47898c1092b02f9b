/*
 * Checks how a result type becomes a popup in the scene, and what the game-over popup sets off
 * when it is created. The world gets two small templates in its own folder and a list that maps
 * result types to them. The tests call Init, then compare the controller's current popup with the
 * trace lines left behind. A replaced popup is gone only after the world has stepped, so tests of
 * its removal step first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/services/AnalyticsService.h"
#include "game/popups/GameOver.h"
#include "game/popups/PopupController.h"
#include "tests/game/PlayWorld.h"

namespace {

using POPUP = Const::Common::POPUP;
using game_test::OwnFolder;
using game_test::PlayWorld;

// A game world whose popup list has a complete and a game-over popup, and a continue entry
// without a template.
struct PopupWorld : PlayWorld {
  explicit PopupWorld(eng::Platform platform = eng::Platform::Desktop)
      : PlayWorld(OwnFolder([](eng::World&) {}, eng::WorldConfig{1, platform})) {
    dir.Write("templates/popups/complete.json", R"({"name": "CompletePopup"})");
    // The GameOver component is what plays the sound and reports the failure. The complete
    // template has no components, so its popup adds no such lines.
    dir.Write("templates/popups/gameover.json", R"({"name": "GameOverPopup", "components": [{"type": "GameOver"}]})");
    world.AddSystem<eng::AnalyticsService>(world, dir.path());
    AddData();
    AddAudio();
    // Template paths in the list leave out the templates folder and the .json ending.
    popups = &Build<PopupController>(
        "Popups", {{"gameData",
                    {{"listPopup",
                      {{{"type", "COMPLETE"}, {"popup", "popups/complete"}},
                       {{"type", "GAME_OVER"}, {"popup", "popups/gameover"}},
                       {{"type", "CONTINUE"}, {"popup", nullptr}}}}}}});
  }
  PopupController* popups;
};

TEST(PopupController, InitCreatesThePopupOfTheTypeAndSkipsAMissingTemplate) {
  struct Case {
    POPUP type;
    const char* created;  // nullptr: none
  };
  const Case cases[] = {{POPUP::COMPLETE, "CompletePopup"}, {POPUP::GAME_OVER, "GameOverPopup"}, {POPUP::CONTINUE, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Const::Name(c.type));
    PopupWorld g;
    g.popups->Init(c.type);
    eng::Object* popup = g.popups->CurrentPopup();
    if (c.created) {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->Name(), c.created);
      EXPECT_EQ(popup->Parent(), nullptr) << "at the top of the scene";
    } else {
      EXPECT_EQ(popup, nullptr);
    }
    // Init writes exactly one line even when it creates nothing: CONTINUE gives created false.
    auto events = g.EventFields("popup");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (eng::Trace::Fields{{"type", Const::Name(c.type)}, {"created", c.created != nullptr}}));
  }
}

TEST(PopupController, EachResultReplacesTheEarlierPopup) {
  PopupWorld g;
  g.popups->Init(POPUP::GAME_OVER);
  // A Ref turns false once its object is destroyed, where a plain pointer would be left dangling
  // after the step below.
  eng::Ref<eng::Object> first(g.popups->CurrentPopup());
  g.popups->Init(POPUP::GAME_OVER);
  eng::Ref<eng::Object> second(g.popups->CurrentPopup());
  ASSERT_TRUE(second);
  // No frame has passed between the two calls, so both objects still exist and different addresses
  // prove that a second popup was made.
  EXPECT_NE(first.get(), second.get());
  g.world.Step(0.1);
  EXPECT_FALSE(first) << "destroyed at the end of the frame";
  EXPECT_TRUE(second);

  g.popups->Init(POPUP::CONTINUE);  // no template: the earlier popup still goes
  g.world.Step(0.1);
  EXPECT_FALSE(second);
  EXPECT_EQ(g.popups->CurrentPopup(), nullptr);
  g.popups->Destroy();  // nothing left to destroy
  EXPECT_EQ(g.EventFields("audio").size(), 2u) << "each game-over popup played its sound";
}

TEST(PopupController, WithoutGameDataInitIsAnError) {
  PlayWorld g(OwnFolder());
  auto& popups = g.Build<PopupController>("Popups");
  // The error comes before the popup line is written, so the trace stays empty.
  EXPECT_THROW(popups.Init(POPUP::COMPLETE), std::logic_error);
  EXPECT_TRUE(g.EventFields("popup").empty());
}

TEST(GameOver, OnCreationPlaysItsSoundAndReportsTheFailure) {
  // Android, because a desktop world without the beta flag sends no analytics and the third event
  // would be missing.
  PopupWorld g(eng::Platform::Android);
  // Stored level and wave count from 0 and are reported from 1: level 2 becomes 3 and the unset
  // wave becomes 1, while the play counter 5 goes out unchanged.
  g.store().SetInt(Const::Common::INDEX_LEVEL, 2);
  g.store().SetInt(Const::Common::INDEX_INGAME, 5);
  g.lines.clear();  // the store's own lines
  g.popups->Init(POPUP::GAME_OVER);
  auto events = g.EventNames();
  // The order matters too: the controller's own line comes first, then the sound, then the report.
  EXPECT_EQ(events, (std::vector<std::string>{"popup", "audio", "analytics"}));
  EXPECT_EQ(g.EventFields("audio")[0],
            (eng::Trace::Fields{{"op", "play"}, {"clip", "GAME_OVER"}, {"loop", false}, {"volume", 1.0}, {"muted", false}}));
  EXPECT_EQ(g.EventFields("analytics")[0], (eng::Trace::Fields{{"name", "fail_the_level"},
                                                          {"index_level", 3},
                                                          {"index_wave", 1},
                                                          {"index_ingame", 5}}));
  EXPECT_TRUE(g.world.FindFirst<AudioController>()->Source(Const::Common::AUDIOS::GAME_OVER).IsPlaying());
}

}  // namespace
