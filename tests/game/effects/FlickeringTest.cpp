/*
 * Records the opacities a Flickering draws and compares them with the alpha its renderer ends up
 * with. Scene builds one object with a sprite and a recording flicker, binds the JSON fields
 * before the build ends, and leaves the test to step a seeded world by hand. The renderer is taken
 * in the first step, so a test that wants the sprite changed from the start steps once before
 * StartFlicker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/content/BindContext.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/Flickering.h"

namespace {

// Keeps every value handed to ChangeOpacity, drawn or not.
class RecordingFlicker : public Flickering {
 public:
  std::vector<float> drawn;
  void ChangeOpacity(float opacity) override {
    drawn.push_back(opacity);
    Flickering::ChangeOpacity(opacity);
  }
};

// The alpha 0.77 is none of the values the flicker draws, so an untouched sprite can be told from
// a drawn one.
constexpr eng::Color kTint{0.1f, 0.2f, 0.3f, 0.77f};

struct Scene {
  eng::World world;
  eng::Object* object = nullptr;
  eng::SpriteRenderer* sprite = nullptr;
  RecordingFlicker* flicker = nullptr;

  explicit Scene(eng::Json fields, uint32_t seed = 1) : world(eng::WorldConfig{seed}) {
    world.BeginBuild();
    object = &world.CreateObject("Laser");
    sprite = object->AddComponent<eng::SpriteRenderer>();
    sprite->SetColor(kTint);
    flicker = object->AddComponent<RecordingFlicker>();
    eng::BindContext ctx(nullptr, "test");
    // The fields go in before EndBuild, because a flicker with startWhenAwake draws its first
    // value while the build ends.
    eng::BindFields(fields, static_cast<Flickering&>(*flicker), ctx);
    world.EndBuild(*object);
  }
  void Steps(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

const eng::Json kNoDelay{{"isRandomStartTime", false}};

TEST(Flickering, DefaultCycleDrawsBeyondTheBoundsBeforeTurning) {
  Scene s(kNoDelay);
  s.Steps(1);  // Start takes the renderer
  s.flicker->StartFlicker();
  ASSERT_EQ(s.flicker->drawn.size(), 1u) << "the first step is drawn at once";
  s.Steps(15);
  // The opacity starts at 0 and moves by 0.5; the step flips after a value outside 0..1 is drawn,
  // so 1 and 0 themselves do not turn it. One value at the start and 15 from the steps make two
  // full rounds of 8.
  const std::vector<float> cycle{0.5f, 1, 1.5f, 1, 0.5f, 0, -0.5f, 0};
  ASSERT_EQ(s.flicker->drawn.size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(s.flicker->drawn[i], cycle[i % 8]) << "step " << i;
  EXPECT_EQ(s.sprite->color().a, 0.0f);  // the renderer got the last value unclamped
}

TEST(Flickering, ChangeOpacitySetsOnlyAlphaOfASpriteOrBothEndsOfALine) {
  eng::World world;
  eng::Object& spriteObject = world.CreateObject("sprite");
  auto* sprite = spriteObject.AddComponent<eng::SpriteRenderer>();
  sprite->SetColor(kTint);
  auto* onSprite = spriteObject.AddComponent<Flickering>();
  eng::Object& lineObject = world.CreateObject("line");
  auto* line = lineObject.AddComponent<eng::LineRenderer>();
  line->SetStartColor({1, 0, 0, 1});
  line->SetEndColor({0, 0, 1, 0.5f});
  auto* onLine = lineObject.AddComponent<Flickering>();
  auto* alone = world.CreateObject("bare").AddComponent<Flickering>();
  // Start-up takes the renderers; without this step the calls below would find none.
  world.Step(0.01);

  onSprite->ChangeOpacity(0.25f);
  onLine->ChangeOpacity(1.5f);
  alone->ChangeOpacity(0.25f);  // no renderer: nothing to change
  EXPECT_EQ(sprite->color(), (eng::Color{0.1f, 0.2f, 0.3f, 0.25f}));
  EXPECT_EQ(line->StartColor(), (eng::Color{1, 0, 0, 1.5f}));
  EXPECT_EQ(line->EndColor(), (eng::Color{0, 0, 1, 1.5f}));
}

TEST(Flickering, RandomStartWaitsWholeMillisecondsOfASeededDelayUpToTwoSeconds) {
  for (uint32_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Scene s(eng::Json::object(), seed);
    s.flicker->StartFlicker();
    double firstAt = -1;
    for (int frame = 0; frame < 2100 && firstAt < 0; ++frame) {
      s.world.Step(0.001);
      if (!s.flicker->drawn.empty()) firstAt = s.world.Time();
    }
    eng::Random same(seed);
    // Repeats the world's draw with the same seed, which works only while the delay is the first
    // random number drawn. A draw of 1.2345 s is cut to 1234 ms.
    double expected = static_cast<int>(same.Range(0.0f, 2.0f) * 1000) / 1000.0;
    ASSERT_GE(firstAt, 0) << "never drawn";
    EXPECT_LE(firstAt, 2.001);
    // Even a delay of zero shows up no earlier than the end of the first frame, hence the floor of
    // 0.001.
    EXPECT_NEAR(firstAt, std::max(expected, 0.001), 0.0015);
  }
}

TEST(Flickering, StartWhenAwakeFindsNoRendererForItsFirstStep) {
  Scene s({{"isRandomStartTime", false}, {"startWhenAwake", true}});
  // This value was drawn inside Scene's constructor, before start-up took the renderer, so the
  // sprite keeps its own alpha.
  ASSERT_EQ(s.flicker->drawn, std::vector<float>{0.5f});
  EXPECT_EQ(s.sprite->color().a, kTint.a);
  s.Steps(1);
  EXPECT_EQ(s.flicker->drawn.size(), 2u);
  EXPECT_EQ(s.sprite->color().a, 1.0f);
}

TEST(Flickering, StopEndsOnlyTheLastRoutineAndARestartKeepsTheFlippedStep) {
  Scene s(kNoDelay);
  s.Steps(1);
  s.flicker->StartFlicker();
  s.Steps(2);  // 0.5, 1, 1.5: the step is now negative
  s.flicker->StopFlicker();
  s.Steps(5);
  EXPECT_EQ(s.flicker->drawn, (std::vector<float>{0.5f, 1, 1.5f}));
  EXPECT_EQ(s.sprite->color().a, 1.5f) << "the opacity stays where it was";

  s.flicker->StartFlicker();
  s.Steps(2);
  // The opacity begins again at 0 while the step is still -0.5: it draws -0.5, flips, then draws 0
  // and 0.5.
  EXPECT_EQ(std::vector<float>(s.flicker->drawn.begin() + 3, s.flicker->drawn.end()),
            (std::vector<float>{-0.5f, 0, 0.5f}));

  s.flicker->StartFlicker();  // a second routine alongside the first
  // Counted after the start, whose immediate draw would otherwise be included; the next step then
  // adds one value per running routine.
  size_t before = s.flicker->drawn.size();
  s.Steps(1);
  EXPECT_EQ(s.flicker->drawn.size(), before + 2);
  s.flicker->StopFlicker();
  before = s.flicker->drawn.size();
  s.Steps(3);
  EXPECT_EQ(s.flicker->drawn.size(), before + 3) << "the earlier routine runs on";
}

}  // namespace
