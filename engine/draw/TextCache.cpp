/*
 * Turns text into SDL images on demand and keeps them until they go unused. Get looks a line up
 * and stamps it with the current frame; on a miss it renders the line with a font that Font opens
 * once per size and weight. EndFrame advances the count those stamps are measured against and
 * frees stale images.
 */
#include "engine/draw/TextCache.h"

#include <stdexcept>

namespace eng {

namespace {

std::runtime_error TtfError(const std::string& what) { return std::runtime_error(what + ": " + TTF_GetError()); }

}  // namespace

TextCache::TextCache(FontFiles files)
    : regular_(files.regular), bold_(files.bold) {
  // Counted by SDL_ttf, so every cache may init and quit on its own.
  if (TTF_Init() != 0) throw TtfError("TTF_Init failed");
}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) SDL_FreeSurface(entry.image);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
  if (added) {
    const FontBytes& bytes = bold ? bold_ : regular_;
    // The open font keeps reading from these bytes, so regular_ and bold_ must outlive it; the 1
    // makes closing the font free the stream.
    it->second = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (!it->second) {
      // Left in place, the null entry would be returned by the next call.
      fonts_.erase(it);
      throw TtfError("cannot open font at size " + std::to_string(pixelSize));
    }
  }
  return it->second;
}

const SDL_Surface* TextCache::Get(const std::string& text, int pixelSize, SDL_Color color, bool bold) {
  if (text.empty()) return nullptr;
  const uint32_t rgb = uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
  Key key{text, pixelSize, rgb, bold};
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(Font(pixelSize, bold), text.c_str(), {color.r, color.g, color.b, 255});
  if (!rendered) throw TtfError("cannot render text '" + text + "'");
  SDL_Surface* image = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!image) throw std::runtime_error(std::string("cannot convert a text image: ") + SDL_GetError());
  return lines_.emplace(std::move(key), Entry{image, frame_}).first->second.image;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(lines_, [this](auto& item) {
    // A line last used at frame 5 stays while frame_ is at most 125 and goes when it reaches 126.
    if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
    SDL_FreeSurface(item.second.image);
    return true;
  });
}

}  // namespace eng
