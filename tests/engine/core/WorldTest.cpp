#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/World.h"

namespace eng {
namespace {

// Records its hooks into a shared log.
struct Probe : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // A probe without a log stays silent instead of dereferencing null.
  void Say(const std::string& what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void Awake() override { Say("awake"); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  void Tick(float) override { Say("tick"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
};

Probe* AddProbe(World& w, std::vector<std::string>& log, const std::string& tag, Object* parent = nullptr) {
  Object& o = w.CreateObject(tag, parent);
  w.BeginBuild();  // fields first, hooks after, as content instantiation does
  // Added between BeginBuild and EndBuild, the component gets its log and tag before Awake and
  // OnEnable run; otherwise those two entries would be lost.
  auto* p = o.AddComponent<Probe>();
  p->log = &log;
  p->tag = tag;
  w.EndBuild(o);
  return p;
}

TEST(WorldLifecycle, StartRunsBeforeFirstTickAndNotDuringCreation) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  AddProbe(w, log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
  w.Step(0.1);
  w.Step(0.1);
  // Start runs once, in the first step, so the second step adds a tick alone.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:tick", "a:tick"}));
}

TEST(WorldLifecycle, InactiveObjectStartsOnlyWhenShown) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  Object& parent = w.CreateObject("p");
  parent.SetActive(false);
  AddProbe(w, log, "c", &parent);
  w.Step(0.1);
  // The child is itself active, but an inactive parent holds back all its hooks, Awake included.
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  w.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:tick"}));
  parent.SetActive(false);
  // Deactivation calls OnDisable at once, with no Step needed.
  EXPECT_EQ(log.back(), "c:disable");
}

// What a frame creates or shows during its course (a level loaded by a sequence, cards shown by
// a move's arrival) has its start-up before that frame ends, so it is never drawn unstarted.
TEST(WorldLifecycle, WhatAFrameCreatesOrShowsStartsBeforeTheFrameEnds) {
  struct Spawner : Component {
    std::function<void()> onTick;
    void Tick(float) override {
      if (onTick) std::exchange(onTick, {})();
    }
  };
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  Object& hidden = w.CreateObject("hidden");
  hidden.SetActive(false);
  AddProbe(w, log, "shown", &hidden);
  auto& spawner = *w.CreateObject("spawner").AddComponent<Spawner>();
  w.Step(0.1);
  spawner.onTick = [&] {
    AddProbe(w, log, "new");
    hidden.SetActive(true);
  };
  w.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"new:awake", "new:enable", "shown:awake", "shown:enable", "shown:start", "new:start"}));
  w.Step(0.1);
  EXPECT_EQ(log.size(), 8u) << "each ticks from the next frame on";
}

// What a paused frame creates (a level rebuilt under an advert) starts in the first frame that
// runs, even when that paused frame is the one that ends the pause: its start-up sees that frame's
// time, so a step it takes from it (a move's speed) is never zero.
TEST(WorldLifecycle, WhatAPausedFrameCreatesStartsInTheFirstFrameThatRuns) {
  struct Starter : Component {
    float* seen = nullptr;
    void Start() override { *seen = world().DeltaTime(); }
  };
  struct Unpause : System {
    std::function<void()> onFrame;
    void BeginFrame(World& w) override {
      if (!onFrame) return;
      std::exchange(onFrame, {})();
      w.SetPaused(false);
    }
  };
  World w;
  auto& unpause = w.AddSystem<Unpause>();
  float seen = -1;
  w.SetPaused(true);
  w.Step(0.1);
  unpause.onFrame = [&] { w.CreateObject("rebuilt").AddComponent<Starter>()->seen = &seen; };
  w.Step(0.1);
  EXPECT_EQ(seen, -1) << "not in the frame that stood still";
  w.Step(0.1);
  EXPECT_FLOAT_EQ(seen, 0.1f);
}

TEST(WorldLifecycle, DestroyTakesEffectAtEndOfFrame) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  Probe* p = AddProbe(w, log, "a");
  // A Ref does not keep its object alive: it turns false once the object is gone, and access
  // through it then throws.
  Ref<Object> obj(&p->object());
  w.Destroy(p->object());
  EXPECT_TRUE(obj);  // still there during the frame
  w.Step(0.1);
  EXPECT_FALSE(obj);
  EXPECT_EQ(log.back(), "a:destroy");
  EXPECT_THROW(obj->Name(), DestroyedError);
}

