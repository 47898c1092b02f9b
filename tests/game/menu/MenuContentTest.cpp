/*
 * Checks the menu's content in two ways. One test walks the JSON of the popups, the level button
 * and the scenes, carrying the accumulated scale down the tree. The other loads the real menu and
 * counts the click sounds its controls make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/menu/ContentWorld.h"

namespace {

using Json = nlohmann::json;

bool Has(const Json& node, const std::string& type) {
  // value() returns a copy, and binding it to a const reference keeps that copy alive until the
  // function ends. A node without components yields an empty array, so the answer is false.
  const Json& comps = node.value("components", Json::array());
  return std::any_of(comps.begin(), comps.end(), [&](const Json& c) { return c["type"] == type; });
}

float ScaleOf(const Json& node) {
  if (!node.contains("scale")) return 1;
  const Json& s = node["scale"];
  // For a scale per axis the smaller of the first two counts, so [1, 0.5] gives 0.5 and a squashed
  // text is judged by its worse axis.
  return s.is_number() ? s.get<float>() : std::min(s[0].get<float>(), s[1].get<float>());
}

// Every control gives the click sound, and every text is at least 36 pixels tall on the design
// screen, whatever scale its parents give it.
void CheckNode(const Json& node, float scale, const std::string& path) {
  const std::string here = path + "/" + node.value("name", "?");
  const float s = scale * ScaleOf(node);
  if (Has(node, "Button") || Has(node, "LevelButton")) {
    EXPECT_TRUE(Has(node, "ButtonGame")) << here;
  }
  for (const Json& c : node.value("components", Json::array()))
    if (c["type"] == "UiText") {
      // A text without a fontSize counts as 48, so it passes down to an accumulated scale of 0.75,
      // which is exactly 36.
      EXPECT_GE(c.value("fontSize", 48.0f) * s, 36.0f) << here;
    }
  for (const Json& child : node.value("children", Json::array())) CheckNode(child, s, here);
}

TEST(MenuContent, ControlsClickAndTextsAreLegibleAtPhoneSize) {
  const std::string root = BA_CONTENT_DIR;
  for (const char* file : {"templates/popups/complete.json", "templates/popups/continue.json",
                           "templates/popups/gameover.json", "templates/menu/LevelButton.json", "scenes/Menu.json",
                           "scenes/Loading.json"}) {
    SCOPED_TRACE(file);
    std::ifstream in(root + "/" + file);
    ASSERT_TRUE(in) << "cannot read " << file;
    const Json json = Json::parse(in);
    // Scenes keep a list of root objects, while a template is itself the root node.
    if (json.contains("objects"))
      for (const Json& o : json["objects"]) CheckNode(o, 1, file);
    else
      CheckNode(json, 1, file);
  }
}

TEST(MenuContent, TappingAMenuControlPlaysTheClickSound) {
  content_test::ContentWorld w;
  w.AddServices();
  w.world.LoadSceneNow("Menu");
  // The order matters: the first tap opens the settings panel that holds the next two controls,
  // and closing it brings the home panel back into reach for the last.
  for (const char* control : {"MenuCanvas/Home/SettingsButton", "MenuCanvas/Settings/Switches/SoundButton",
                              "MenuCanvas/Settings/CloseButton", "MenuCanvas/Home/LevelsButton"}) {
    SCOPED_TRACE(control);
    const int before = w.Count("audio", "clip", "TOUCH_UI1");
    w.Tap(control);
    EXPECT_EQ(w.Count("audio", "clip", "TOUCH_UI1") - before, 1);
  }
}

}  // namespace
