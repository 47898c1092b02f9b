#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/FrameRenderer.h"

namespace eng {

class World;

// A design-size (1080x1920) RGBA picture of a world, drawn onto a surface in memory: no window,
// no display and no video subsystem are needed, so it serves headless screenshots and pixel tests
// alike.
class OffscreenFrame {
 public:
  // Throws std::runtime_error when SDL cannot make the surface, or a font is missing.
  explicit OffscreenFrame(TextCache::FontFiles fonts = {});
  ~OffscreenFrame();
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;

  void Render(World& world);
#ifndef __EMSCRIPTEN__  // the web build has no PNG writer
  // Throws std::runtime_error naming the file when it cannot be written.
  void SavePng(const std::filesystem::path& file) const;
#endif

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // Pixel in image coordinates: row 0 is the top of the screen.
  SDL_Color PixelAt(int x, int y) const;
  // Rows from the top, 4 bytes a pixel in R, G, B, A order.
  std::vector<uint8_t> Pixels() const;

 private:
  struct Free {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  FrameRenderer frame_;
  std::unique_ptr<uint32_t[], Free> pixels_;
  SDL_Surface* surface_ = nullptr;  // over pixels_
};

}  // namespace eng
