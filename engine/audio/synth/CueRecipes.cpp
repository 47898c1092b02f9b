// Interface cues: answers, clicks, popups and the transformation.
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

// A brass-like note: a saw whose brightness opens with its attack and closes as it fades.
SynthTask Horn(SynthBuffer& b, double at, double length, double hz, float gain) {
  Oscillator saw(Wave::Saw), saw2(Wave::Saw, 0.5);
  Filter lp;
  co_await b.Mix(at, length, [&, length, hz, gain](double t) {
    const float env = Fade(t, length, 0.02, std::min(0.25, length * 0.5));
    const float src = saw.Next(hz) + 0.5f * saw2.Next(hz * 1.004);
    return gain * lp.Low(src, 500 + 3000 * env) * env;
  });
}

}  // namespace

SynthTask FailChoose1(SynthBuffer& b) {
  // "Eh-ehh": two flat square buzzes, the second lower and longer.
  struct Buzz {
    double at, length, hz;
  };
  for (Buzz z : {Buzz{0.0, 0.22, 170}, Buzz{0.26, 0.34, 120}}) {
    Oscillator sq(Wave::Square);
    Filter lp;
    co_await b.Mix(z.at, z.length,
          [&, z](double t) { return lp.Low(sq.Next(z.hz), 2000) * Fade(t, z.length, 0.01, 0.05); });
  }
}

SynthTask FailChoose2(SynthBuffer& b) {
  // The sad trombone: three steps down and a long wobbling last note.
  const int notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) co_await Horn(b, 0.2 * i, 0.19, MidiHz(notes[i]), 0.8f);
  Oscillator wobble(Wave::Saw);
  Filter lp;
  co_await b.Mix(0.6, 0.2, [&](double t) {
    const double hz = MidiHz(64) * (1 + 0.02 * std::sin(kTau * 7 * t));
    return 0.8f * lp.Low(wobble.Next(hz), 1600) * Fade(t, 0.2, 0.02, 0.08);
  });
}

SynthTask GameOver(SynthBuffer& b) {
  // A falling G-E-C, then a long low G that trembles away.
  const int notes[] = {67, 64, 60};
  for (int i = 0; i < 3; ++i) co_await Bell(b, 0.3 * i, MidiHz(notes[i]), 0.25, 0.9f);
  Oscillator tri(Wave::Triangle), sine(Wave::Sine);
  const double tail = b.Duration() - 0.9;
  co_await b.Mix(0.9, tail, [&](double t) {
    const double hz = MidiHz(55) * (1 + 0.01 * std::sin(kTau * 5 * t));
    return (tri.Next(hz) + 0.5f * sine.Next(hz * 2)) * Fade(t, tail, 0.02, 0.8) * 0.8f;
  });
}

SynthTask Pass(SynthBuffer& b) {
  // A rising C major chime, ending on the high C.
  const int notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) co_await Bell(b, 0.12 * i, MidiHz(notes[i]), 0.08, 0.8f);
  co_await Bell(b, 0.36, MidiHz(84), 0.3, 1.0f);
}

SynthTask TouchUI1(SynthBuffer& b) {
  // A short tick: a high blip with a tiny noise edge.
  Oscillator blip(Wave::Sine);
  Filter edge;
  Noise noise(51);
  co_await b.Mix([&](double t) {
    return blip.Next(1800) * AttackDecay(t, 0.0005, 0.008) +
           0.5f * edge.High(noise.Next(), 3000) * AttackDecay(t, 0.0002, 0.002);
  });
}

SynthTask Transfigure(SynthBuffer& b) {
  // Magic: a shimmering upward sweep with sparkles scattered over it.
  Oscillator sweep(Wave::Sine), shimmer(Wave::Triangle);
  Filter air;
  Noise noise(52);
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double hz = ExpSweep(300, 1500, t / 0.85) * (1 + 0.02 * std::sin(kTau * 8 * t));
    const float whoosh = air.Band(noise.Next(), static_cast<float>(hz * 2), 2.0f);
    return (sweep.Next(hz) + 0.3f * shimmer.Next(hz * 1.5) + 0.4f * whoosh) * Fade(t, len, 0.05, 0.35) * 0.7f;
  });
  const int sparkle[] = {84, 86, 88, 91, 93, 96};  // C major pentatonic, high
  for (int i = 0; i < 12; ++i) {
    const double at = 0.1 + 0.75 * i / 12.0 + 0.04 * noise.Unit();
    co_await Bell(b, at, MidiHz(sparkle[static_cast<int>(noise.Unit() * 6)]), 0.05, 0.25f);
  }
}

SynthTask WinPopup(SynthBuffer& b) {
  // A fanfare: C-E-G up to a held C chord.
  const int rise[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) co_await Horn(b, 0.12 * i, 0.12, MidiHz(rise[i]), 0.7f);
  for (int note : {72, 76, 79, 84}) co_await Horn(b, 0.36, b.Duration() - 0.36, MidiHz(note), 0.45f);
}

SynthTask WinPopupAdded(SynthBuffer& b) {
  // Coins: a quick "ding-ding" up a fourth with a bright sparkle.
  co_await Bell(b, 0.0, MidiHz(83), 0.08, 0.8f);
  co_await Bell(b, 0.09, MidiHz(88), 0.25, 1.0f);
  co_await Bell(b, 0.09, MidiHz(100), 0.06, 0.2f);
}

}  // namespace eng::synth::recipes
