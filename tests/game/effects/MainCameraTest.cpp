/*
 * Checks how a MainCamera component ties the canvas on its own object to the main camera and a
 * sorting layer. The first test builds the canvas before any camera exists and reads the binding
 * after one world step. The second gives layer values that must be refused while the node is being
 * built, before any step.
 */
#include "game/effects/MainCamera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

// The layer stays raw JSON so that cases can pass a number, a member name or a value of the wrong
// type.
Json Hud(const Json& layer) {
  return {{"name", "Hud"}, {"components", {{{"type", "Canvas"}}, {{"type", "MainCamera"}, {"layer", layer}}}}};
}

// The first camera is inactive, so the main camera is the second.
Json Cameras() {
  return {{"name", "Cameras"},
          {"children",
           {{{"name", "Off"}, {"active", false}, {"components", {{{"type", "Camera"}}}}},
            {{"name", "Main"}, {"components", {{{"type", "Camera"}}}}}}}};
}

TEST(MainCamera, BindsItsCanvasToTheMainCameraOnTheNamedSortingLayer) {
  struct Case {
    Json layer;
    const char* sortingLayer;
  };
  // A number picks a layer by its place in the list, while a string must be the member's name,
  // which can differ from the sorting layer's: PROGRESS_BAR gives ProgressBar.
  const Case cases[] = {
      {0, "Default"}, {3, "Character"}, {8, "Popup"}, {"PROGRESS_BAR", "ProgressBar"}, {"BACKGROUND", "Background"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer.dump());
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    auto& canvas = *w.BuildNode(Hud(c.layer)).GetComponent<eng::Canvas>();
    // Built after the canvas, yet before the first frame: the binding waits for it.
    eng::Object& cameras = w.BuildNode(Cameras());
    w.world.Step(0.02);
    EXPECT_EQ(canvas.BoundCamera(), cameras.FindChild("Main")->GetComponent<eng::Camera>());
    EXPECT_EQ(canvas.Mode(), eng::CanvasMode::Camera);
    EXPECT_EQ(canvas.SortingLayer(), c.sortingLayer);
  }
}

TEST(MainCamera, ALayerOutsideTheListIsAContentError) {
  struct Case {
    Json layer;
    const char* message;
  };
  // 9 and -1 lie just past either end of the range; 2.5 is a number but not a whole one, so it
  // gets the type message and not the range one.
  const Case cases[] = {
      {9, "layer 9 is outside 0..8"},
      {-1, "layer -1 is outside 0..8"},
      {"Character", "unknown layer 'Character'"},  // the member is CHARACTER
      {2.5, "expected a LAYER name or number"},
      {true, "expected a LAYER name or number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer.dump());
    PlayWorld w(OwnFolder(AddTweenAndPhysics));
    try {
      w.BuildNode(Hud(c.layer));
      ADD_FAILURE() << "accepted";
    } catch (const eng::ContentError& e) {
      // The index is 1 because Hud lists the Canvas first and the MainCamera second.
      EXPECT_EQ(e.pointer, "/components/1/layer");
      EXPECT_EQ(e.message, c.message);
    }
  }
}

}  // namespace
}  // namespace scene_effects_test
