// Steps, hits, creaks and falling things.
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

// A deep rumble: doubly low-passed noise over a wobbling sub tone.
SynthTask Rumble(SynthBuffer& b, double start, double length, float cutoffHz, float gain, Noise& noise) {
  Filter lp1, lp2;
  Oscillator sub(Wave::Sine);
  co_await b.Mix(start, length, [&, length, cutoffHz, gain](double t) {
    const float ground = lp2.Low(lp1.Low(noise.Next(), cutoffHz), cutoffHz);
    const float shake =
        0.65f + 0.35f * static_cast<float>(std::sin(kTau * 1.3 * t) * std::sin(kTau * 0.7 * t));
    const float tone = 0.5f * sub.Next(40 + 4 * std::sin(kTau * 0.5 * t));
    return gain * (6 * ground + tone) * shake * Fade(t, length, 0.4, length * 0.35);
  });
}

// A quick shoe on ground: a small thump and a scuff.
SynthTask Footstep(SynthBuffer& b, double at, double hz, float scuffHz, Noise& noise) {
  co_await Thump(b, at, hz, 0.03, 1.0f, noise);
  Filter scuff;
  co_await b.Mix(at, 0.06, [&, scuffHz](double t) {
    return 0.35f * scuff.Band(noise.Next(), scuffHz, 1.2f) * AttackDecay(t, 0.002, 0.015);
  });
}

// A short burst of noise: the crack of something hard breaking.
SynthTask Crack(SynthBuffer& b, double at, double decay, float gain, Noise& noise) {
  Filter bright;
  co_await b.Mix(at, decay * 6, [&, decay, gain](double t) {
    return gain * bright.High(noise.Next(), 1500) * AttackDecay(t, 0.001, decay);
  });
}

}  // namespace

SynthTask Door(SynthBuffer& b) {
  // A hinge creak (stick-slip pulses ringing a wooden resonance), then the door bangs shut.
  Filter wood, hinge;
  double phase = 0;
  co_await b.Mix(0.0, 0.9, [&](double t) {
    phase += (30 + 30 * Swell(t, 0.9)) / AudioClip::kSampleRate;
    float pulse = 0;
    if (phase >= 1) {
      phase -= 1;
      pulse = 1;
    }
    return (wood.Band(pulse, 900, 8) + 0.5f * hinge.Band(pulse, 2300, 10)) * 6 * Fade(t, 0.9, 0.05, 0.2);
  });
  Noise noise(31);
  co_await Thump(b, 1.0, 70, 0.15, 1.2f, noise);
  co_await Crack(b, 1.0, 0.02, 0.4f, noise);
}

SynthTask Earthquake(SynthBuffer& b) {
  Noise noise(32);
  co_await Rumble(b, 0, b.Duration(), 90, 1.0f, noise);
  co_await Rubble(b, 0.6, 1.8, 25, 0.3f, noise);
}

SynthTask Karate(SynthBuffer& b) {
  // A fast swish of the arm, then the strike.
  Noise noise(33);
  Filter swish;
  co_await b.Mix(0.0, 0.25, [&](double t) {
    const float centre = static_cast<float>(ExpSweep(600, 3000, t / 0.25));
    return swish.Band(noise.Next(), centre, 1.5f) * static_cast<float>(std::pow(t / 0.25, 2));
  });
  co_await Thump(b, 0.25, 110, 0.09, 1.3f, noise);
  co_await Crack(b, 0.25, 0.03, 0.6f, noise);
}

SynthTask Mountain(SynthBuffer& b) {
  // A rockslide: rumble under a hail of knocking stones.
  Noise noise(34);
  co_await Rumble(b, 0, b.Duration(), 120, 0.8f, noise);
  co_await Rubble(b, 0.1, b.Duration() - 0.4, 70, 0.8f, noise);
}

SynthTask Run1(SynthBuffer& b) {
  Noise noise(35);
  for (int i = 0; i < 4; ++i) co_await Footstep(b, 0.125 * i, 150, 2200, noise);
}

SynthTask Run2(SynthBuffer& b) {
  // The other foot pattern: lighter, alternating pitch.
  Noise noise(36);
  for (int i = 0; i < 4; ++i) co_await Footstep(b, 0.01 + 0.12 * i, i % 2 ? 175 : 135, 3000, noise);
}

SynthTask Walk(SynthBuffer& b) {
  // Two slow steps, heel then toe.
  Noise noise(37);
  for (int i = 0; i < 2; ++i) {
    co_await Footstep(b, 0.4 * i, 110, 1600, noise);
    co_await Thump(b, 0.4 * i + 0.06, 130, 0.025, 0.4f, noise);
  }
}

SynthTask WallFall(SynthBuffer& b) {
  // It cracks, crashes down with a heavy thud, and its debris settles.
  Noise noise(38);
  co_await Crack(b, 0.0, 0.04, 0.8f, noise);
  Filter crash;
  co_await b.Mix(0.15, 1.0, [&](double t) {
    const float cutoff = static_cast<float>(ExpSweep(3000, 400, t / 0.8));
    return 1.2f * crash.Low(noise.Next(), cutoff) * AttackDecay(t, 0.005, 0.35);
  });
  co_await Thump(b, 0.15, 55, 0.3, 1.6f, noise);
  co_await Rubble(b, 0.3, 1.1, 45, 0.6f, noise);
}

}  // namespace eng::synth::recipes
