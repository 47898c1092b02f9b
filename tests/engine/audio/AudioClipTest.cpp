/*
 * Tests what AudioClip accepts and when it makes its samples. A clip gets them ready-made, from a
 * renderer that returns them whole, or from a ClipRender advanced by RenderPart. The renderers
 * count their calls in captured locals, which shows when a render starts and whether it is
 * repeated. Throughout, a clip counts as rendered only once it holds a full set of samples of the
 * promised length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

TEST(AudioClip, RejectsMalformedClips) {
  struct Case {
    const char* name;
    int channels;
    size_t samples;
    const char* says;
  };
  // Each row breaks one rule. Nine samples divide evenly by 3 channels, so that row fails on the
  // channel count alone, while 5 samples in 2 channels leave half a frame.
  for (Case c : {Case{"", 1, 10, "empty name"}, Case{"a", 0, 10, "0 channels"}, Case{"a", 3, 9, "3 channels"},
                 Case{"a", 1, 0, "no samples"}, Case{"a", 2, 5, "not a whole number"}}) {
    SCOPED_TRACE(c.says);
    try {
      AudioClip clip(c.name, c.channels, std::vector<int16_t>(c.samples));
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Clips with a renderer are checked on construction too, so zero frames or a default-made
  // renderer fails here and not at first use.
  EXPECT_THROW(AudioClip("a", 1, 0, [] { return std::vector<int16_t>(); }), std::invalid_argument);
  EXPECT_THROW(AudioClip("a", 1, 10, AudioClip::Renderer()), std::invalid_argument);
  EXPECT_THROW(AudioClip("a", 1, 10, AudioClip::PartRenderer()), std::invalid_argument);
}

TEST(AudioClip, DurationComesFromFramesWhateverTheChannels) {
  // Both clips hold 22050 frames, since the stereo one spends two samples on each, and 0.5 s for
  // that means 44100 frames a second.
  EXPECT_FLOAT_EQ(AudioClip("mono", 1, std::vector<int16_t>(22050)).Duration(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClip("stereo", 2, std::vector<int16_t>(44100)).Duration(), 0.5f);
}

TEST(AudioClip, RendersOnceOnFirstUse) {
  int calls = 0;
  // The third argument counts frames, not samples: 3 frames in 2 channels need the 6 values
  // returned below. That is how Frames() can answer before anything is rendered.
  AudioClip clip("lazy", 2, 3, [&calls] {
    ++calls;
    return std::vector<int16_t>{1, 2, 3, 4, 5, 6};
  });
  EXPECT_FALSE(clip.IsRendered());
  EXPECT_EQ(clip.Frames(), 3u);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(clip.Samples().size(), 6u);
  EXPECT_TRUE(clip.IsRendered());
  EXPECT_EQ(calls, 1);
}

TEST(AudioClip, ARendererOfTheWrongLengthIsAnErrorAndLeavesTheClipUnrendered) {
  // The clip promises 4 mono frames but its renderer returns 2.
  AudioClip clip("short", 1, 4, [] { return std::vector<int16_t>{1, 2}; });
  EXPECT_THROW(clip.Samples(), std::logic_error);
  EXPECT_FALSE(clip.IsRendered());
}

// Counts down `parts` calls before it gives its samples.
class CountdownRender final : public ClipRender {
 public:
  CountdownRender(int parts, std::vector<int16_t> samples) : parts_(parts), samples_(std::move(samples)) {}
  // The size passed in is ignored, so the number of calls alone decides the end. With 3 parts the
  // counter goes 2, 1, 0 and the calls return false, false, true.
  bool Continue(size_t) override { return --parts_ <= 0; }
  // The samples are moved out, so an instance serves one render and the factories below make a new
  // one each time.
  std::vector<int16_t> Take() override { return std::move(samples_); }

 private:
  int parts_;
  std::vector<int16_t> samples_;
};

TEST(AudioClip, RendersInPartsAndKeepsTheSamplesOnlyOnceAllAreMade) {
  int starts = 0;
  AudioClip clip("parts", 1, 3, AudioClip::PartRenderer([&starts] {
                   ++starts;
                   return std::make_unique<CountdownRender>(3, std::vector<int16_t>{7, 8, 9});
                 }));
  EXPECT_FALSE(clip.RenderPart(100));
  EXPECT_FALSE(clip.RenderPart(100));
  EXPECT_FALSE(clip.IsRendered());
  EXPECT_TRUE(clip.RenderPart(100));
  EXPECT_TRUE(clip.IsRendered());
  EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{7, 8, 9}));
  // On a finished clip RenderPart reports true at once and starts no new render, so starts stays
  // at 1.
  EXPECT_TRUE(clip.RenderPart(1));
  EXPECT_EQ(starts, 1);

  // Samples() finishes a render under way rather than starting over.
  AudioClip halfway("halfway", 1, 3, AudioClip::PartRenderer([&starts] {
                      ++starts;
                      return std::make_unique<CountdownRender>(2, std::vector<int16_t>{1, 2, 3});
                    }));
  EXPECT_FALSE(halfway.RenderPart(1));
  EXPECT_EQ(halfway.Samples(), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(starts, 2);

  // A clip whose renderer works whole renders on the first part.
  AudioClip whole("whole", 1, 2, [] { return std::vector<int16_t>{4, 5}; });
  EXPECT_TRUE(whole.RenderPart(1));
  EXPECT_TRUE(whole.IsRendered());
}

TEST(AudioClip, APartRenderOfTheWrongLengthIsAnErrorAndTheNextTryStartsOver) {
  int starts = 0;
  AudioClip clip("short", 1, 4, AudioClip::PartRenderer([&starts] {
                   ++starts;
                   return std::make_unique<CountdownRender>(2, std::vector<int16_t>{1, 2});
                 }));
  // The first of two parts passes, as the length is checked only when the render ends: the second
  // call finds 2 samples where 4 were promised.
  EXPECT_FALSE(clip.RenderPart(1));
  EXPECT_THROW(clip.RenderPart(1), std::logic_error);
  EXPECT_FALSE(clip.IsRendered());
  EXPECT_THROW(clip.Samples(), std::logic_error);
  // The failed render was thrown away, so Samples() began a second one, ran it to its end and
  // failed in the same way.
  EXPECT_EQ(starts, 2);
}

TEST(AudioClip, ACopyOfTheSamplesLeavesAnUnrenderedClipUnrendered) {
  int calls = 0;
  AudioClip clip("copy", 1, 2, [&calls] {
    ++calls;
    return std::vector<int16_t>{3, 4};
  });
  // The first copy runs the renderer and keeps nothing, so Samples() has to run it again. That
  // makes two calls, and the last copy adds none.
  EXPECT_EQ(clip.RenderCopy(), (std::vector<int16_t>{3, 4}));
  EXPECT_FALSE(clip.IsRendered());
  EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{3, 4}));
  EXPECT_EQ(clip.RenderCopy(), (std::vector<int16_t>{3, 4}));
  EXPECT_EQ(calls, 2);  // the kept samples are copied, not made again
}

}  // namespace
}  // namespace eng
