#pragma once
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/SynthBuffer.h"

// Sound events more than one recipe uses; times in seconds, pitches in hertz.
namespace eng::synth {

// A soft low hit (footstep, chest beat, body landing): a sine falling onto `hz` plus a short
// dull noise click.
SynthTask Thump(SynthBuffer& b, double at, double hz, double decay, float gain, Noise& noise);

// A struck bell or chime: fundamental with two quiet harmonics, a 3 ms attack, exponential decay.
SynthTask Bell(SynthBuffer& b, double at, double hz, double decay, float gain, float pan = 0,
          SynthBuffer::Edge edge = SynthBuffer::Edge::Cut);

// Falling rocks: irregular knocks of varied pitch whose rate swells and fades over
// [start, start + length]; `perSecond` is the rate at the peak.
SynthTask Rubble(SynthBuffer& b, double start, double length, double perSecond, float gain, Noise& noise);

}  // namespace eng::synth
