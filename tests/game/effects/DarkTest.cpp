/*
 * Samples the alpha of an overlay sprite frame by frame while Dark fades it, and compares it with
 * a computed series. Values must match exactly, so the expected series repeats the
 * single-precision additions instead of multiplying.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/Dark.h"

namespace {

// An alpha that no fade step produces shows whether Dark has drawn at all.
constexpr eng::Color kTint{0.1f, 0.2f, 0.3f, 0.77f};

struct Overlay {
  eng::World world;
  eng::SpriteRenderer* sprite;
  Dark* dark;
  Overlay() {
    eng::Object& o = world.CreateObject("Dark");
    sprite = o.AddComponent<eng::SpriteRenderer>();
    sprite->SetColor(kTint);
    dark = o.AddComponent<Dark>();
  }
  // The alpha now, then after each of `frames` frames of `dt` seconds.
  std::vector<float> Samples(int frames, float dt) {
    // The sample before any step catches what the fade call draws at once, so the result holds
    // frames + 1 values.
    std::vector<float> out{sprite->color().a};
    for (int i = 0; i < frames; ++i) {
      world.Step(dt);
      out.push_back(sprite->color().a);
    }
    return out;
  }
};

// `count` values from `from` by `step`, summed in single precision, then the last held.
std::vector<float> Ramp(float from, float step, int count, size_t length) {
  // Ramp(0, 0.05f, 20, 25) gives 0 up to about 0.95 and then repeats the last value five times. A
  // count of 0 means nothing was drawn, so the tint's own alpha fills the series.
  std::vector<float> out;
  float v = from;
  for (int i = 0; i < count; ++i, v = v + step) out.push_back(v);
  out.resize(length, out.empty() ? kTint.a : out.back());
  return out;
}

// The first value held `frames` more samples: the wait under way when the fade time changed.
std::vector<float> Delayed(size_t frames, std::vector<float> samples) {
  samples.insert(samples.begin(), frames, samples.front());
  return samples;
}

TEST(Dark, FadesStepByStepAndStopsAtTheLastValueInsideTheBounds) {
  constexpr int kFrames = 24;
  constexpr size_t kLength = kFrames + 1;
  struct Case {
    const char* name;
    std::function<void(Dark&, Overlay&)> start;
    float dt;
    std::vector<float> expected;
  };
  // In the second case the first wait runs on into the third 0.02 s frame, so samples 0 to 2 stay
  // at 0 and sample 3 is the first step; from there each frame brings one.
  const Case cases[] = {
      {"fade in to 1: twenty steps to about 0.95", [](Dark& d, Overlay&) { d.FadeIn(1); }, 0.05f,
       Ramp(0, 0.05f, 20, kLength)},
      {"a fade time set right after keeps the step and shortens the waits after the first",
       [](Dark& d, Overlay&) {
         d.FadeIn(1);
         d.SetFadeTime(0.02f);
       },
       0.02f, Delayed(2, Ramp(0, 0.05f, 20, kLength - 2))},
      {"fade out after a fade in: twenty steps down to about 0.05",
       [](Dark& d, Overlay& o) {
         d.FadeIn(1);
         // Lets the fade in finish first. The fade out then starts from the requested opacity of
         // 1, not from the 0.95 last drawn.
         o.Samples(kFrames, 0.05f);
         d.FadeOut();
       },
       0.05f, Ramp(1, -0.05f, 20, kLength)},
      {"fade out before any fade in draws 0", [](Dark& d, Overlay&) { d.FadeOut(); }, 0.05f, Ramp(0, 0, 1, kLength)},
      {"fade in to a negative opacity draws nothing", [](Dark& d, Overlay&) { d.FadeIn(-0.5f); }, 0.05f,
       Ramp(0, 0, 0, kLength)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay o;
    c.start(*o.dark, o);
    std::vector<float> drawn = o.Samples(kFrames, c.dt);
    ASSERT_EQ(drawn.size(), c.expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], c.expected[i]) << "sample " << i;
    eng::Color now = o.sprite->color();
    // Alpha is replaced by the tint's, so the comparison covers just red, green and blue.
    EXPECT_EQ((eng::Color{now.r, now.g, now.b, kTint.a}), kTint) << "only alpha changes";
  }
  // Guards the helper itself: twenty values contain nineteen steps, so they end one step short of
  // the bound.
  EXPECT_NEAR(Ramp(0, 0.05f, 20, 20).back(), 0.95f, 1e-6f);
  EXPECT_NEAR(Ramp(1, -0.05f, 20, 20).back(), 0.05f, 1e-6f);
}

}  // namespace
