#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// The kind under which a world's clip names are declared to its content (Content::DeclareNames),
// so that content naming another clip fails the load.
inline constexpr std::string_view kAudioClipNames = "audio clip";

// The clips a world can play, by name. Clips are shared: a source and the mixer hold the same
// clip the library does.
class ClipLibrary {
 public:
  // std::invalid_argument for a null clip or a name already present (the library is unchanged).
  void Add(std::shared_ptr<const AudioClip> clip);
  // nullptr when there is no such clip.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // std::out_of_range naming the clip when there is no such clip.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  std::vector<std::string> Names() const;  // sorted
  size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace eng
