#pragma once

namespace eng {
class Factory;
}

// Registers every component type of the game with the content factory, folder by folder.
void RegisterGameComponents(eng::Factory& factory);

void RegisterCoreComponents(eng::Factory& factory);
void RegisterWaveComponents(eng::Factory& factory);
void RegisterAudioComponents(eng::Factory& factory);
void RegisterEffectComponents(eng::Factory& factory);
void RegisterPopupComponents(eng::Factory& factory);
void RegisterMenuComponents(eng::Factory& factory);
void RegisterServiceComponents(eng::Factory& factory);
