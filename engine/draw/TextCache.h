#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/FontBytes.h"

namespace eng {

// Rasterised lines of text kept as RGBA32 images, keyed by (text, size, colour,
// weight). Opacity is not part of the key: it is applied when drawing, so fades reuse an image.
// An image unused for a number of frames is released, so changing counters do not pile up.
class TextCache {
 public:
  struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  };
  // Reads both font files now; throws std::runtime_error naming the file when one is unreadable.
  explicit TextCache(FontFiles files);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The line drawn in opaque `color` at `pixelSize`; nullptr for an empty text. Throws
  // std::runtime_error when SDL_ttf cannot render it.
  const SDL_Surface* Get(const std::string& text, int pixelSize, SDL_Color color, bool bold);
  // Ends a frame: lines not asked for during the last kKeepFrames frames are released.
  void EndFrame();
  size_t Size() const { return lines_.size(); }

  static constexpr uint64_t kKeepFrames = 120;

 private:
  struct Entry {
    SDL_Surface* image;
    uint64_t lastUsed;
  };
  using Key = std::tuple<std::string, int, uint32_t, bool>;

  TTF_Font* Font(int pixelSize, bool bold);

  FontBytes regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> lines_;
  uint64_t frame_ = 0;
};

}  // namespace eng
