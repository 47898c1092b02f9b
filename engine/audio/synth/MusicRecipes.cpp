// The two music loops. Notes are written with wrap-around, so whatever rings past the end of the
// loop sounds at its start and the loop joins without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/audio/synth/Decay.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Recipes.h"
#include "engine/audio/synth/Shapes.h"
#include "engine/audio/synth/Voices.h"

namespace eng::synth::recipes {
namespace {

using Edge = SynthBuffer::Edge;
using Chord = std::array<int, 3>;  // MIDI notes

struct Note {
  double beat;
  double beats;
  int midi;
};

// A plucked note: a square whose brightness and level fall quickly.
SynthTask Pluck(SynthBuffer& b, double at, double hz, float gain, float pan) {
  Oscillator sq(Wave::Square);
  Filter lp;
  Decay bright(0.06), level(0.15);
  co_await b.Mix(
      at, 0.75,
      [&, hz, gain](double t) {
        // The cutoff moves in 25 Hz steps so the filter is not re-tuned on every sample.
        const float cutoff = 25.0f * std::round(static_cast<float>(300 + 2500 * bright.Next()) / 25.0f);
        const double attack = std::min(1.0, t / 0.003);
        return static_cast<float>(gain * lp.Low(sq.Next(hz), cutoff) * attack * level.Next());
      },
      pan, Edge::Wrap);
}

// A soft sustained note: two slightly detuned triangles that swell in and fade out.
SynthTask Pad(SynthBuffer& b, double at, double length, double hz, float gain, float pan) {
  Oscillator a(Wave::Triangle), c(Wave::Triangle, 0.25);
  co_await b.Mix(
      at, length + 0.4,
      [&, length, hz, gain](double t) {
        return gain * (a.Next(hz) + c.Next(hz * 1.003)) * Fade(t, length + 0.4, 0.3, 0.5);
      },
      pan, Edge::Wrap);
}

// A round bass note.
SynthTask Bass(SynthBuffer& b, double at, double length, double hz, float gain) {
  Oscillator tri(Wave::Triangle), sub(Wave::Sine);
  co_await b.Mix(
      at, length,
      [&, length, hz, gain](double t) {
        return gain * (tri.Next(hz) + 0.6f * sub.Next(hz / 2)) * Fade(t, length, 0.01, length * 0.4);
      },
      0, Edge::Wrap);
}

SynthTask Melody(SynthBuffer& b, double beat, std::span<const Note> notes, float gain, float pan) {
  for (const Note& n : notes)
    co_await Bell(b, n.beat * beat, MidiHz(n.midi), 0.18 * n.beats + 0.1, gain, pan, Edge::Wrap);
}

SynthTask Hat(SynthBuffer& b, double at, float gain, Noise& noise) {
  Filter hp;
  co_await b.Mix(
      at, 0.08,
      [&, gain](double t) { return gain * hp.High(noise.Next(), 7000) * AttackDecay(t, 0.001, 0.015); }, 0.2f,
      Edge::Wrap);
}

}  // namespace

SynthTask InGameBackground(SynthBuffer& b) {
  // 4 bars at 120 bpm, Am F C G: eighth-note plucked arpeggios, a bouncing bass, a light hat and
  // kick, and a short pentatonic tune.
  const double beat = b.Duration() / 16;
  const Chord chords[] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  const int arp[] = {0, 1, 2, 1, 0, 2, 1, 2};
  Noise noise(61);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    for (int e = 0; e < 8; ++e) {
      const double at = (bar * 4 + e * 0.5) * beat;
      co_await Pluck(b, at, MidiHz(c[static_cast<size_t>(arp[e])] + 12), 0.22f, 0.35f);
      if (e % 2 == 1) co_await Hat(b, at, 0.15f, noise);
    }
    const int root = c[0] - 12;
    co_await Bass(b, bar * 4 * beat, 1.5 * beat, MidiHz(root), 0.5f);
    co_await Bass(b, (bar * 4 + 2) * beat, 1.0 * beat, MidiHz(root), 0.45f);
    co_await Bass(b, (bar * 4 + 3.5) * beat, 0.5 * beat, MidiHz(root + 7), 0.35f);
    co_await Thump(b, bar * 4 * beat, 55, 0.08, 0.5f, noise);
    co_await Thump(b, (bar * 4 + 2) * beat, 55, 0.08, 0.4f, noise);
  }
  static constexpr Note tune[] = {{0, 1, 76},  {1, 1, 79},  {2, 2, 81}, {4, 1, 77},  {5, 1, 76},
                                  {6, 2, 72},  {8, 1, 74},  {9, 1, 76}, {10, 2, 79}, {12, 1, 79},
                                  {13, 1, 81}, {14, 1, 79}, {15, 1, 74}};
  co_await Melody(b, beat, tune, 0.35f, -0.3f);
}

SynthTask UiBackground(SynthBuffer& b) {
  // 4 bars at 96 bpm, F Dm Bb C: a warm pad, long bass notes and a slow bell tune.
  const double beat = b.Duration() / 16;
  const Chord chords[] = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    for (size_t i = 0; i < c.size(); ++i)
      co_await Pad(b, bar * 4 * beat, 4 * beat, MidiHz(c[i] - 12), 0.12f, -0.4f + 0.4f * static_cast<float>(i));
    co_await Bass(b, bar * 4 * beat, 3.5 * beat, MidiHz(c[0] - 24), 0.4f);
  }
  static constexpr Note tune[] = {{0, 2, 81}, {2, 1, 79},  {3, 1, 77},  {4, 3, 77}, {7, 1, 74},
                                  {8, 2, 74}, {10, 2, 77}, {12, 2, 76}, {14, 2, 79}};
  co_await Melody(b, beat, tune, 0.3f, 0.25f);
}

}  // namespace eng::synth::recipes
