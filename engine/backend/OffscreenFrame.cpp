/*
 * Draws a world into a block of memory wrapped by an SDL surface and reads the result back as a
 * PNG, one pixel or a packed copy. Render has to come first, since until then the picture is all
 * zero bytes.
 */
#include "engine/backend/OffscreenFrame.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#ifndef __EMSCRIPTEN__
#include "engine/backend/PngFile.h"
#endif
#include "engine/render/Screen.h"

namespace eng {

namespace {
std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

OffscreenFrame::OffscreenFrame(TextCache::FontFiles fonts) : frame_(std::move(fonts)) {
  const int w = static_cast<int>(kScreenWidth), h = static_cast<int>(kScreenHeight);
  // Aligned to and asking for huge pages: the first touch of 8 MiB then takes a handful of page
  // faults instead of two thousand, which would cost as much as drawing a frame.
  const size_t bytes = static_cast<size_t>(w) * h * sizeof(uint32_t);
  void* p = nullptr;
  // 2 << 20 is 2 MiB; the picture takes 1080 * 1920 * 4 = 8,294,400 bytes.
  if (posix_memalign(&p, 2 << 20, bytes) != 0) throw std::bad_alloc();
  // Only a hint, so its result is ignored; it must come before the memset, which is the first
  // touch.
  madvise(p, bytes, MADV_HUGEPAGE);
  // Owned from here on, so the throw below frees the memory although the destructor does not run.
  pixels_.reset(static_cast<uint32_t*>(p));
  std::memset(p, 0, bytes);
  surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw SdlError("cannot create the frame surface");
}

// The surface only borrows the pixels, which pixels_ frees after this body.
OffscreenFrame::~OffscreenFrame() { SDL_FreeSurface(surface_); }

void OffscreenFrame::Render(World& world) { frame_.Draw(world, *surface_); }

#ifndef __EMSCRIPTEN__
void OffscreenFrame::SavePng(const std::filesystem::path& file) const {
  WritePng(file, static_cast<const uint8_t*>(surface_->pixels), Width(), Height(), surface_->pitch);
}
#endif

SDL_Color OffscreenFrame::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the frame");
  // Rows are stepped by pitch, and RGBA32 means R, G, B, A in byte order on every platform.
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> OffscreenFrame::Pixels() const {
  const size_t row = static_cast<size_t>(Width()) * 4;
  std::vector<uint8_t> out(row * static_cast<size_t>(Height()));
  // Copying row by row leaves out any padding between surface rows.
  for (int y = 0; y < Height(); ++y)
    std::memcpy(out.data() + row * y, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch, row);
  return out;
}

}  // namespace eng
