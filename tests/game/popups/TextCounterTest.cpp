/*
 * Checks the number a TextCounter writes into the UiText beside it while a world is stepped at 60
 * frames a second. The Counter fixture builds one object holding both components, Play moves time
 * on and Shown parses the text back into an integer. Init writes the first step at once, so a test
 * can read a value straight after it, and later values appear as frames are played.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/popups/TextCounter.h"

namespace {

struct Counter {
  eng::World world;
  eng::UiText* text = nullptr;
  TextCounter* counter = nullptr;

  explicit Counter(bool withText = true) {
    world.BeginBuild();
    eng::Object& o = world.CreateObject("Score");
    // Without the text the counter has nothing to write to, and Init then throws std::logic_error.
    if (withText) text = o.AddComponent<eng::UiText>();
    counter = o.AddComponent<TextCounter>();
    world.EndBuild(o);
  }
  void Play(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.25 s gives 15.5, cut to 15
    // steps.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  int Shown() const { return std::stoi(text->Text()); }
};

TEST(TextCounter, CountsInEvenStepsAndEndsOnTheTargetAfterTheDuration) {
  struct Case {
    float from, to, duration;
  };
  for (Case c : {Case{120, 170, 1}, Case{170, 420, 1}, Case{300, 100, 2}, Case{0, 10, 0.5f}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Counter f;
    f.counter->Init(c.from, c.to, c.duration);
    f.Play(c.duration / 2);
    const int halfway = (static_cast<int>(c.from) + static_cast<int>(c.to)) / 2;
    EXPECT_NEAR(f.Shown(), halfway, std::abs(c.to - c.from) * 0.05);
    // The extra 0.02 s adds one frame past the end: for a 1 s count, 30 frames came before and 31
    // follow.
    f.Play(c.duration / 2 + 0.02);
    EXPECT_EQ(f.Shown(), static_cast<int>(c.to));
    EXPECT_FLOAT_EQ(f.counter->Value(), c.to);
  }
}

TEST(TextCounter, ShowsEachStepTruncatedTowardsZero) {
  Counter f;
  f.counter->Init(-3, 3, 1);  // the first step, -2.94, is shown at once
  EXPECT_EQ(f.text->Text(), "-2");
  f.counter->Init(0, 1, 1);
  f.Play(0.5);
  EXPECT_EQ(f.text->Text(), "0");  // 0.5 and below show 0
}

TEST(TextCounter, StepsThatDoNotSumExactlyStillEndTheCount) {
  Counter f;
  f.counter->Init(0, 1, 0.3f);  // steps of 0.01 pass 1 by a rounding error, not exactly
  f.Play(0.5);
  EXPECT_EQ(f.text->Text(), "1");
  EXPECT_GE(f.counter->Value(), 1.0f);
  // A count that had missed its end would overwrite this string on the next frames.
  f.text->SetText("left alone");
  f.Play(0.5);
  EXPECT_EQ(f.text->Text(), "left alone");
}

TEST(TextCounter, ASameValueCountShowsItOnce) {
  Counter f;
  f.counter->Init(42, 42, 1);
  EXPECT_EQ(f.text->Text(), "42");
  f.text->SetText("");
  f.Play(0.1);
  EXPECT_EQ(f.text->Text(), "");
}

TEST(TextCounter, InitRestartsTheCountFromTheValueGiven) {
  Counter f;
  f.counter->Init(0, 100, 1);
  f.Play(0.5);
  f.counter->Init(500, 600, 1);
  f.Play(0.25);
  EXPECT_GE(f.Shown(), 500);  // the first count no longer writes
  f.Play(0.8);
  EXPECT_EQ(f.Shown(), 600);
}

TEST(TextCounter, RejectsCountsItCannotRun) {
  Counter f;
  EXPECT_THROW(f.counter->Init(0, 10, -1), std::invalid_argument);
  eng::BindContext ctx(nullptr, "test");
  eng::BindFields(eng::Json{{"times", 0}}, *f.counter, ctx);
  EXPECT_THROW(f.counter->Init(0, 10, 1), std::invalid_argument);
  Counter bare(false);
  EXPECT_THROW(bare.counter->Init(0, 10, 1), std::logic_error);
}

}  // namespace
