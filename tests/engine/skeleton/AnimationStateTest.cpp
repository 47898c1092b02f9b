/*
 * Plays the small test rig through an AnimationState and compares pose, time and completion with
 * values worked out by hand. SetAnimation puts a new entry on the track, which may fade from the
 * one before it; Advance moves the playback and the fade on, and Pose gives the blended result.
 * The last test checks the rotation blend by itself, without a state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/AnimationState.h"
#include "tests/engine/skeleton/TestRig.h"

namespace eng {
namespace {

// The arm is bone 1; its setup pose is x 1, rotation 30 (see TestRig.h).
struct AnimationStateTest : testing::Test {
  AnimationState state{test::Rig()};
  BoneTransform Arm() const { return state.Pose().at(1); }
};

TEST_F(AnimationStateTest, SetAnimationReplacesTrackZeroFromItsStart) {
  state.SetAnimation("idle", true);
  state.Advance(0.5f);
  TrackEntry* run = state.SetAnimation("run", false);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(state.Current(), run);
  EXPECT_EQ(state.CurrentName(), "run");
  EXPECT_FLOAT_EQ(state.CurrentTime(), 0);
  EXPECT_FALSE(run->Loop());
  // No time has passed since the switch, so the old entry is still held as the source of the fade.
  ASSERT_NE(run->MixingFrom(), nullptr);
  EXPECT_EQ(run->MixingFrom()->GetAnimation().Name(), "idle");
}

TEST_F(AnimationStateTest, LoopWrapsAndOnceHoldsAtTheEnd) {
  struct Case {
    const char* name;
    bool loop;
    float dt;
    int steps;
    float time;
    bool complete;
    float rotation, x;
  } cases[] = {
      {"idle", true, 1.25f, 1, 0.25f, true, 32.5f, 1}, {"idle", true, 0.4f, 3, 0.2f, true, 32, 1},
      {"idle", false, 1.25f, 1, 1, true, 40, 1},       {"idle", false, 0.5f, 1, 0.5f, false, 35, 1},
      {"run", true, 1.5f, 3, 0.5f, true, 120, 2},      {"run", false, 1.5f, 3, 2, true, 120, 5},
  };
  // Loop takes the time modulo the duration: run for 3 steps of 1.5 s is 4.5 s, which wraps to 0.5
  // s and x 1 + 2 * 0.5 = 2. Played once it stops at 2 s with x 5. A looping entry counts as
  // complete once it has made a full pass, even though it plays on.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.loop ? " loop" : " once") + " after " +
                 std::to_string(c.dt * c.steps));
    // The cases share one state, so a mix above zero would blend the previous case's pose into
    // this one.
    state.SetAnimation(c.name, c.loop)->SetMixDuration(0);
    for (int i = 0; i < c.steps; ++i) state.Advance(c.dt);
    EXPECT_NEAR(state.CurrentTime(), c.time, 1e-5);
    EXPECT_EQ(state.IsComplete(), c.complete);
    EXPECT_NEAR(Arm().rotation, c.rotation, 1e-4);
    EXPECT_NEAR(Arm().x, c.x, 1e-5);
  }
}

TEST_F(AnimationStateTest, NewEntryTakesTheDataMixForThePair) {
  struct Case {
    const char* from;  // "" starts from an empty track
    const char* to;
    float mix;
  } cases[] = {{"idle", "run", 0.4f}, {"run", "idle", 0.2f}, {"wave", "wave", 0.2f}, {"", "run", 0}};
  for (const Case& c : cases) {
    // Without the clear, the case with the empty name would not be the only thing that decides
    // whether there is an entry to fade from. With nothing before it, run gets a mix of 0 rather
    // than the default 0.2.
    state.ClearTrack();
    state.SetAnimation(c.from, true);
    EXPECT_FLOAT_EQ(state.SetAnimation(c.to, true)->MixDuration(), c.mix) << c.from << " -> " << c.to;
  }
}

TEST_F(AnimationStateTest, MixZeroSwitchesAtOnce) {
  state.SetAnimation("idle", true);
  state.Advance(0.5f);
  state.SetAnimation("run", true)->SetMixDuration(0);
  // Read before any Advance, the arm already has run's full pose: setup rotation 30 plus 90. The
  // finished fade's source is only checked after the next Advance.
  EXPECT_EQ(Arm(), (BoneTransform{1, 2, 120, 1, 1}));
  state.Advance(0.1f);
  EXPECT_EQ(state.Current()->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, SetMixBlendsOverItsDurationWhileBothKeepPlaying) {
  state.SetAnimation("idle", true);
  state.Advance(0.2f);
  state.SetAnimation("run", true)->SetMixDuration(1);
  // Idle goes on from 0.2 s (rotation 30 + 10t), run starts at 0 (rotation 120, x 1 + 2t).
  struct Step {
    float dt;
    float rotation, x;
  } steps[] = {{0, 32, 1}, {0.5f, (37 + 120) / 2.0f, (1 + 2) / 2.0f}, {0.5f, 120, 3}};
  // The step of 0 shows the fade starting from pure idle, 30 + 10 * 0.2 = 32. Half a second later
  // idle stands at 0.7 s (37) and run at 0.5 s (120, x 2), each weighing half. At 1 s only run is
  // left, and its source is dropped.
  for (const Step& s : steps) {
    state.Advance(s.dt);
    EXPECT_NEAR(Arm().rotation, s.rotation, 1e-4) << "at run time " << state.CurrentTime();
    EXPECT_NEAR(Arm().x, s.x, 1e-5) << "at run time " << state.CurrentTime();
  }
  EXPECT_EQ(state.Current()->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, SwitchingDuringAMixStartsFromTheBlendedPose) {
  state.SetAnimation("idle", true);
  state.SetAnimation("run", true)->SetMixDuration(1);
  state.Advance(0.5f);
  // Halfway through the fade the arm is between idle's 35 and run's 120. Wave starts with no
  // weight, so the pose must not move; fading from run alone would make it jump to 120.
  const BoneTransform before = Arm();
  state.SetAnimation("wave", true)->SetMixDuration(1);
  EXPECT_EQ(Arm(), before);
}

TEST_F(AnimationStateTest, TimeScaleAppliesToTrackAndCrossfade) {
  state.SetTimeScale(0.5f);
  state.SetAnimation("idle", true);
  state.Advance(0.4f);
  EXPECT_NEAR(state.CurrentTime(), 0.2f, 1e-6);
  state.SetAnimation("run", true)->SetMixDuration(1);
  // At scale 0.5 one second counts as 0.5 s for both entries and for the fade, so idle goes from
  // 0.2 to 0.7 s.
  state.Advance(1);
  EXPECT_NEAR(state.CurrentTime(), 0.5f, 1e-6);
  // Half of the mix: idle at 0.7 s against run at 0.5 s.
  EXPECT_NEAR(Arm().rotation, (37 + 120) / 2.0f, 1e-4);
  // A new scale affects only time still to come: 0.5 s already played plus 0.25 * 2 gives 1.0.
  state.SetTimeScale(2);
  state.Advance(0.25f);
  EXPECT_NEAR(state.CurrentTime(), 1.0f, 1e-6);
}

TEST_F(AnimationStateTest, EmptyNameClearsToTheSetupPose) {
  state.SetAnimation("run", true);
  state.Advance(0.5f);
  EXPECT_EQ(state.SetAnimation("", true), nullptr);
  EXPECT_EQ(state.Current(), nullptr);
  EXPECT_EQ(state.CurrentName(), "");
  EXPECT_TRUE(state.IsComplete());
  EXPECT_EQ(state.Pose(), state.Data()->SetupPose());
  // Nothing to fade from after a clear.
  EXPECT_FLOAT_EQ(state.SetAnimation("idle", true)->MixDuration(), 0);
}

TEST_F(AnimationStateTest, UnknownNameLeavesTheTrackEmpty) {
  state.SetAnimation("run", true);
  // Names are case-sensitive. A failed lookup also ends the run that was playing, just as an empty
  // name does.
  EXPECT_EQ(state.SetAnimation("Run", true), nullptr);
  EXPECT_EQ(state.CurrentName(), "");
  EXPECT_EQ(state.Pose(), state.Data()->SetupPose());
}

TEST(BoneTransformBlend, RotationTakesTheShorterWayRound) {
  struct Case {
    float from, to, alpha, rotation;
  } cases[] = {{10, 50, 0.25f, 20}, {170, -170, 0.5f, 180}, {-170, 170, 0.25f, -175}, {0, 350, 0.5f, -5}};
  for (const Case& c : cases) {
    const float r = BoneTransform::Blend({0, 0, c.from}, {0, 0, c.to}, c.alpha).rotation;
    // Angles a full turn apart are the same rotation, so the difference is folded into -180 to 180
    // first. From 0 to 350 the short way is -10, and half of that is -5, which 355 would match
    // too.
    EXPECT_NEAR(std::remainder(r - c.rotation, 360.0f), 0, 1e-4) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace eng
