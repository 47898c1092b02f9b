#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/System.h"

#include "game/waves/OptionController.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

// A booted world with a free-standing wave and two objects to move between.
struct Stage {
  GameFixture f;
  TestWave* wave = nullptr;
  eng::Object* boy = nullptr;
  eng::Object* flag = nullptr;
  int arrivals = 0;
  Stage() {
    f.Boot();
    wave = f.world.CreateObject("wave").AddComponent<TestWave>();
    boy = &f.world.CreateObject("boy");
    flag = &f.world.CreateObject("flag");
  }
  void MoveBoy(float speed) {
    // The callback holds a pointer to this Stage, so the Stage has to stay in place for as long as
    // the move may run.
    wave->Move(GameObjectMoved(boy, flag, speed, [this] { ++arrivals; }));
  }
  long Count(const std::string& call) const {
    const auto audio = f.Audio();
    return std::count(audio.begin(), audio.end(), call);
  }
};

TEST(WaveMapMove, AnObjectAlreadyThereActsInsideTheCall) {
  Stage s;
  s.flag->SetPosition({1, 1, 0});
  s.boy->SetPosition({1, 1.000001f, 0});  // closer than the arrival distance
  s.MoveBoy(0.1f);
  EXPECT_EQ(s.arrivals, 1);
  EXPECT_EQ(s.Count("stop BREATHING"), 1);
  s.f.Step(3);
  EXPECT_EQ(s.arrivals, 1);
}

TEST(WaveMapMove, StepsOnceInTheCallThenOncePerFrameAndActsTheFrameAfterArriving) {
  Stage s;
  s.flag->SetPosition({1, 0, 0});
  s.MoveBoy(0.25f);
  EXPECT_NEAR(s.boy->Position().x, 0.25f, 1e-6);
  // The step in the call and three more make 4 * 0.25 = 1, which reaches the flag. Arrival is
  // tested before stepping, so the action waits for the next frame.
  s.f.Step(3);
  EXPECT_EQ(s.boy->Position(), s.flag->Position());
  EXPECT_EQ(s.arrivals, 0);
  s.f.Step();
  EXPECT_EQ(s.arrivals, 1);
  EXPECT_EQ(s.Count("stop BREATHING"), 1);
  s.f.Step(5);
  EXPECT_EQ(s.arrivals, 1);
}

// A move started where a level starts its moves, in its start-up or in answer to a tap (both come
// before the frame's waiting sequences), keeps the same count: a pass in the call's frame, one pass
// a frame after it, and the action on the pass after the one that arrived.
class MoveOnStart : public WaveMap {
 public:
  std::function<GameObjectMoved()> request;

 protected:
  void Start() override { Move(request()); }
};

// Runs a callback in the frame's input phase, where a tap is handled.
struct Input : eng::System {
  std::function<void()> once;
  void BeginFrame(eng::World&) override {
    if (once) std::exchange(once, {})();
  }
};

TEST(WaveMapMove, AMoveStartedInAStartUpOrATapStepsOncePerFrame) {
  for (bool fromTap : {false, true}) {
    SCOPED_TRACE(fromTap ? "tap" : "start-up");
    Stage s;
    s.flag->SetPosition({1, 0, 0});
    auto move = [&] { s.MoveBoy(0.25f); };
    if (fromTap) {
      s.f.world.AddSystem<Input>().once = move;
    } else {
      auto* wave = s.f.world.CreateObject("starter").AddComponent<MoveOnStart>();
      wave->request = [&] { return GameObjectMoved(s.boy, s.flag, 0.25f, [&] { ++s.arrivals; }); };
    }
    std::vector<float> xs;
    for (int frame = 0; frame < 5; ++frame) {
      s.f.Step();
      xs.push_back(s.boy->Position().x);
      EXPECT_EQ(s.arrivals, frame == 4 ? 1 : 0) << frame;
    }
    EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
  }
}

TEST(WaveMapMove, FollowsAMovingTargetUntilTheyMeet) {
  Stage s;
  s.flag->SetPosition({1, 0, 0});
  s.MoveBoy(0.3f);
  // The gap is 0.7 after the call and shrinks by 0.2 a frame, so the boy reaches the flag on the
  // fourth. The flag moves on before the fifth tests for arrival, and the action has to wait until
  // it rests at 1.5.
  for (int i = 0; i < 5; ++i) {  // the flag runs away at 0.1 a frame
    s.flag->SetPosition(s.flag->Position() + eng::Vec3{0.1f, 0, 0});
    s.f.Step();
    EXPECT_EQ(s.arrivals, 0) << i;
  }
  s.f.Step(5);
  EXPECT_EQ(s.arrivals, 1);
  EXPECT_TRUE(eng::SamePoint(s.boy->Position(), {1.5f, 0, 0}));
}

