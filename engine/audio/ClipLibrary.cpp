/*
 * Stores shared clips in a map keyed by the name each clip carries. Add refuses duplicates instead
 * of replacing, and Get builds on Find, turning its nullptr into an exception.
 */
#include "engine/audio/ClipLibrary.h"

#include <stdexcept>

namespace eng {

void ClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
  if (!clip) throw std::invalid_argument("clip library: null clip");
  // This reference stays valid through the move below, since the clip itself does not move.
  const std::string& name = clip->Name();
  if (clips_.count(name))
    throw std::invalid_argument("clip library: a clip named '" + name + "' is already present");
  clips_.emplace(name, std::move(clip));
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) const {
  if (auto clip = Find(name)) return clip;
  throw std::out_of_range("no audio clip named '" + std::string(name) + "'");
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  // Map order makes the result sorted.
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace eng
