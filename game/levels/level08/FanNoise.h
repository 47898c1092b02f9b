#pragma once
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/core/Data.h"

namespace Map2::Level8 {

// The fan's noise is its own audio source, outside the audio controller; it still honours the
// stored switches as they stand when it starts, as every effect does. It stops with the fan's
// object, so it never outlives the level.
inline void StartFanNoise(eng::Object& fan) {
  auto* source = fan.GetComponent<eng::AudioSource>();
  if (!source) throw std::logic_error("object '" + fan.Name() + "' has no AudioSource");
  const Data& data = Data::Require();
  source->SetMute(data.IsMuteSound() || data.IsMuteSoundAll());
  source->Play();
}

}  // namespace Map2::Level8
