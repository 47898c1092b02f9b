/*
 * Tests the Util helpers that play animations, turn and scale objects, wait, move an object to a
 * target and place a message bubble. Tests that need a skeleton or a scene use Staging, which
 * boots a game and gives an object named boy an animator filled by Rig; the rotation and timing
 * tests get by with a bare eng::World at most. Results are read back from the animator, the
 * transform, and the "anim" and audio events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonAnimator.h"
#include "game/waves/Util.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

// "idle" twice (lookups must find the first), a pair mix idle -> 0/walk of 0.4, default 0.2.
std::shared_ptr<const eng::SkeletonData> Rig() {
  eng::BindContext ctx(nullptr, "rig.json");
  return std::make_shared<const eng::SkeletonData>(eng::SkeletonData::FromJson(Json::parse(R"({
    "bones": [{"name": "root"}],
    "animations": [
      {"name": "idle", "duration": 2}, {"name": "0/run", "duration": 0.8}, {"name": "0/run 2", "duration": 0.6},
      {"name": "0/walk", "duration": 1.2}, {"name": "idle", "duration": 9}
    ],
    "defaultMix": 0.2,
    "mixes": [{"from": "idle", "to": "0/walk", "duration": 0.4}]
  })"),
                                                                               ctx));
}

// The member order matters: boy is created from f and animator is added to boy, and members are
// initialised in the order they are declared.
struct Staging {
  GameFixture f;
  eng::Object& boy;
  eng::SkeletonAnimator& animator;
  Staging() : boy(Boot(f).world.CreateObject("boy")), animator(*boy.AddComponent<eng::SkeletonAnimator>()) {
    animator.SetData(Rig());
  }
  // Runs inside the initialiser list, because the world has to be booted before boy is created in
  // it. Returning the fixture lets that call lead straight on to world.
  static GameFixture& Boot(GameFixture& f) {
    f.Boot();
    return f;
  }
  long Count(const std::string& call) const {
    const auto audio = f.Audio();
    return std::count(audio.begin(), audio.end(), call);
  }
};

TEST(Util, SetAniBreathesOnlyForTheBoysRunAnimationsAndTracesThePlay) {
  struct Case {
    const char* name;
    bool breathes;
  };
  // The two run names start the breathing sound; 0/walk shares only the "0/" and does not.
  for (Case c : {Case{"0/run", true}, Case{"0/run 2", true}, Case{"0/walk", false}, Case{"idle", false}}) {
    Staging s;
    Util::SetAni(s.boy, c.name, true, -1, 1.5f);
    EXPECT_EQ(s.Count("play BREATHING"), c.breathes ? 1 : 0) << c.name;
    EXPECT_EQ(s.animator.CurrentName(), c.name);
    auto anim = s.f.Events("anim");
    ASSERT_EQ(anim.size(), 1u);
    EXPECT_EQ(anim[0]["object"], "boy");
    EXPECT_EQ(anim[0]["name"], c.name);
    EXPECT_EQ(anim[0]["loop"], true);
    // The event holds the mix as it was passed, not the duration the skeleton turns it into.
    EXPECT_EQ(anim[0]["mix"], -1);
    EXPECT_EQ(anim[0]["timeScale"], 1.5);
  }
}

TEST(Util, SetAniMixZeroSwitchesAtOnceAndNegativeKeepsTheSkeletonsMix) {
  struct Case {
    const char* from;
    float mix, expected;
  };
  // A negative mix asks the skeleton: idle to 0/walk has its own 0.4, while 0/run has no such pair
  // and falls back to the default 0.2. Zero and 0.7 replace the pair's 0.4.
  for (Case c :
       {Case{"idle", -1, 0.4f}, Case{"0/run", -1, 0.2f}, Case{"idle", 0, 0}, Case{"idle", 0.7f, 0.7f}}) {
    Staging s;
    // Something has to be playing first, as the mix depends on the animation being left.
    Util::SetAni(s.boy, c.from, true, 0, 1);
    Util::SetAni(s.boy, "0/walk", false, c.mix, 2);
    const eng::TrackEntry* entry = s.animator.State().Current();
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->MixDuration(), c.expected) << c.from << " " << c.mix;
    EXPECT_FALSE(entry->Loop());
    EXPECT_FLOAT_EQ(s.animator.TimeScale(), 2);
  }
}

TEST(Util, AnimatorHelpers) {
  Staging s;
  Util::SetAni(s.boy, "0/walk", true, -1, 1);
  Util::SetSpeedAni(s.boy, 3);
  EXPECT_FLOAT_EQ(s.animator.TimeScale(), 3);
  struct Case {
    const char* name;
    float duration;
  };
  // idle gives 2 from the first entry, not 9 from the second. Names are case-sensitive, and an
  // unknown one gives 0 instead of an error.
  for (Case c : {Case{"idle", 2}, Case{"0/walk", 1.2f}, Case{"Idle", 0}, Case{"jump", 0}})
    EXPECT_FLOAT_EQ(Util::GetDurationAnimation(s.animator, c.name), c.duration)
        << c.name;  // time scale ignored
  Util::SetAniDefault(s.boy);
  EXPECT_EQ(s.animator.CurrentName(), "");
  eng::Object& prop = s.f.world.CreateObject("prop");
  // An object without a SkeletonAnimator is an error, not a call that does nothing.
  EXPECT_THROW(Util::SetAni(prop, "idle", true, -1, 1), std::logic_error);
}

TEST(Util, RotateAccumulatesAboutTheObjectsOwnAxisAndTurnBackMirrors) {
  eng::World w;
  eng::Object& obj = w.CreateObject("obj");
  Util::SetRotate(obj, 30);
  Util::SetRotate(obj, 30);
  EXPECT_NEAR(obj.Rotation().ZDegrees(), 60, 1e-3);
  // Takes back the 60 degrees so that the turn below starts from no rotation.
  Util::SetRotate(obj, -60);
  Util::SetTurnBack(obj, 180);
  EXPECT_NEAR(obj.Rotation().Rotate({1, 0, 0}).x, -1, 1e-3);  // seen mirrored
  // The turn falls just short of 180 degrees. It equals the angle of a quaternion with y 180 and w
  // 1 scaled to length 1: w becomes about 0.00556, and twice its arc cosine is 179.36 degrees.
  EXPECT_NEAR(2 * std::acos(obj.Rotation().w) / eng::kDegToRad, 179.36, 0.01);
  Util::SetRotate(obj, 30);  // turns the other way on screen
  // Facing back, 30 degrees about the object's own axis count down from 180 to 150. The tolerance
  // is wider here because the turn back is not a full 180.
  EXPECT_NEAR(obj.Rotation().ZDegrees(), 150, 0.1);
  Util::SetRotate(obj, -30);
  Util::SetTurnBack(obj, 0);
  EXPECT_NEAR(obj.Rotation().Rotate({1, 0, 0}).x, 1, 1e-5);
  Util::SetScale(obj, 0.5f);
  EXPECT_EQ(obj.LocalScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
}

TEST(Util, DelayTruncatesTheFloatProductToMilliseconds) {
  struct Case {
    float seconds;
    int ms;
  };
  // The fraction of a millisecond is cut off, not rounded: 0.0019 s is 1.9 ms and gives 1.
  // Negative times pass through unclamped.
  for (Case c : {Case{0.3f, 300}, Case{0.0004f, 0}, Case{1, 1000}, Case{2.5f, 2500}, Case{0.0019f, 1},
                 Case{-1, -1000}})
    EXPECT_EQ(Util::Delay(c.seconds).ms, c.ms) << c.seconds;
  // A delay cut to 0 ms is ready at once, so awaiting it does not suspend the coroutine.
  EXPECT_TRUE(Util::Delay(0.0004f).await_ready());
}

// The result is written after the wait, so doneAt has to outlive the coroutine and not just the
// call that starts it.
eng::Task MarkAfter(float seconds, double* doneAt) {
  co_await Util::Delay(seconds);
  *doneAt = eng::World::Current().Time();
}

// Has no behaviour of its own; the test needs a component to start routines on and to destroy.
struct Owner : eng::Component {};

TEST(Util, DelayAndWaitResumeAfterTheirTime) {
  eng::World w;
  double delayed = -1;
  MarkAfter(0.3f, &delayed);
  double waited = -1;
  Owner& owner = *w.CreateObject("owner").AddComponent<Owner>();
  owner.StartRoutine(Util::Wait(0.5f, [&] { waited = w.Time(); }));
  owner.StartRoutine(Util::Wait(0.1f, nullptr));  // no callback is fine
  Owner& doomed = *w.CreateObject("doomed").AddComponent<Owner>();
  bool doomedRan = false;
  doomed.StartRoutine(Util::Wait(0.2f, [&] { doomedRan = true; }));
  // Destroyed before the first step, so its 0.2 s wait cannot run out.
  w.Destroy(doomed.object());
  // Sixty steps of 0.01 s make 0.6 s, past the longest wait of 0.5 s.
  for (int i = 0; i < 60; ++i) w.Step(0.01);
  EXPECT_NEAR(delayed, 0.3, 1e-6);
  EXPECT_NEAR(waited, 0.5, 1e-6);
  EXPECT_FALSE(doomedRan);  // a frame routine ends with its owner
}

TEST(Util, MoveGameObjectStepsThenTestsInTheSameCall) {
  struct Case {
    eng::Vec3 from;
    float speed;
    eng::Vec3 after;
    int actions;
  };
  const Case cases[] = {
      {{2, 1, 0}, 0.5f, {2, 1, 0}, 1},     // already there: the action at once, nothing moves
      {{0, 1, 0}, 0.5f, {0.5f, 1, 0}, 0},  // on the way
      {{1.7f, 1, 0}, 0.5f, {2, 1, 0}, 1},  // arrives without overshooting, acts in the same call
  };
  for (const Case& c : cases) {
    Staging s;
    eng::Object& target = s.f.world.CreateObject("flag");
    target.SetPosition({2, 1, 0});
    s.boy.SetPosition(c.from);
    int actions = 0;
    Util::MoveGameObject(s.boy, target, c.speed, [&] { ++actions; });
    EXPECT_TRUE(eng::SamePoint(s.boy.Position(), c.after)) << c.from.x;
    EXPECT_EQ(actions, c.actions) << c.from.x;
    // The breathing sound stops together with the action, and not while the boy is still on the
    // way.
    EXPECT_EQ(s.Count("stop BREATHING"), c.actions) << c.from.x;
  }
}

TEST(Util, ShowMessagePlacesTheBubbleAtTheCamerasScreenPoint) {
  struct Case {
    eng::Vec3 camera;
    float x, y;
  };
  // Orthographic size 5: 192 pixels a unit, the camera's point at the screen centre (540, 960).
  for (Case c : {Case{{0, 0, -10}, 828, 1152}, Case{{2, 0, -10}, 444, 1152}, Case{{0, 1, -10}, 828, 960}}) {
    Staging s;
    eng::Object* camera = s.f.world.Find("Scene/MainCamera");
    ASSERT_NE(camera, nullptr);
    camera->SetPosition(c.camera);
    s.boy.SetPosition({1, 2, 3});
    eng::Object& bubble = s.f.world.CreateObject("bubble");
    // The offsets are added in world units before the projection. For the first camera, x is 540 +
    // (1 + 0.5) * 192 = 828 and y is 960 + (2 - 1) * 192 = 1152. The boy's z of 3 has no effect.
    Util::ShowMessage(s.boy, bubble, 0.5f, -1);
    EXPECT_NEAR(bubble.Position().x, c.x, 1e-3) << c.camera.x;
    EXPECT_NEAR(bubble.Position().y, c.y, 1e-3) << c.camera.y;
  }
}

}  // namespace
}  // namespace game_test
