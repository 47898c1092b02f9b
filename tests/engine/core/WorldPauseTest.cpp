#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace eng {
namespace {

// Every kind of deferred work, each writing what it did.
struct Busy : Component {
  std::vector<std::string> log;
  Busy() { Expose("Timed", [this] { log.push_back("timed"); }); }
  Task Frames() {
    for (;;) {
      log.push_back("frame");
      co_await NextFrame();
    }
  }
  Task Seconds() {
    co_await WaitSeconds(0.5f);
    log.push_back("seconds");
  }

 protected:
  void Tick(float) override { log.push_back("tick"); }
};

constexpr double kStep = 0.125;  // binary-exact, as are the waits below

struct Probe : System {
  std::vector<std::string> log;
  void BeginFrame(World&) override { log.push_back("input"); }
  void LateTick(World&, float) override { log.push_back("late"); }
  void EndFrame(World&) override { log.push_back("draw"); }
};

// Paused, the world counts frames and still takes input and draws, while the clock, ticks,
// routines, waits, timed calls and the systems' late ticks stand still; unpaused, all go on from
// where they were.
TEST(WorldPause, HoldsTheClockAndEveryDeferredWorkButKeepsInputAndDrawing) {
  World w;
  Probe& probe = w.AddSystem<Probe>();
  Busy& busy = *w.CreateObject("busy").AddComponent<Busy>();
  busy.StartRoutine(busy.Frames());
  busy.StartRoutine(busy.Seconds());
  busy.InvokeRepeating("Timed", 0.25f, 0.25f);
  w.Step(kStep);
  w.SetPaused(true);
  busy.log.clear();
  probe.log.clear();
  const uint64_t frame = w.FrameCount();
  for (int i = 0; i < 30; ++i) w.Step(kStep);
  EXPECT_DOUBLE_EQ(w.Time(), kStep);
  EXPECT_EQ(w.FrameCount(), frame + 30);
  EXPECT_TRUE(busy.log.empty());
  EXPECT_EQ(probe.log.size(), 60u);
  EXPECT_EQ(probe.log[0], "input");
  EXPECT_EQ(probe.log[1], "draw");
  w.LoadScene("Next");
  w.Step(kStep);
  EXPECT_EQ(w.SceneName(), "Next") << "a scene load still happens, as the way out of a pause";

  World resumed;
  Busy& again = *resumed.CreateObject("busy").AddComponent<Busy>();
  again.StartRoutine(again.Seconds());
  again.InvokeRepeating("Timed", 0.25f, 0.25f);
  resumed.Step(kStep);
  resumed.SetPaused(true);
  for (int i = 0; i < 10; ++i) resumed.Step(kStep);
  resumed.SetPaused(false);
  again.log.clear();
  for (int i = 0; i < 3; ++i) resumed.Step(kStep);  // to 0.5 s of game time
  EXPECT_EQ(again.log, (std::vector<std::string>{"tick", "timed", "tick", "tick", "seconds", "timed"}));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Something created in a paused frame (a level rebuilt under an advert, the advert then closed in
// that frame's input) starts in the first frame that moves the clock on, so the frame's duration
// it reads for its step lengths is not 0.
TEST(WorldPause, WhatAPausedFrameCreatesStartsOnceTheClockMovesOn) {
  struct Starter : Component {
    std::vector<float> dts;
    void Start() override { dts.push_back(world().DeltaTime()); }
  };
  struct Rebuild : System {
    Starter* made = nullptr;
    void BeginFrame(World& w) override {
      if (made || !w.Paused()) return;
      made = w.CreateObject("rebuilt").AddComponent<Starter>();
      w.SetPaused(false);
    }
  };
  World w;
  auto& rebuild = w.AddSystem<Rebuild>();
  w.SetPaused(true);
  w.Step(kStep);
  ASSERT_NE(rebuild.made, nullptr);
  EXPECT_TRUE(rebuild.made->dts.empty());
  w.Step(kStep);
  EXPECT_EQ(rebuild.made->dts, std::vector<float>{static_cast<float>(kStep)});
}

}  // namespace
}  // namespace eng
