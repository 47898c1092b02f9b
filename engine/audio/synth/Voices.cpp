/*
 * Builds three shared sound events, each as one Mix over a per-sample lambda. Oscillators, filters
 * and envelopes live in the voice's coroutine frame and are captured by reference, which holds
 * because the frame waits for its Mix to finish. Noise belongs to the caller, so the order in
 * which voices run decides which numbers each one draws.
 */
#include "engine/audio/synth/Voices.h"

#include "engine/audio/synth/Decay.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Shapes.h"

namespace eng::synth {

SynthTask Thump(SynthBuffer& b, double at, double hz, double decay, float gain, Noise& noise) {
  Oscillator body(Wave::Sine);
  Filter dull;
  co_await b.Mix(at, decay * 6, [&, hz, decay, gain](double t) {
    // The pitch starts at 1.6 times hz and settles on it: for 55 Hz it falls from 88 Hz.
    const double pitch = hz * (1.0 + 0.6 * std::exp(-t / (decay * 0.4)));
    const float tone = body.Next(pitch) * AttackDecay(t, 0.002, decay);
    const float click = dull.Low(noise.Next(), 1800) * AttackDecay(t, 0.001, decay * 0.3);
    return gain * (tone + 0.6f * click);
  });
}

SynthTask Bell(SynthBuffer& b, double at, double hz, double decay, float gain, float pan, SynthBuffer::Edge edge) {
  constexpr double kAttack = 0.003;
  Oscillator f1(Wave::Sine), f2(Wave::Sine), f3(Wave::Sine);
  // The harmonics fade three and five times as fast as the fundamental.
  Decay e1(decay), e2(decay / 3), e3(decay / 5);
  co_await b.Mix(
      at, decay * 5,
      [&, hz, gain](double t) {
        const double a = t < kAttack ? t / kAttack : 1.0;
        double v = f1.Next(hz) * e1.Next();
        // Both envelopes advance on every sample, outside the tests that skip the sine work of a
        // faded harmonic.
        const double h2 = e2.Next(), h3 = e3.Next();
        if (h2 > 1e-4) v += 0.3 * f2.Next(hz * 2) * h2;
        if (h3 > 1e-4) v += 0.1 * f3.Next(hz * 3) * h3;
        return static_cast<float>(gain * a * v);
      },
      pan, edge);
}

SynthTask Rubble(SynthBuffer& b, double start, double length, double perSecond, float gain, Noise& noise) {
  Filter knock;
  double ring = 0;
  float pitch = 600;
  co_await b.Mix(start, length + 0.2, [&, length, perSecond, gain](double t) {
    const double rate = perSecond * Swell(t, length);
    // A chance of rate / kSampleRate per sample averages rate knocks a second. Past length the
    // rate is 0, so the extra 0.2 s only lets the last knock ring out.
    if (noise.Unit() < rate / AudioClip::kSampleRate) {
      ring = 0.4 + 0.6 * noise.Unit();
      pitch = 250.0f + 1100.0f * noise.Unit();
    }
    ring *= 0.9985;  // a knock dies away in about 15 ms
    return gain * knock.Band(noise.Next() * static_cast<float>(ring), pitch, 4.0f);
  });
}

}  // namespace eng::synth
