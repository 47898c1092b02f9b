/*
 * Starts the Menu scene headless on a temporary data folder and checks that the About line of its
 * settings panel shows the game's name followed by app::Version().
 */
#include <gtest/gtest.h>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "app/Version.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "tests/engine/content/TempDir.h"

namespace {

// The menu as the runner builds it, each time it is opened.
TEST(AboutLine, TheSettingsPanelNamesTheVersion) {
  testing_support::TempDir dir;
  eng::World world(eng::WorldConfig{1});
  const app::Setup setup = app::DefaultSetup();
  app::Options options;
  options.headless = true;
  options.scene = "Menu";
  app::PrepareWorld(world, options, setup, BA_CONTENT_DIR, dir.path(), std::make_unique<eng::NullMixer>());
  setup.start(world, options);
  const std::string expected = "Boy & Animals " + std::string(app::Version());
  for (int opening = 0; opening < 2; ++opening) {
    // The first pass reads the menu that setup.start opened, the second a fresh load, so a text
    // filled in only at start-up fails here.
    if (opening) world.LoadSceneNow("Menu");
    eng::Object* line = world.Find("MenuCanvas/Settings/About");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<eng::UiText>()->Text(), expected) << "opening " << opening;
  }
  EXPECT_FALSE(app::Version().empty());
}

}  // namespace
