/*
 * Declares the recipes that fill a SynthBuffer with one sound. Mixing only adds, so a second
 * recipe run on the same buffer layers over the first.
 */
#pragma once
#include "engine/audio/synth/SynthBuffer.h"

// One function per clip: each mixes its sound into a buffer already sized for the clip.
namespace eng::synth::recipes {

void Airplane(SynthBuffer& b);
void Breathing(SynthBuffer& b);
void Dino1(SynthBuffer& b);
void Dino2(SynthBuffer& b);
void Door(SynthBuffer& b);
void Dragon(SynthBuffer& b);
void Earthquake(SynthBuffer& b);
void Electric(SynthBuffer& b);
void FailChoose1(SynthBuffer& b);
void FailChoose2(SynthBuffer& b);
void Fly(SynthBuffer& b);
void GameOver(SynthBuffer& b);
void Gorilla(SynthBuffer& b);
// One beat is a sixteenth of the buffer, so 8 s gives the 0.5 s beats of 120 bpm and another
// length shifts the tempo.
void InGameBackground(SynthBuffer& b);
void Karate(SynthBuffer& b);
void Laser(SynthBuffer& b);
void Mountain(SynthBuffer& b);
void Pass(SynthBuffer& b);
// Event times are fixed: the last beep ends at 1.9 s, and a shorter buffer cuts it.
void Robot(SynthBuffer& b);
void Run1(SynthBuffer& b);
void Run2(SynthBuffer& b);
void Scream(SynthBuffer& b);
void TouchUI1(SynthBuffer& b);
void Transfigure(SynthBuffer& b);
void UiBackground(SynthBuffer& b);
void Walk(SynthBuffer& b);
void WallFall(SynthBuffer& b);
void Whale(SynthBuffer& b);
void Wind(SynthBuffer& b);
void WinPopup(SynthBuffer& b);
void WinPopupAdded(SynthBuffer& b);

}  // namespace eng::synth::recipes
