// Animal and human voices.
#include <cmath>
#include <numbers>

#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Recipes.h"
#include "engine/audio/synth/Shapes.h"
#include "engine/audio/synth/Voices.h"

namespace eng::synth::recipes {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A throaty roar: two detuned saws gliding from `fromHz` to `toHz`, growled by a fast tremolo,
// with breath noise, through a darkening low-pass.
SynthTask Roar(SynthBuffer& b, double fromHz, double toHz, double growlHz, float brightHz, uint32_t seed) {
  Oscillator a(Wave::Saw), c(Wave::Saw, 0.3);
  Filter breath, tone;
  Noise noise(seed);
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double x = t / len;
    const double hz = ExpSweep(fromHz, toHz, x) * (1 + 0.03 * std::sin(kTau * 5 * t));
    const float voice = a.Next(hz) + 0.5f * c.Next(hz * 1.51);
    const float air = breath.Band(noise.Next(), 700, 1.2f);
    const float growl = 0.6f + 0.4f * static_cast<float>(std::sin(kTau * growlHz * t));
    const float cutoff = brightHz * (1.0f - 0.5f * static_cast<float>(x));
    return tone.Low(0.7f * voice + 1.2f * air, cutoff) * growl * Fade(t, len, 0.1, len * 0.4);
  });
}

}  // namespace

SynthTask Breathing(SynthBuffer& b) {
  // One breath in (airy, rising) and one out (softer, falling); silent at both ends so it loops.
  Noise noise(11);
  Filter f;
  co_await b.Mix([&](double t) {
    const double in = (t - 0.1) / 0.9, out = (t - 1.25) / 1.0;
    float env = 0, centre = 1000;
    if (in > 0 && in < 1) {
      env = std::pow(Swell(in, 1), 1.5f);
      centre = static_cast<float>(900 + 700 * in);
    } else if (out > 0 && out < 1) {
      env = 0.8f * std::pow(Swell(out, 1), 1.5f);
      centre = static_cast<float>(1300 - 600 * out);
    }
    return f.Band(noise.Next(), centre, 0.9f) * env;
  });
}

SynthTask Dino1(SynthBuffer& b) { co_await Roar(b, 125, 70, 28, 1400, 21); }

SynthTask Dino2(SynthBuffer& b) {
  // A higher, shriller call than Dino1: a squawk through a nasal resonance.
  Oscillator sq(Wave::Square), saw(Wave::Saw);
  Filter nasal, air;
  Noise noise(22);
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double hz = ExpSweep(430, 250, t / len) * (1 + 0.05 * std::sin(kTau * 7 * t));
    const float src = 0.5f * sq.Next(hz) + saw.Next(hz * 1.01) + 0.4f * air.High(noise.Next(), 2500);
    return nasal.Band(src, 1500, 2.0f) * Fade(t, len, 0.04, len * 0.45);
  });
}

SynthTask Dragon(SynthBuffer& b) {
  // A fire blast (noise whose brightness flares and dies) over a deep growl.
  co_await Roar(b, 85, 60, 18, 900, 23);
  Noise noise(24);
  Filter flame;
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double x = t / len;
    const float cutoff = static_cast<float>(400 + 2400 * Swell(std::min(x * 1.6, 1.0), 1));
    return 1.4f * flame.Low(noise.Next(), cutoff, 0.9f) * Fade(t, len, 0.15, len * 0.5);
  });
}

SynthTask Fly(SynthBuffer& b) {
  // A mosquito: a thin buzz that wavers in pitch and comes and goes as it circles.
  Oscillator buzz(Wave::Saw);
  Filter thin;
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double hz = 560 + 20 * std::sin(kTau * 9 * t) + 40 * std::sin(kTau * 0.7 * t);
    const float near = 0.6f + 0.4f * static_cast<float>(std::sin(kTau * 0.9 * t));
    return thin.Band(buzz.Next(hz), 1200, 1.5f) * near * Fade(t, len, 0.15, 0.3);
  });
}

SynthTask Gorilla(SynthBuffer& b) {
  // Six chest beats, then a low "hoo".
  Noise noise(25);
  for (int i = 0; i < 6; ++i) co_await Thump(b, 0.15 * i, i % 2 ? 80 : 95, 0.07, 1.0f, noise);
  Oscillator voice(Wave::Saw);
  Filter throat, formant;
  co_await b.Mix(0.95, 0.65, [&](double t) {
    const float src = throat.Low(voice.Next(ExpSweep(150, 110, t / 0.65)), 700);
    return 0.9f * formant.Band(src, 450, 1.5f) * Fade(t, 0.65, 0.08, 0.3);
  });
}

SynthTask Scream(SynthBuffer& b) {
  // An "aah" sung high: a wavering saw through three vowel formants, with breath on top.
  Oscillator voice(Wave::Saw);
  Filter f1, f2, f3, breath, jitterLp;
  Noise noise(26);
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double contour =
        t < 0.3 ? ExpSweep(650, 950, t / 0.3) : ExpSweep(950, 700, (t - 0.3) / (len - 0.3));
    const double hz = contour * (1 + 0.025 * std::sin(kTau * 6 * t)) + 40 * jitterLp.Low(noise.Next(), 20);
    const float src = voice.Next(hz);
    const float vowel = f1.Band(src, 900, 5) + 0.7f * f2.Band(src, 1600, 6) + 0.4f * f3.Band(src, 2800, 8);
    return (vowel + 0.15f * breath.Band(noise.Next(), 3000, 1)) * Fade(t, len, 0.05, 0.4);
  });
}

SynthTask Whale(SynthBuffer& b) {
  // A long, slow moan that rises and sinks again.
  Oscillator f1(Wave::Sine), f2(Wave::Sine);
  Filter soft;
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double contour = t < 1.2 ? 280 + 240 * (0.5 - 0.5 * std::cos(std::numbers::pi * t / 1.2))
                                   : ExpSweep(520, 330, (t - 1.2) / (len - 1.6));
    const double hz = contour + 6 * std::sin(kTau * 5 * t);
    return soft.Low(f1.Next(hz) + 0.3f * f2.Next(hz * 2), 1500) * Fade(t, len, 0.4, 0.8);
  });
}

}  // namespace eng::synth::recipes
