#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/Loudness.h"

namespace eng {
namespace {

constexpr int kRate = 1000;  // small buffers: the measure only counts frames

// `seconds` of a sine of amplitude `level` (of full scale 1), starting `silence` seconds in.
std::vector<float> Tone(double silence, double seconds, double level, int channels = 1, double after = 0) {
  std::vector<float> out(static_cast<size_t>((silence + seconds + after) * kRate) * channels, 0.0f);
  for (size_t f = 0; f < static_cast<size_t>(seconds * kRate); ++f)
    for (int c = 0; c < channels; ++c)
      out[(static_cast<size_t>(silence * kRate) + f) * channels + c] =
          static_cast<float>(level * std::sin(2 * std::numbers::pi * 50 * f / kRate));
  return out;
}

double Measure(const std::vector<float>& x, int channels = 1) {
  return LoudnessDbfs(std::span<const float>(x), channels, kRate, 1.0);
}

TEST(Loudness, IsTheLoudestStretchInDecibelsOfFullScale) {
  struct Case {
    const char* what;
    std::vector<float> samples;
    int channels;
    double db;
  };
  const Case cases[] = {
      {"a full-scale sine", Tone(0, 2, 1), 1, -3.01},
      {"a tenth of it", Tone(0, 2, 0.1), 1, -23.01},
      {"stereo pools its channels", Tone(0, 2, 1, 2), 2, -3.01},
      // A short sound in a long silence is as loud as it sounds, not diluted by the silence.
      {"0.4 s of sine inside 3 s of silence", Tone(1.3, 0.4, 1, 1, 1.3), 1, -3.01},
      // Shorter than the stretch: measured whole.
      {"a 0.1 s click", Tone(0, 0.1, 1), 1, -3.01},
  };
  for (const Case& c : cases) EXPECT_NEAR(Measure(c.samples, c.channels), c.db, 0.05) << c.what;
  EXPECT_EQ(Measure(std::vector<float>(3 * kRate, 0.0f)), -std::numeric_limits<double>::infinity());
}

TEST(Loudness, ReadsSixteenBitSamplesAgainstTheirFullScale) {
  std::vector<int16_t> pcm;
  for (float v : Tone(0, 1, 0.5)) pcm.push_back(static_cast<int16_t>(std::lround(v * 32767)));
  EXPECT_NEAR(LoudnessDbfs(std::span<const int16_t>(pcm), 1, kRate, 32767.0), -9.03, 0.05);
}

}  // namespace
}  // namespace eng
