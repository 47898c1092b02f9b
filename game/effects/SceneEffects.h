#pragma once

namespace eng {
class Factory;
}

// Registers the looping-motion components (ScaleLoop, Shaking, BackgroundInfinite) and the small
// scene behaviours (Countdown, Coop, BulletFall, MainCamera, ButtonGame), each under its class name.
void RegisterSceneEffects(eng::Factory& factory);
