/*
 * Exercises coroutine sequences and timed calls on components by stepping a world by hand and
 * reading the log each component writes. A sequence called directly is detached and can outlive
 * its host, while one handed to StartRoutine stops with its object. Calling a sequence runs it at
 * once up to its first wait, and later steps resume it. Tests that destroy a host hold a shared
 * pointer to the component first, because its log is read after the world has dropped it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace eng {
namespace {

struct Host : Component {
  std::vector<std::string> log;
  Ref<Object> other;
  Task Delayed(int ms) {
    log.push_back("begin");
    co_await Delay(ms);
    log.push_back("after");
  }
  Task TouchOther() {
    co_await Delay(100);
    log.push_back("before touch");
    other->SetActive(false);
    log.push_back("after touch");
  }
  Task EveryFrame() {
    for (;;) {
      log.push_back("frame");
      co_await NextFrame();
    }
  }
  Task Seconds() {
    co_await WaitSeconds(0.5f);
    log.push_back("waited");
  }
};

Host& MakeHost(World& w) { return *w.CreateObject("host").AddComponent<Host>(); }

// Steps the world for about the given game time. The 1e-9 slack absorbs rounding in the summed t:
// 0.1 added up 25 times may land just under 2.5, which would otherwise cost a 26th step.
void Play(World& w, double seconds, double dt = 1.0 / 60) {
  for (double t = 0; t < seconds - 1e-9; t += dt) w.Step(dt);
}

TEST(Tasks, DelayWaitsItsMillisecondsAndZeroDoesNotWait) {
  struct Case {
    int ms;
    int framesUntilDone;  // at 100 fps
  };
  for (Case c : {Case{300, 30}, Case{0, 0}, Case{10, 1}}) {
    World w;
    Host& h = MakeHost(w);
    h.Delayed(c.ms);
    int frames = 0;
    // The limit of 100 frames turns a wait that never ends into a failed check instead of a hang.
    // With 0 ms both lines are logged by the call itself, so the loop body does not run.
    while (h.log.size() < 2 && frames < 100) {
      w.Step(0.01);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone) << c.ms;
    EXPECT_NEAR(w.Time(), c.ms / 1000.0, 1e-6) << c.ms;
  }
}

// A detached sequence wakes after its wait whatever became of its host, and ends at the first
// touch of a destroyed object. "ended" reports that only while the host lives: a sequence that
// outlived its host ending there is the expected end, not a fault.
TEST(Tasks, DetachedTaskOutlivesItsObjectAndEndsCleanlyWhenItTouchesAGoneObject) {
  for (bool hostGone : {true, false}) {
    World w;
    std::vector<std::string> events;
    w.trace().AddSink([&](const Trace::Fields& f) { events.push_back(f["ev"]); });
    Host& h = MakeHost(w);
    Object& other = w.CreateObject("other");
    h.other = Ref<Object>(&other);
    h.TouchOther();
    std::shared_ptr<Component> keep = h.shared_from_this();
    if (hostGone) w.Destroy(h.object());
    w.Destroy(other);
    // The 0.1 s delay ends within these 0.2 s, after the frame that removed the objects. The first
    // log line is written, then going through `other` ends the sequence before SetActive.
    Play(w, 0.2);
    auto* host = static_cast<Host*>(keep.get());
    EXPECT_EQ(host->log, (std::vector<std::string>{"before touch"})) << hostGone;
    EXPECT_EQ(events, hostGone ? std::vector<std::string>{} : std::vector<std::string>{"ended"}) << hostGone;
  }
}

// RequireLive ends a sequence of its component from the frame the object (or one above it) is
// destroyed, before the end of that frame takes it away.
TEST(Tasks, RequireLiveEndsTheSequenceOfAComponentOnItsWayOut) {
  struct Guarded : Component {
    std::vector<std::string> log;
    Task Steps() {
      co_await Delay(100);
      RequireLive();
      log.push_back("acted");
    }
  };
  for (bool destroyParent : {false, true}) {
    World w;
    std::vector<std::string> events;
    w.trace().AddSink([&](const Trace::Fields& f) { events.push_back(f["ev"]); });
    Object& parent = w.CreateObject("level");
    auto& g = *w.CreateObject("wave", &parent).AddComponent<Guarded>();
    std::shared_ptr<Component> keep = g.shared_from_this();
    g.Steps();
    // Stops halfway through the 100 ms wait, so the destruction comes while the sequence is
    // suspended.
    Play(w, 0.05);
    EXPECT_FALSE(g.IsGone());
    w.Destroy(destroyParent ? parent : g.object());
    EXPECT_TRUE(g.IsGone()) << "gone from the call on, not only at the end of the frame";
    Play(w, 0.2);
    EXPECT_EQ(static_cast<Guarded*>(keep.get())->log, std::vector<std::string>{}) << destroyParent;
    EXPECT_EQ(events, std::vector<std::string>{}) << destroyParent;
  }
}

TEST(Tasks, RoutineEndsWithOwnerAndOnDeactivation) {
  for (bool destroy : {true, false}) {
    World w;
    Host& h = MakeHost(w);
    h.StartRoutine(h.EveryFrame());
    w.Step(0.1);
    // One line comes from the run up to the first wait, the second from the step.
    EXPECT_EQ(h.log.size(), 2u);
    std::shared_ptr<Component> keep = h.shared_from_this();
    if (destroy)
      w.Destroy(h.object());
    else
      h.object().SetActive(false);
    Play(w, 0.5, 0.1);
    // A destroyed object lives to the end of its frame, so its routine gets one more turn and logs
    // a third line. Deactivation stops the routine at once and leaves two.
    EXPECT_EQ(static_cast<Host*>(keep.get())->log.size(), destroy ? 3u : 2u) << destroy;
    EXPECT_EQ(w.scheduler().Pending(), 0u);
  }
}

TEST(Tasks, WaitSecondsUsesGameTime) {
  World w;
  Host& h = MakeHost(w);
  h.StartRoutine(h.Seconds());
  // 49 steps of 0.01 s stay short of the 0.5 s wait; the two steps after them reach 0.51 s.
  Play(w, 0.49, 0.01);
  EXPECT_TRUE(h.log.empty());
  Play(w, 0.02, 0.01);
  EXPECT_EQ(h.log, (std::vector<std::string>{"waited"}));
}

struct Timed : Component {
  std::vector<double> calls;
  Timed() {
    Expose("Ping", [this] { calls.push_back(world().Time()); });
  }
};

TEST(TimedCalls, FirstDelayRateAndCancel) {
  World w;
  Timed& t = *w.CreateObject("t").AddComponent<Timed>();
  t.InvokeRepeating("Ping", 0, 1);
  Play(w, 2.5, 0.1);
  ASSERT_EQ(t.calls.size(), 3u);
  EXPECT_NEAR(t.calls[0], 0.1, 1e-6);  // at once means the next frame's pass
  // The repeats are counted from the requested start at 0, not from the first call made at 0.1, so
  // this is 1.0 and not 1.1.
  EXPECT_NEAR(t.calls[1], 1.0, 1e-6);
  EXPECT_NEAR(t.calls[2], 2.0, 1e-6);
  t.CancelInvoke();
  // The clock stands at 2.5, so this is due at 3.0. The cancelled repeat would have fired at 3.0
  // too and made five calls.
  t.Invoke("Ping", 0.5f);
  Play(w, 1.0, 0.1);
  ASSERT_EQ(t.calls.size(), 4u);
  EXPECT_NEAR(t.calls[3], 3.0, 1e-6);
}

// A routine waiting on a sub-sequence; `Stop` says how the routine's object goes away meanwhile.
struct Caller : Component {
  enum class Stop { Deactivate, Destroy, SubDeactivates };
  std::vector<std::string> log;
  Stop stop = Stop::Deactivate;
  Task Run() {
    log.push_back("caller");
    co_await Sub();
    log.push_back("caller after sub");
  }
  Task Sub() {
    co_await WaitSeconds(0.5f);
    log.push_back("sub");
    // Deactivates the object from inside its own running routine. The sequence ends at the wait
    // that follows, so neither the line after it nor the caller's last line is logged.
    if (stop == Stop::SubDeactivates) object().SetActive(false);
    co_await WaitSeconds(0.5f);
    log.push_back("sub after stop");
  }
  Task FailingSub() {
    // The object is named "caller", six characters long, so at(99) throws std::out_of_range.
    object().Name().at(99);  // throws before the first wait
    co_await NextFrame();
    log.push_back("failing sub after wait");
  }
  Task RunFailing() {
    co_await FailingSub();
    log.push_back("caller after failing sub");
  }
};

TEST(Tasks, AwaitedSubSequenceDiesWithTheRoutineThatAwaitsIt) {
  using Stop = Caller::Stop;
  for (Stop stop : {Stop::Deactivate, Stop::Destroy, Stop::SubDeactivates}) {
    World w;
    auto& c = *w.CreateObject("caller").AddComponent<Caller>();
    c.stop = stop;
    std::shared_ptr<Component> keep = c.shared_from_this();
    c.StartRoutine(c.Run());
    Play(w, 0.2, 0.1);
    if (stop == Stop::Deactivate) c.object().SetActive(false);
    if (stop == Stop::Destroy) w.Destroy(c.object());
    // Two seconds outlast both half-second waits, so a sequence that had survived would have
    // logged its remaining lines.
    Play(w, 2, 0.1);
    std::vector<std::string> expected{"caller"};
    if (stop == Stop::SubDeactivates) expected.push_back("sub");
    EXPECT_EQ(static_cast<Caller*>(keep.get())->log, expected) << static_cast<int>(stop);
    EXPECT_EQ(w.scheduler().Pending(), 0u) << static_cast<int>(stop);
  }
}

TEST(Tasks, SubSequenceFailingBeforeItsFirstWaitEndsItsCaller) {
  for (bool asRoutine : {true, false}) {
    World w;
    int ended = 0;
    w.trace().AddSink([&](const Trace::Fields& f) { ended += f["ev"] == "ended"; });
    auto& c = *w.CreateObject("caller").AddComponent<Caller>();
    if (asRoutine)
      c.StartRoutine(c.RunFailing());
    else
      c.RunFailing();
    Play(w, 0.5, 0.1);
    EXPECT_TRUE(c.log.empty()) << asRoutine;
    // The sub-sequence and its caller end together as one reported event, not one each.
    EXPECT_EQ(ended, 1) << asRoutine;
  }
}

}  // namespace
}  // namespace eng
