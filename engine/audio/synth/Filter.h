#pragma once

namespace eng::synth {

// A state-variable filter (topology-preserving form, stable under per-sample cutoff changes):
// one call gives the low-, band- and high-pass outputs of the same input sample.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  // `q` is the resonance: about 0.7 is flat, higher rings at the cutoff.
  Out Next(float x, float cutoffHz, float q = 0.707f);
  float Low(float x, float cutoffHz, float q = 0.707f) { return Next(x, cutoffHz, q).low; }
  float Band(float x, float cutoffHz, float q = 0.707f) { return Next(x, cutoffHz, q).band; }
  float High(float x, float cutoffHz, float q = 0.707f) { return Next(x, cutoffHz, q).high; }

 private:
  void Tune(float cutoffHz, float q);

  double ic1_ = 0, ic2_ = 0;
  // Coefficients for the last cutoff and q: most recipes hold them steady, and tan() is costly.
  float cutoff_ = -1, q_ = -1;
  double k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

}  // namespace eng::synth
