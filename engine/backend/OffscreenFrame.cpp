#include "engine/backend/OffscreenFrame.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"

namespace eng {

namespace {
std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

OffscreenFrame::OffscreenFrame(TextCache::FontFiles fonts) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw SdlError("cannot create the frame surface");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_FreeSurface(surface_);
    throw SdlError("cannot create the software renderer");
  }
  try {
    frame_ = std::make_unique<FrameRenderer>(renderer_, std::move(fonts));
  } catch (...) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    throw;
  }
}

OffscreenFrame::~OffscreenFrame() {
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenFrame::Render(World& world) {
  frame_->Draw(world);
  // The software renderer queues commands; the surface is only complete once they have run.
  if (SDL_RenderFlush(renderer_) != 0) throw SdlError("SDL_RenderFlush failed");
}

void OffscreenFrame::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_, file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

SDL_Color OffscreenFrame::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the frame");
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> OffscreenFrame::Pixels() const {
  const size_t row = static_cast<size_t>(Width()) * 4;
  std::vector<uint8_t> out(row * static_cast<size_t>(Height()));
  for (int y = 0; y < Height(); ++y)
    std::memcpy(out.data() + row * y, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch, row);
  return out;
}

}  // namespace eng
