/*
 * Checks the synthesised sound clips against the table that declares them: names, channels,
 * length, loudness, looping, and the character of some sounds. Tests go from a table entry or a
 * clip name to interleaved 16-bit samples, either through Make, which leaves the rendering for
 * later, or through Render, which returns finished samples. Pitch and noise are judged from zero
 * crossings of the first channel rather than from a spectrum, so those limits are coarse ratios
 * and not exact frequencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/synth/ClipSynth.h"

namespace eng {
namespace {

// The game's sound list, in its enum order.
const std::vector<std::string> kGameClips = {
    "Airplane", "Breathing",   "Dino1",        "Dino2",        "Door",     "Dragon",   "Earthquake",
    "Electric", "FailChoose1", "FailChoose2",  "Fly",          "GameOver", "Gorilla",  "InGameBackground",
    "Karate",   "Laser",       "Mountain",     "Pass",         "Robot",    "Run1",     "Run2",
    "Scream",   "TouchUI1",    "Transfigure",  "UiBackground", "Walk",     "WallFall", "Whale",
    "Wind",     "WinPopup",    "WinPopupAdded"};

// The first channel, as floats in [-1, 1].
std::vector<float> Channel0(const std::string& name) {
  const int channels = ClipSynth::Make(name)->Channels();
  const std::vector<int16_t> pcm = ClipSynth::Render(name);
  std::vector<float> out;
  // Channels are interleaved, so a step of the channel count stays on the first one: indices 0, 2,
  // 4 for stereo.
  for (size_t i = 0; i < pcm.size(); i += static_cast<size_t>(channels))
    out.push_back(static_cast<float>(pcm[i]) / 32768.0f);
  return out;
}

// Sign changes per second over [from, to) of the clip (fractions of its length).
double CrossingRate(const std::vector<float>& x, double from, double to) {
  const auto a = static_cast<size_t>(from * static_cast<double>(x.size()));
  const auto b = static_cast<size_t>(to * static_cast<double>(x.size()));
  int crossings = 0;
  // Zero means no sign seen yet. Exact zeros are skipped, so 5, 0, -5 counts as one crossing and
  // 5, 0, 5 as none. A pure tone crosses twice a cycle, so 440 Hz reads as about 880.
  float prev = 0;
  for (size_t i = a; i < b; ++i) {
    if (x[i] == 0) continue;
    if (prev != 0 && (x[i] > 0) != (prev > 0)) ++crossings;
    prev = x[i];
  }
  return crossings * 44100.0 / static_cast<double>(b - a);
}

// How irregular the gaps between zero crossings are (their coefficient of variation), averaged
// over the loud stretches: near 0 for a steady tone, well above for noise.
double CrossingIrregularity(const std::vector<float>& x) {
  // About 93 ms at 44100 Hz. Just whole windows are measured, so a tail under 4096 samples is
  // ignored and a clip shorter than that gives 0.
  constexpr size_t kWindow = 4096;
  float peak = 0;
  for (float v : x) peak = std::max(peak, std::fabs(v));
  double sum = 0;
  int windows = 0;
  for (size_t a = 0; a + kWindow <= x.size(); a += kWindow) {
    double energy = 0;
    for (size_t i = a; i < a + kWindow; ++i) energy += x[i] * x[i];
    // The window's RMS is held against a tenth of the clip's peak, so the crossings of fades and
    // pauses don't weigh in the average.
    if (std::sqrt(energy / kWindow) < 0.1 * peak) continue;
    std::vector<double> gaps;
    // Both restart with the window, so no gap spans two windows. The first crossing just sets the
    // starting point; the second yields the first gap.
    long last = -1;
    float prev = 0;
    for (size_t i = a; i < a + kWindow; ++i) {
      if (x[i] == 0) continue;
      if (prev != 0 && (x[i] > 0) != (prev > 0)) {
        if (last >= 0) gaps.push_back(static_cast<double>(static_cast<long>(i) - last));
        last = static_cast<long>(i);
      }
      prev = x[i];
    }
    if (gaps.size() < 4) continue;
    double mean = 0, var = 0;
    for (double g : gaps) mean += g;
    mean /= static_cast<double>(gaps.size());
    for (double g : gaps) var += (g - mean) * (g - mean);
    // Standard deviation over mean, so pitch cancels out: gaps of 20, 80, 20, 80 have mean 50 and
    // deviation 30, giving 0.6, while equal gaps of any length give 0.
    sum += std::sqrt(var / static_cast<double>(gaps.size())) / mean;
    ++windows;
  }
  return windows ? sum / windows : 0;
}

TEST(ClipSynth, KnowsExactlyTheGameClipsInOrder) {
  std::vector<std::string> names;
  for (const auto& e : ClipSynth::Entries()) names.emplace_back(e.name);
  EXPECT_EQ(names, kGameClips);
  EXPECT_THROW(ClipSynth::Make("Nope"), std::out_of_range);
  EXPECT_THROW(ClipSynth::Render("pass"), std::out_of_range);  // names are exact
}

TEST(ClipSynth, EveryClipRendersAsDeclaredAudiblyAndTheSameEachTime) {
  for (const auto& e : ClipSynth::Entries()) {
    const std::string name(e.name);
    SCOPED_TRACE(name);
    // Name, channels and length must be known without rendering, so they are read before
    // Samples(), which does the rendering. IsRendered() has to be asked before that call too.
    auto clip = ClipSynth::Make(name);
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->Channels(), e.channels);
    EXPECT_NEAR(clip->Duration(), e.seconds, 1e-4);
    EXPECT_GE(e.seconds, 0.03);
    EXPECT_LE(e.seconds, 12.0);
    EXPECT_FALSE(clip->IsRendered()) << "making a clip must not render it";

    const std::vector<int16_t>& pcm = clip->Samples();
    ASSERT_EQ(pcm.size(), clip->Frames() * static_cast<size_t>(e.channels));
    // std::abs works on int here, so -32768 becomes 32768 without overflow and fails the clipping
    // check below just as 32767 does.
    const int peak = std::abs(*std::max_element(
        pcm.begin(), pcm.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(LoudnessDbfs(std::span<const int16_t>(pcm), e.channels, AudioClip::kSampleRate, 32768.0), e.loudness, 0.1)
        << "not made as loud as declared (held back by its peak?)";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_TRUE(ClipSynth::Render(name) == pcm) << "not deterministic";
  }
}

// A render stopped between any two samples and carried on later gives the same bytes as one
// made whole: every recipe, in parts from a single sample up to more than the longest clip.
TEST(ClipSynth, AClipMadeInPartsOfAnySizeEqualsTheClipMadeWhole) {
  for (const auto& e : ClipSynth::Entries()) {
    const std::vector<int16_t> whole = ClipSynth::Render(e.name);
    for (size_t work : {size_t{1}, size_t{37}, size_t{4096}, size_t{1} << 22}) {
      SCOPED_TRACE(std::string(e.name) + " in parts of " + std::to_string(work));
      auto clip = ClipSynth::Make(e.name);
      // Starts at one because the call that returns true does work too but doesn't enter the loop
      // body.
      size_t parts = 1;
      while (!clip->RenderPart(work)) {
        EXPECT_FALSE(clip->IsRendered());
        ++parts;
      }
      EXPECT_TRUE(clip->Samples() == whole);
      // Mixing and the PCM pass spend at least a unit a sample, so small parts really are parts.
      if (work <= 4096) {
        // whole.size() counts samples over all channels: 44100 samples in parts of 4096 need at
        // least 10 calls.
        EXPECT_GE(parts, whole.size() / work);
      }
    }
  }
}

TEST(ClipSynth, LengthsFitWhatTheClipsAre) {
  auto seconds = [](const char* name) { return ClipSynth::Make(name)->Duration(); };
  EXPECT_LT(seconds("TouchUI1"), 0.1f);  // a click
  EXPECT_LT(seconds("Laser"), 1.0f);
  EXPECT_GE(seconds("InGameBackground"), 4.0f);  // music loops of a few seconds
  EXPECT_GE(seconds("UiBackground"), 4.0f);
  EXPECT_EQ(ClipSynth::Make("UiBackground")->Channels(), 2);
}

TEST(ClipSynth, PitchMovesTheWayTheClipSays) {
  struct Case {
    const char* name;
    bool rises;
  };
  for (Case c : {Case{"Pass", true}, Case{"Transfigure", true}, Case{"Laser", false}}) {
    SCOPED_TRACE(c.name);
    const auto x = Channel0(c.name);
    // The first quarter is compared with the last, with a margin of 1.3: a rise from 400 crossings
    // a second has to end above 520.
    const double first = CrossingRate(x, 0, 0.25), last = CrossingRate(x, 0.75, 1);
    if (c.rises)
      EXPECT_GT(last, first * 1.3);
    else
      EXPECT_LT(last * 1.3, first);
  }
}

TEST(ClipSynth, NoiseClipsAreNoiseAndToneClipsAreTones) {
  struct Case {
    const char* name;
    bool noisy;
  };
  for (Case c : {Case{"Breathing", true}, Case{"Wind", true}, Case{"Pass", false}, Case{"Whale", false}}) {
    SCOPED_TRACE(c.name);
    const double irregularity = CrossingIrregularity(Channel0(c.name));
    if (c.noisy)
      EXPECT_GT(irregularity, 0.5);
    else
      EXPECT_LT(irregularity, 0.2);
  }
}

// For a plain tone, 250 crossings a second is 125 Hz.
TEST(ClipSynth, EarthquakeIsALowRumble) { EXPECT_LT(CrossingRate(Channel0("Earthquake"), 0, 1), 250); }

TEST(ClipSynth, LoopingClipsJoinWithoutAJump) {
  for (const auto& e : ClipSynth::Entries()) {
    if (!e.loops) continue;
    SCOPED_TRACE(std::string(e.name));
    const std::vector<int16_t> pcm = ClipSynth::Render(e.name);
    const auto ch = static_cast<size_t>(e.channels);
    const size_t frames = pcm.size() / ch;
    // Each channel is judged by itself, so a jump in one can't hide behind the other. With a mean
    // step of 200, the step at the join may be up to 300.
    for (size_t c = 0; c < ch; ++c) {
      double meanStep = 0;
      for (size_t i = 0; i + 1 < frames; ++i) meanStep += std::abs(pcm[(i + 1) * ch + c] - pcm[i * ch + c]);
      meanStep /= static_cast<double>(frames - 1);
      // The step from the last frame back to the first should look like any other step.
      EXPECT_LE(std::abs(pcm[c] - pcm[(frames - 1) * ch + c]), 1.5 * meanStep) << "channel " << c;
    }
  }
}

TEST(ClipSynth, AddAllFillsALibraryWithoutRendering) {
  ClipLibrary lib;
  ClipSynth::AddAll(lib);
  EXPECT_EQ(lib.Size(), kGameClips.size());
  for (const auto& name : kGameClips) EXPECT_FALSE(lib.Get(name)->IsRendered()) << name;
}

}  // namespace
}  // namespace eng