TEST(WaveMapMove, EndsWithoutActingWhenTheWaveGoesFirst) {
  for (bool destroy : {true, false}) {
    Stage s;
    s.flag->SetPosition({1, 0, 0});
    s.MoveBoy(0.1f);
    if (destroy)
      s.f.world.Destroy(s.wave->object());
    else
      s.wave->object().SetActive(false);
    s.f.Step(20);
    EXPECT_EQ(s.arrivals, 0) << destroy;
    // Leaves room for the step of 0.1 made in the call and one more, but not for a third.
    EXPECT_LT(s.boy->Position().x, 0.25f) << destroy;
  }
}

TEST(WaveMapSmoke, PutsEachPuffAtTheOffsetsAtTheSceneRootForTwoSeconds) {
  Stage s;
  s.boy->SetPosition({2, 3, 1});
  // The first offset is for y and the second for x: this puff lands at (2, 3 + 1), the next at (5
  // + 2, 5).
  s.wave->ShowSmoke(*s.boy, 1, 0);
  s.f.Play(1);
  s.boy->SetPosition({5, 5, 1});  // a puff does not follow its object
  s.wave->ShowSmoke(*s.boy, 0, 2);
  s.f.world.Destroy(s.wave->object());  // puffs outlive the wave that made them
  auto smoke = s.f.Events("smoke");
  ASSERT_EQ(smoke.size(), 2u);
  EXPECT_EQ(smoke[0]["x"], 2);
  EXPECT_EQ(smoke[0]["y"], 4);
  EXPECT_EQ(smoke[1]["x"], 7);
  EXPECT_EQ(smoke[1]["y"], 5);
  auto puffs = [&] {
    int n = 0;
    // A destroyed root can still be in the list, so those being destroyed are not counted.
    for (auto& root : s.f.world.Roots()) n += root->Name() == "Smoke" && !root->IsDestroying();
    return n;
  };
  EXPECT_EQ(puffs(), 2);
  // The first puff is now 2.05 s old and gone, the second only 1.05 s.
  s.f.Play(1.05);
  EXPECT_EQ(puffs(), 1);
  s.f.Play(1);
  EXPECT_EQ(puffs(), 0);
}

TEST(WaveMapShowItem, RevealsTheResultAndStopsOnlyTheFailSoundASecondLater) {
  for (bool pass : {true, false}) {
    GameFixture f(GameJson(true, {1}));
    // With react off the wave does nothing after the tap, which leaves ShowItem to the explicit
    // call below.
    f.WriteLevel(0, 1, Json::object(), {{"react", false}});
    f.StartGame();
    f.Tap(pass);
    // Drops what the start and the tap recorded, so the counts below cover ShowItem alone.
    f.ClearEvents();
    f.world.FindFirst<TestWave>()->ShowItem();
    const char* clip = pass ? "PASS" : "FAIL_CHOOSE1";
    EXPECT_EQ(f.Audio(), (std::vector<std::string>{std::string("play ") + clip}));
    eng::Object& cards = *OptionController::Require().CurrentOption();
    EXPECT_TRUE(cards.FindDescendant(pass ? "Left/PassResult" : "Right/FailResult")->ActiveSelf());
    EXPECT_FALSE(cards.FindDescendant(pass ? "Right/FailResult" : "Left/PassResult")->ActiveSelf());
    ASSERT_EQ(f.Events("item").size(), 1u);
    auto bar = f.Events("bar");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]["picture"], pass ? "Pass" : "Fail");
    // 0.95 s and then 0.1 s more fall on either side of the one-second mark, where the fail sound
    // is stopped and the pass sound is left to play on.
    f.Play(0.95);
    EXPECT_EQ(f.Audio().size(), 1u);
    f.Play(0.1);
    std::vector<std::string> expected{std::string("play ") + clip};
    if (!pass) expected.push_back("stop FAIL_CHOOSE1");
    EXPECT_EQ(f.Audio(), expected);
  }
}

}  // namespace
}  // namespace game_test
