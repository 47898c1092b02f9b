// Engines, electricity, beams and weather.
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

// A metal clank: inharmonic partials that die fast.
SynthTask Clank(SynthBuffer& b, double at, float gain) {
  Oscillator p1(Wave::Sine), p2(Wave::Sine), p3(Wave::Sine);
  co_await b.Mix(at, 0.3, [&, gain](double t) {
    return gain * (p1.Next(523) + 0.7f * p2.Next(1390) + 0.5f * p3.Next(2210)) * AttackDecay(t, 0.001, 0.05);
  });
}

}  // namespace

SynthTask Airplane(SynthBuffer& b) {
  // A propeller engine passing: a drone with a fast propeller beat and rushing air.
  Oscillator engine(Wave::Saw);
  Filter body;
  Noise noise(41);
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const double hz = 95 * (1 + 0.04 * std::sin(kTau * 0.33 * t));
    const float drone = body.Low(engine.Next(hz) + 0.4f * noise.Next(), 700);
    const float prop = 0.75f + 0.25f * static_cast<float>(std::sin(kTau * 23 * t));
    return drone * prop * Fade(t, len, 0.6, 0.8);
  });
}

SynthTask Electric(SynthBuffer& b) {
  // Sparks (random bright crackles) over a flickering mains buzz.
  Noise noise(42);
  Filter sparkHp, humLp;
  Oscillator hum(Wave::Square);
  double spark = 0;
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    if (noise.Unit() < 0.004f) spark = 0.3 + 0.7 * noise.Unit();
    spark *= 0.97;  // each spark is about a millisecond long
    const float crackle = sparkHp.High(noise.Next() * static_cast<float>(spark), 2000);
    const float flicker = std::sin(kTau * 13 * t) > -0.3 ? 1.0f : 0.2f;
    return (1.5f * crackle + 0.3f * humLp.Low(hum.Next(100), 800) * flicker) * Fade(t, len, 0.01, 0.2);
  });
}

SynthTask Laser(SynthBuffer& b) {
  // A "pew": a bright tone diving from high to low.
  Oscillator tone(Wave::Square), pure(Wave::Sine);
  Filter soft;
  co_await b.Mix([&](double t) {
    const double hz = ExpSweep(2200, 250, t / 0.4);
    return soft.Low(0.4f * tone.Next(hz) + pure.Next(hz), 6000) * AttackDecay(t, 0.005, 0.25);
  });
}

SynthTask Robot(SynthBuffer& b) {
  // A looping machine: four servo beeps over a steady hum, a clank on each half. Every sound ends
  // before the loop does and the hum has a whole number of cycles, so the loop is seamless.
  static constexpr double kSteps[] = {330, 495, 392, 588};
  Oscillator servo(Wave::Square);
  Filter soft;
  for (int i = 0; i < 4; ++i) {
    const double hz = kSteps[i];
    co_await b.Mix(0.5 * i + 0.05, 0.35, [&, hz](double t) {
      return 0.5f * soft.Low(servo.Next(hz * (1 + 0.2 * t)), 1800) * Fade(t, 0.35, 0.02, 0.05);
    });
  }
  Oscillator hum(Wave::Sine);
  co_await b.Mix([&](double) { return 0.25f * hum.Next(60); });
  co_await Clank(b, 0.0, 0.5f);
  co_await Clank(b, 1.0, 0.4f);
}

SynthTask Wind(SynthBuffer& b) {
  // Gusts: noise through a wide band whose centre and strength drift slowly.
  Noise noise(43);
  Filter band;
  const double len = b.Duration();
  co_await b.Mix([&](double t) {
    const float centre =
        static_cast<float>(700 + 250 * std::sin(kTau * 0.31 * t) + 150 * std::sin(kTau * 0.83 * t));
    const float gust = 0.55f + 0.45f * static_cast<float>(std::sin(kTau * 0.4 * t + 1));
    return band.Band(noise.Next(), centre, 0.8f) * gust * Fade(t, len, 0.5, 0.8);
  });
}

}  // namespace eng::synth::recipes
