#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/content/BindContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/UiText.h"
#include "game/effects/Dark.h"
#include "game/effects/Flickering.h"
#include "game/waves/Util.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

// The scene effects and staging tools that write trace events, on one booted game world.
struct Stage {
  GameFixture f;
  Dark* dark = nullptr;
  Flickering* flicker = nullptr;
  eng::Object* boy = nullptr;
  eng::Object* bubble = nullptr;
  eng::Object* plainBubble = nullptr;

  Stage() {
    f.Boot();
    eng::World& w = f.world;
    eng::Object& overlay = w.CreateObject("Overlay");
    overlay.AddComponent<eng::SpriteRenderer>();
    dark = overlay.AddComponent<Dark>();

    w.BeginBuild();
    eng::Object& laser = w.CreateObject("Laser");
    laser.AddComponent<eng::SpriteRenderer>();
    flicker = laser.AddComponent<Flickering>();
    eng::BindContext ctx(nullptr, "test");
    eng::BindFields(Json{{"isRandomStartTime", false}}, *flicker, ctx);
    w.EndBuild(laser);

    boy = &w.CreateObject("Boy");
    boy->AddComponent<eng::SkeletonAnimator>();
    bubble = &w.CreateObject("BubbleBoy");
    w.CreateObject("Label", bubble).AddComponent<eng::UiText>()->SetText("Help!");
    plainBubble = &w.CreateObject("Arrow");
  }

  // The events of these writers, without clock and frame.
  Json Written() const {
    static const std::set<std::string> kOwn = {"fade", "flicker", "animspeed", "bubble"};
    Json out = Json::array();
    for (eng::Trace::Fields e : f.lines) {
      if (!kOwn.count(e["ev"].get<std::string>())) continue;
      e.erase("t");
      e.erase("f");
      out.push_back(Json::parse(e.dump()));
    }
    return out;
  }
};

TEST(TraceEvents, EffectsAndStagingToolsTraceWhatTheyStart) {
  struct Case {
    const char* name;
    std::function<void(Stage&)> act;
    Json expected;
  };
  const Case cases[] = {
      {"a fade in heads for its opacity, a fade out for 0",
       [](Stage& s) {
         s.dark->FadeIn(0.7f);
         s.f.Step(3);
         s.dark->FadeOut();
       },
       Json::parse(R"([{"ev": "fade", "object": "Overlay", "op": "in", "target": 0.7},
                       {"ev": "fade", "object": "Overlay", "op": "out", "target": 0}])")},
      {"a flicker starts once its delay has run, and stops",
       [](Stage& s) {
         s.flicker->StopFlicker();  // nothing runs yet: nothing to stop
         s.flicker->StartFlicker();
         s.f.Step(2);
         s.flicker->StopFlicker();
       },
       Json::parse(R"([{"ev": "flicker", "object": "Laser", "op": "start"},
                       {"ev": "flicker", "object": "Laser", "op": "stop"}])")},
      {"an animator's speed", [](Stage& s) { Util::SetSpeedAni(*s.boy, 0.3f); },
       Json::parse(R"([{"ev": "animspeed", "object": "Boy", "timeScale": 0.3}])")},
      {"a bubble over an object, with its text when it has one",
       [](Stage& s) {
         Util::ShowMessage(*s.boy, *s.bubble, 0, 1);
         Util::ShowMessage(*s.boy, *s.plainBubble, 0, 1);
       },
       Json::parse(
           R"([{"ev": "bubble", "object": "Boy", "text": "Help!"}, {"ev": "bubble", "object": "Boy"}])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    c.act(s);
    EXPECT_EQ(s.Written(), c.expected);
  }
}

}  // namespace
}  // namespace game_test
