#pragma once
#include <SDL.h>
#include <emscripten/html5_webgl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Painter.h"

namespace eng {

// The frame's triangles and text images drawn by the GPU through WebGL2, with the software
// raster's rules: no antialiasing (a pixel is covered when its centre is), vertex colours
// interpolated across a triangle, images sampled bilinearly at clamped edges, straight-alpha
// "source over" blending, and an image drawn at its own size and upright placed on whole pixels.
// The frame's vertices go to the GPU in one upload at its end, then one draw call per run of
// triangles that sample the same image (shapes sample a white texel, so they never end a run).
//
// Text images are uploaded once and kept while they are drawn. TextCache frees an image only
// after kKeepFrames frames unused, and a texture goes after half that, so a freed image's address
// taken by a new one can never find the old texture.
class WebCanvasGl final : public Painter {
 public:
  // nullptr when the canvas `selector` cannot have a WebGL2 context (the software path draws).
  static std::unique_ptr<WebCanvasGl> Open(const std::string& selector);
  ~WebCanvasGl() override;
  WebCanvasGl(const WebCanvasGl&) = delete;
  WebCanvasGl& operator=(const WebCanvasGl&) = delete;

  // Starts a frame on the canvas's drawing buffer of `width` x `height` pixels.
  void Begin(int width, int height);
  // Sends the frame to the GPU.
  void End();
  // The frame just drawn, RGBA rows from the top (for comparing with the software path).
  std::vector<uint8_t> ReadPixels() const;

  void Clear(SDL_Color color) override;
  void Draw(const Mesh& mesh, const Affine2& toPixels) override;
  void DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint) override;

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  struct Texture {
    unsigned id;
    uint64_t lastUsed;
  };
  // A run of the frame's vertices drawn with one image, or a clear (count 0) to `clear`.
  struct Step {
    size_t first, count;
    unsigned texture;
    SDL_Color clear;
  };

  explicit WebCanvasGl(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
  // The vertices from the last step's end on become a step drawn with `texture`.
  void EndRun(unsigned texture);
  unsigned TextureOf(const SDL_Surface& image);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  unsigned program_ = 0, vertexArray_ = 0, buffer_ = 0, white_ = 0;
  int sizeUniform_ = -1;
  int width_ = 0, height_ = 0;
  int viewWidth_ = 0, viewHeight_ = 0;  // the viewport and size uniform last set
  std::vector<Vertex> vertices_;      // the frame's, in draw order
  std::vector<Step> steps_;
  size_t runStart_ = 0;               // the first vertex not yet in a step
  size_t bufferBytes_ = 0;            // the vertex buffer's capacity
  std::unordered_map<const SDL_Surface*, Texture> textures_;
  uint64_t frame_ = 0;
};

}  // namespace eng
