#pragma once
#include "engine/audio/synth/SynthBuffer.h"

// One function per clip: each mixes its sound into a buffer already sized for the clip, as a
// coroutine, so that a render can stop between any two samples and go on later.
namespace eng::synth::recipes {

SynthTask Airplane(SynthBuffer& b);
SynthTask Breathing(SynthBuffer& b);
SynthTask Dino1(SynthBuffer& b);
SynthTask Dino2(SynthBuffer& b);
SynthTask Door(SynthBuffer& b);
SynthTask Dragon(SynthBuffer& b);
SynthTask Earthquake(SynthBuffer& b);
SynthTask Electric(SynthBuffer& b);
SynthTask FailChoose1(SynthBuffer& b);
SynthTask FailChoose2(SynthBuffer& b);
SynthTask Fly(SynthBuffer& b);
SynthTask GameOver(SynthBuffer& b);
SynthTask Gorilla(SynthBuffer& b);
SynthTask InGameBackground(SynthBuffer& b);
SynthTask Karate(SynthBuffer& b);
SynthTask Laser(SynthBuffer& b);
SynthTask Mountain(SynthBuffer& b);
SynthTask Pass(SynthBuffer& b);
SynthTask Robot(SynthBuffer& b);
SynthTask Run1(SynthBuffer& b);
SynthTask Run2(SynthBuffer& b);
SynthTask Scream(SynthBuffer& b);
SynthTask TouchUI1(SynthBuffer& b);
SynthTask Transfigure(SynthBuffer& b);
SynthTask UiBackground(SynthBuffer& b);
SynthTask Walk(SynthBuffer& b);
SynthTask WallFall(SynthBuffer& b);
SynthTask Whale(SynthBuffer& b);
SynthTask Wind(SynthBuffer& b);
SynthTask WinPopup(SynthBuffer& b);
SynthTask WinPopupAdded(SynthBuffer& b);

}  // namespace eng::synth::recipes
