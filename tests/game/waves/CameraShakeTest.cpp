/*
 * Runs a wave's shake calls against the main camera of a booted game and follows the camera's
 * local position from frame to frame. The wave starts, scales and stops the shake, and each of
 * these calls leaves a "camera" event with the amount in force.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/waves/CameraShake.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

TEST(CameraShake, WanderAccumulatesStopsWhereItIsAndAmountZeroHoldsStill) {
  GameFixture f;
  f.Boot();
  TestWave& wave = *f.world.CreateObject("wave").AddComponent<TestWave>();
  eng::Object& camera = eng::Camera::Main(f.world)->object();
  const eng::Vec3 rest = camera.LocalPosition();
  wave.ShakeCamera();
  float farthest = 0;
  for (int i = 0; i < 200; ++i) {
    const eng::Vec3 before = camera.LocalPosition();
    f.Step();
    // The limit is on one frame's move, not on the distance from rest; 1e-5 allows for rounding.
    EXPECT_LE(eng::Distance(before, camera.LocalPosition()), 0.7f + 1e-5f) << i;
    farthest = std::max(farthest, eng::Distance(rest, camera.LocalPosition()));
  }
  EXPECT_GT(farthest, 0.7f);  // no rest position pulls it back
  wave.ChangeAmount(0);
  const eng::Vec3 held = camera.LocalPosition();
  f.Step(10);
  EXPECT_EQ(camera.LocalPosition(), held);
  // Amount 0 freezes the camera without ending the shake, so raising the amount moves it again
  // with no new ShakeCamera call.
  EXPECT_TRUE(camera.GetComponent<CameraShake>()->IsShaking());
  wave.ChangeAmount(0.7f);
  f.Step(5);
  wave.StopShakeCamera();
  const eng::Vec3 stopped = camera.LocalPosition();
  f.Step(10);
  EXPECT_EQ(camera.LocalPosition(), stopped);
  EXPECT_NE(stopped, rest);
  std::vector<std::pair<std::string, float>> ops;
  for (const auto& e : f.Events("camera")) ops.emplace_back(e["op"], e["amount"]);
  EXPECT_EQ(ops, (std::vector<std::pair<std::string, float>>{
                     {"shake", 0.7f}, {"amount", 0}, {"amount", 0.7f}, {"stop", 0.7f}}));
}

TEST(CameraShake, AMainCameraWithoutItIsAnError) {
  GameFixture f;
  f.Boot();
  TestWave& wave = *f.world.CreateObject("wave").AddComponent<TestWave>();
  f.world.Destroy(*f.world.Find("Scene/MainCamera"));
  f.world.CreateObject("Plain").AddComponent<eng::Camera>();
  // Lets the scene's camera go, leaving the plain one as the main camera.
  f.Step();
  EXPECT_THROW(wave.ShakeCamera(), std::logic_error);
}

}  // namespace
}  // namespace game_test
