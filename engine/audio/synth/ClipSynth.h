#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

class ClipLibrary;

// The game's sound clips, made by code: tones, noise, sweeps and two music loops. Rendering is
// deterministic (fixed-seed noise only), so the same clip always has the same bytes, and lazy:
// a clip's length is a constant of its entry and its samples are made on first use, at once or
// in parts (AudioClip::RenderPart), with the same bytes either way.
class ClipSynth {
 public:
  struct Entry {
    std::string_view name;
    double seconds;
    int channels;
    bool loops;  // made to repeat seamlessly; every other clip fades out at its end
    double loudness;  // dB of full scale, as LoudnessDbfs measures it
  };

  ClipSynth() = delete;

  // Every clip the synthesizer knows, in the order of the game's sound list.
  static std::span<const Entry> Entries();
  // A clip whose samples are rendered the first time they are asked for; std::out_of_range for
  // a name it does not know.
  static std::shared_ptr<const AudioClip> Make(std::string_view name);
  // Renders now (the same samples a made clip renders).
  static std::vector<int16_t> Render(std::string_view name);
  // Adds every clip, unrendered.
  static void AddAll(ClipLibrary& library);
};

}  // namespace eng
