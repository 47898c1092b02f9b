/*
 * Checks what AudioClip accepts at construction, how its duration is derived and when its samples
 * come into being. A clip is built from ready samples or from a frame count with a render
 * callback.
 */
#include <gtest/gtest.h>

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
  // 9 samples divide evenly into 3 channels, so only the channel count is wrong there; 5 samples
  // in 2 channels leave half a frame.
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
  // The callback form counts frames, and refuses zero frames or a null callback at construction,
  // before anything asks for samples.
  EXPECT_THROW(AudioClip("a", 1, 0, [] { return std::vector<int16_t>(); }), std::invalid_argument);
  EXPECT_THROW(AudioClip("a", 1, 10, nullptr), std::invalid_argument);
}

TEST(AudioClip, DurationComesFromFramesWhateverTheChannels) {
  // Both clips hold 22050 frames, as a stereo frame takes two samples; 22050 / 44100 Hz = 0.5 s.
  EXPECT_FLOAT_EQ(AudioClip("mono", 1, std::vector<int16_t>(22050)).Duration(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClip("stereo", 2, std::vector<int16_t>(44100)).Duration(), 0.5f);
}

TEST(AudioClip, RendersOnceOnFirstUse) {
  int calls = 0;
  AudioClip clip("lazy", 2, 3, [&calls] {
    ++calls;
    return std::vector<int16_t>{1, 2, 3, 4, 5, 6};
  });
  EXPECT_FALSE(clip.IsRendered());
  EXPECT_EQ(clip.Frames(), 3u);
  EXPECT_EQ(calls, 0);
  // 3 frames of 2 channels make 6 samples. The second Samples() call reuses the first result, so
  // calls ends at 1.
  EXPECT_EQ(clip.Samples(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(clip.Samples().size(), 6u);
  EXPECT_TRUE(clip.IsRendered());
  EXPECT_EQ(calls, 1);
}

TEST(AudioClip, ARendererOfTheWrongLengthIsAnErrorAndLeavesTheClipUnrendered) {
  AudioClip clip("short", 1, 4, [] { return std::vector<int16_t>{1, 2}; });
  EXPECT_THROW(clip.Samples(), std::logic_error);
  EXPECT_FALSE(clip.IsRendered());
}

}  // namespace
}  // namespace eng