TEST(WorldLifecycle, FindFirstFindsNewInstanceAfterOldOneIsDestroyed) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  Probe* first = AddProbe(w, log, "a");
  EXPECT_EQ(w.FindFirst<Probe>(), first);
  w.Destroy(first->object());
  w.Step(0.1);
  EXPECT_EQ(w.FindFirst<Probe>(), nullptr);
  Probe* second = AddProbe(w, log, "b");
  EXPECT_EQ(w.FindFirst<Probe>(), second);
  second->object().SetActive(false);
  // The second probe still exists here; FindFirst passes over components on inactive objects.
  EXPECT_EQ(w.FindFirst<Probe>(), nullptr);
}

TEST(WorldLifecycle, ObjectsDestroyedTogetherLeaveTheSurvivorsTickingInOrder) {
  // Every other probe goes in one frame; each OnDestroy looks through the world while its batch
  // is half torn down, and must see only the probes not yet destroyed.
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World w;
  std::vector<Probe*> probes;
  for (int i = 0; i < 8; ++i) probes.push_back(AddProbe(w, log, std::to_string(i)));
  std::vector<int> liveSeen;
  struct Looker : Component {
    std::vector<int>* seen = nullptr;
    void OnDestroy() override {
      int live = 0;
      world().ForEach<Probe>([&](Probe&) { ++live; });
      seen->push_back(live);
    }
  };
  for (int i = 0; i < 8; i += 2) {
    probes[i]->object().AddComponent<Looker>()->seen = &liveSeen;
    w.Destroy(probes[i]->object());
  }
  w.Step(0.1);
  EXPECT_EQ(liveSeen, (std::vector<int>{7, 6, 5, 4}));
  log.clear();
  w.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"1:tick", "3:tick", "5:tick", "7:tick"}));
}

TEST(WorldScenes, SingleLoadKeepsPersistentObjectsAndDropsTheRest) {
  World w;
  std::vector<std::string> loaded;
  w.SetSceneLoader([&](World& world, const std::string& name) {
    loaded.push_back(name);
    world.CreateObject("from-" + name);
  });
  Object& keep = w.CreateObject("keep");
  w.DontDestroyOnLoad(keep);
  Ref<Object> drop(&w.CreateObject("drop"));
  w.LoadScene("Menu");
  // The scene change is carried out within this step: the old roots go and the loader's object
  // joins after the kept one.
  w.Step(0.1);
  EXPECT_FALSE(drop);
  ASSERT_EQ(w.Roots().size(), 2u);
  EXPECT_EQ(w.Roots()[0]->Name(), "keep");
  EXPECT_EQ(w.Roots()[1]->Name(), "from-Menu");
  EXPECT_EQ(w.SceneName(), "Menu");
}

TEST(WorldTransform, ReparentKeepsWorldPosition) {
  World w;
  Object& a = w.CreateObject("a");
  a.SetLocalPosition({10, 0, 0});
  a.SetLocalScale({2, 2, 2});
  Object& b = w.CreateObject("b");
  b.SetPosition({3, 4, 0});
  // Passing true recomputes the local position so that the world position holds: (3 - 10) / 2 =
  // -3.5.
  b.SetParent(&a, true);
  EXPECT_NEAR(b.Position().x, 3, 1e-5);
  EXPECT_NEAR(b.Position().y, 4, 1e-5);
  EXPECT_NEAR(b.LocalPosition().x, -3.5, 1e-5);
  a.SetLocalPosition({0, 0, 0});
  // The local -3.5 stays and follows the parent: 0 + 2 * -3.5 = -7.
  EXPECT_NEAR(b.Position().x, -7, 1e-5);
}

}  // namespace
}  // namespace eng
