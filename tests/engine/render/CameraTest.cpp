/*
 * Maps points through one orthographic camera to the screen and back, then maps a viewport corner.
 * The screen is 1080 x 1920 pixels with y growing upwards. At 192 pixels a unit, half its width is
 * 540 / 192 = 2.8125 units.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

TEST(Camera, WorldScreenAndViewportConversionsAgree) {
  World w;
  Object& o = w.CreateObject("cam");
  o.SetPosition({10, 20, -10});
  Camera* cam = o.AddComponent<Camera>();
  cam->SetOrthographicSize(5);  // 10 units tall: 192 pixels a unit
  EXPECT_EQ(Camera::Main(w), cam);
  struct Case {
    Vec3 world;
    Vec2 screen;
  };
  // One unit right of the camera lands at 540 + 192 = 732.
  for (Case c : {Case{{10, 20, 0}, {540, 960}}, Case{{11, 20, 0}, {732, 960}}, Case{{10, 15, 0}, {540, 0}},
                 Case{{10 - 2.8125f, 25, 0}, {0, 1920}}}) {
    Vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    Vec3 back = cam->ScreenToWorldPoint({s.x, s.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
  Vec3 corner = cam->ViewportToWorldPoint({1, 1, 0});
  EXPECT_NEAR(corner.x, 10 + 2.8125f, 1e-4);
  EXPECT_NEAR(corner.y, 25, 1e-4);
}

}  // namespace
}  // namespace eng
